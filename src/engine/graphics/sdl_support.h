// For the sources of this folder alone: nothing outside the engine sees SDL.
#pragma once

#include <SDL.h>

#include <memory>

#include "engine/graphics/window.h"

namespace plexo::engine {

struct SdlDeleter {
    void operator()(SDL_RWops* stream) const { SDL_RWclose(stream); }
    void operator()(SDL_Surface* surface) const { SDL_FreeSurface(surface); }
    void operator()(SDL_Texture* texture) const { SDL_DestroyTexture(texture); }
    void operator()(SDL_Renderer* renderer) const { SDL_DestroyRenderer(renderer); }
    void operator()(SDL_Window* window) const { SDL_DestroyWindow(window); }
};

template <class T>
using SdlOwner = std::unique_ptr<T, SdlDeleter>;

inline void Check(int result) {
    if (result < 0) throw WindowError(SDL_GetError());
}

template <class T>
T* Checked(T* made) {
    if (!made) throw WindowError(SDL_GetError());
    return made;
}

inline constexpr Uint32 kPixelFormat = SDL_PIXELFORMAT_RGBA32;

inline int PitchOf(const Bitmap& bitmap) {
    return bitmap.width * static_cast<int>(sizeof(Pixel));
}

/// A surface that shares the bitmap's pixels.
inline SdlOwner<SDL_Surface> SurfaceOver(const Bitmap& bitmap) {
    return SdlOwner<SDL_Surface>(Checked(SDL_CreateRGBSurfaceWithFormatFrom(
        const_cast<Pixel*>(bitmap.pixels.data()), bitmap.width, bitmap.height, 32, PitchOf(bitmap), kPixelFormat)));
}

/// Everything is drawn with its alpha premultiplied. Filtering then leaves no dark fringe, and a colour with no alpha
/// adds light, so additive graphics need no blend mode of their own.
inline SDL_BlendMode PremultipliedBlending() {
    return SDL_ComposeCustomBlendMode(SDL_BLENDFACTOR_ONE, SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA, SDL_BLENDOPERATION_ADD,
                                      SDL_BLENDFACTOR_ONE, SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA, SDL_BLENDOPERATION_ADD);
}

}  // namespace plexo::engine

#pragma once

#include <map>
#include <unordered_map>

#include "engine/graphics/picture_decoder.h"
#include "engine/graphics/sdl_support.h"
#include "engine/graphics/sprite.h"
#include "engine/text/font.h"

namespace plexo::engine {

/// The textures of the sprites that have been drawn, each with its smaller copies. They go when their sprite does.
class SpriteTextures {
public:
    explicit SpriteTextures(SDL_Renderer& renderer) : _renderer(renderer) {}

    /// The copy that suits a width on the screen, in pixels. A damaged picture throws once, and is null from then on.
    SDL_Texture* Find(const Asset<Sprite>& sprite, float screenWidth, bool grey);
    void ReleaseUnused();

    /// Starts on the picture ahead of its first drawing, unless it has a texture already. True while the texture
    /// would still have to wait for it.
    bool Prepare(const Asset<Sprite>& sprite);
    PictureDecoder& Decoder() { return _decoder; }

private:
    struct Entry {
        std::weak_ptr<const Sprite> sprite;
        int width = 0;
        /// Of the picture and its smaller copies, each half the size of the one before.
        std::size_t levelCount = 0;
        /// The picture alone until a smaller copy is wanted, and then every copy.
        std::vector<SdlOwner<SDL_Texture>> levels;
    };

    void Load(Entry& entry, const Sprite& sprite, bool grey, float screenWidth);
    void Upload(Entry& entry, const std::vector<Bitmap>& levels, std::size_t from, std::size_t to);

    SDL_Renderer& _renderer;
    std::map<std::pair<const Sprite*, bool>, Entry> _entries;
    PictureDecoder _decoder;
};

/// Letters, rasterised when they are first drawn and packed in rows onto a few large textures.
class GlyphAtlas {
public:
    struct Glyph {
        /// Null for one that leaves no mark.
        SDL_Texture* texture = nullptr;
        /// From the pen, in fractions of the font size.
        Rect place;
        Rect uv;
    };

    explicit GlyphAtlas(SDL_Renderer& renderer) : _renderer(renderer) {}

    /// `screenSize` is the font size in screen pixels, and `outline` a fraction of it. A new letter reaches its
    /// texture at the next Upload.
    const Glyph& Find(const Asset<Font>& font, std::uint32_t index, float screenSize, float outline);
    /// Writes the letters found since the last call onto their textures.
    void Upload();
    /// Between frames: starts afresh once letters of past screens have piled up.
    void Trim();

private:
    struct Pending {
        SDL_Texture* page;
        SDL_Point at;
        Bitmap bitmap;
    };

    Glyph Add(Font::GlyphPicture picture, float size);

    SDL_Renderer& _renderer;
    std::vector<Asset<Font>> _fonts;
    std::unordered_map<std::uint64_t, Glyph> _glyphs;
    std::vector<SdlOwner<SDL_Texture>> _pages;
    std::vector<Pending> _pending;
    SDL_Point _next{};
    int _rowHeight = 0;
    /// The size step and the size rasterised at, for the screen size asked for last.
    struct {
        float screen = std::numeric_limits<float>::quiet_NaN();
        int step = 0;
        float size = 0;
    } _lastSize;
};

}  // namespace plexo::engine

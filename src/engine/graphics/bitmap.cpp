#include "engine/graphics/bitmap.h"

#include <SDL_image.h>
#include <png.h>

#include <algorithm>
#include <array>

#include "engine/graphics/sdl_support.h"

namespace plexo::engine {
namespace {

constexpr std::string_view kPngSignature = "\x89PNG\r\n\x1a\n";
constexpr std::string_view kJpegSignature = "\xFF\xD8\xFF";

/// Zero past the end.
std::uint32_t BigEndian(std::string_view bytes, std::size_t at, std::size_t count) {
    if (at + count > bytes.size()) return 0;
    std::uint32_t value = 0;
    for (const char byte : bytes.substr(at, count)) value = value << 8 | static_cast<std::uint8_t>(byte);
    return value;
}

/// The longer side that the header claims; zero when there is no header of either format.
std::uint32_t ClaimedSide(std::string_view bytes) {
    if (bytes.starts_with(kPngSignature)) {
        if (bytes.find("IHDR") != 12) return 0;
        return std::max(BigEndian(bytes, 16, 4), BigEndian(bytes, 20, 4));
    }
    if (!bytes.starts_with(kJpegSignature)) return 0;
    for (std::size_t at = 2; BigEndian(bytes, at, 1) == 0xFF;) {
        const std::uint32_t marker = BigEndian(bytes, at + 1, 1);
        const bool startsFrame = marker >= 0xC0 && marker <= 0xCF && marker != 0xC4 && marker != 0xC8 && marker != 0xCC;
        if (startsFrame) return std::max(BigEndian(bytes, at + 5, 2), BigEndian(bytes, at + 7, 2));
        at += marker == 0xFF ? 1 : 2 + BigEndian(bytes, at + 2, 2);
    }
    return 0;
}

/// An 8-bit RGB or RGBA picture whose chunks ask for no change of colour. It decodes to the same pixels whoever
/// decodes it, so it can be decoded straight into a bitmap, with no copy of the pixels in between.
bool IsPlainPng(std::string_view bytes) {
    constexpr std::uint32_t kRgb = 2;
    constexpr std::uint32_t kRgba = 6;
    const std::uint32_t colours = BigEndian(bytes, 25, 1);
    if (BigEndian(bytes, 24, 1) != 8 || (colours != kRgb && colours != kRgba)) return false;
    // The chunks before the pixels: any other than these may change them.
    constexpr std::array<std::string_view, 9> kHarmless{"IHDR", "sBIT", "sRGB", "pHYs", "tEXt",
                                                        "zTXt", "iTXt", "tIME", "bKGD"};
    for (std::size_t at = kPngSignature.size(); at + 8 <= bytes.size();) {
        const std::string_view type = bytes.substr(at + 4, 4);
        if (type == "IDAT") return true;
        if (std::ranges::find(kHarmless, type) == kHarmless.end()) return false;
        at += 12 + std::size_t{BigEndian(bytes, at, 4)};
    }
    return false;
}

std::optional<Bitmap> DecodePlainPng(std::string_view bytes) {
    png_image image{};
    image.version = PNG_IMAGE_VERSION;
    if (!png_image_begin_read_from_memory(&image, bytes.data(), bytes.size())) return std::nullopt;
    image.format = PNG_FORMAT_RGBA;
    Bitmap bitmap(static_cast<int>(image.width), static_cast<int>(image.height));
    if (!png_image_finish_read(&image, nullptr, bitmap.pixels.data(), PitchOf(bitmap), nullptr)) {
        png_image_free(&image);
        return std::nullopt;
    }
    return bitmap;
}

}  // namespace

std::optional<Bitmap> Bitmap::Decode(std::string_view bytes) {
    const std::uint32_t side = ClaimedSide(bytes);
    if (side == 0 || side > kMaxSide || bytes.size() > INT32_MAX) return std::nullopt;
    if (IsPlainPng(bytes)) return DecodePlainPng(bytes);

    const SdlOwner<SDL_RWops> stream(SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size())));
    const SdlOwner<SDL_Surface> decoded(bytes.starts_with(kPngSignature) ? IMG_LoadPNG_RW(stream.get())
                                                                         : IMG_LoadJPG_RW(stream.get()));
    if (!decoded) return std::nullopt;

    // Straight into the bitmap where SDL can, which saves holding a third copy of a large picture. A palette or a
    // transparent colour takes a converted surface first.
    Bitmap bitmap(decoded->w, decoded->h);
    const bool isPlain = !SDL_ISPIXELFORMAT_INDEXED(decoded->format->format) && !SDL_HasColorKey(decoded.get());
    if (isPlain && SDL_ConvertPixels(decoded->w, decoded->h, decoded->format->format, decoded->pixels, decoded->pitch,
                                     kPixelFormat, bitmap.pixels.data(), PitchOf(bitmap)) == 0) {
        return bitmap;
    }
    const SdlOwner<SDL_Surface> rgba(SDL_ConvertSurfaceFormat(decoded.get(), kPixelFormat, 0));
    if (!rgba) return std::nullopt;
    SDL_ConvertPixels(rgba->w, rgba->h, kPixelFormat, rgba->pixels, rgba->pitch, kPixelFormat, bitmap.pixels.data(),
                      PitchOf(bitmap));
    return bitmap;
}

std::string Bitmap::EncodePng() const {
    std::string png;
    const SdlOwner<SDL_RWops> stream(Checked(SDL_AllocRW()));
    *stream = {};
    stream->hidden.unknown.data1 = &png;
    stream->write = [](SDL_RWops* self, const void* data, std::size_t size, std::size_t count) {
        static_cast<std::string*>(self->hidden.unknown.data1)->append(static_cast<const char*>(data), size * count);
        return count;
    };
    stream->close = [](SDL_RWops* self) {
        SDL_FreeRW(self);
        return 0;
    };
    Check(IMG_SavePNG_RW(SurfaceOver(*this).get(), stream.get(), 0));
    return png;
}

}  // namespace plexo::engine

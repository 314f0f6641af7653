#include "engine/graphics/bitmap.h"

#include <SDL_image.h>
#include <jpeglib.h>
#include <png.h>

#include <algorithm>
#include <array>
#include <csetjmp>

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

/// True when the chunks run whole up to the closing one: a cut-off PNG may still decode, with rows missing.
bool IsWholePng(std::string_view bytes) {
    for (std::size_t at = kPngSignature.size(); at + 8 <= bytes.size();) {
        const std::size_t end = at + 12 + std::size_t{BigEndian(bytes, at, 4)};
        if (end > bytes.size()) return false;
        if (bytes.substr(at + 4, 4) == "IEND") return true;
        at = end;
    }
    return false;
}

/// The decoder's faults jump back to where it was called; its warnings say that the data was damaged or cut short,
/// which it makes good with grey.
struct JpegErrors {
    jpeg_error_mgr manager{};
    std::jmp_buf escape{};
};

[[noreturn]] void LeaveJpeg(j_common_ptr decoder) {
    std::longjmp(reinterpret_cast<JpegErrors*>(decoder->err)->escape, 1);  // NOLINT(cert-err52-cpp)
}

void CountJpegWarning(j_common_ptr decoder, int level) {
    if (level < 0) ++decoder->err->num_warnings;
}

enum class JpegHeader { Damaged, Readable, OtherColours };

// Nothing in these two may need destroying, since a fault jumps over them.
JpegHeader ReadJpegHeader(jpeg_decompress_struct& decoder, JpegErrors& errors, std::string_view bytes) {
    if (setjmp(errors.escape)) return JpegHeader::Damaged;  // NOLINT(cert-err52-cpp)
    jpeg_mem_src(&decoder, reinterpret_cast<const unsigned char*>(bytes.data()), bytes.size());
    if (jpeg_read_header(&decoder, TRUE) != JPEG_HEADER_OK) return JpegHeader::Damaged;
    if (decoder.jpeg_color_space != JCS_GRAYSCALE && decoder.jpeg_color_space != JCS_YCbCr &&
        decoder.jpeg_color_space != JCS_RGB) {
        return JpegHeader::OtherColours;
    }
    decoder.out_color_space = JCS_EXT_RGBA;
    jpeg_calc_output_dimensions(&decoder);
    return JpegHeader::Readable;
}

bool ReadJpegPixels(jpeg_decompress_struct& decoder, JpegErrors& errors, Pixel* pixels) {
    if (setjmp(errors.escape)) return false;  // NOLINT(cert-err52-cpp)
    jpeg_start_decompress(&decoder);
    while (decoder.output_scanline < decoder.output_height) {
        JSAMPROW row = reinterpret_cast<JSAMPROW>(pixels + std::size_t{decoder.output_scanline} * decoder.output_width);
        jpeg_read_scanlines(&decoder, &row, 1);
    }
    jpeg_finish_decompress(&decoder);
    return errors.manager.num_warnings == 0;
}

/// Sets `otherColours` for a picture in colours that it leaves to SDL, such as CMYK.
std::optional<Bitmap> DecodeJpeg(std::string_view bytes, bool& otherColours) {
    jpeg_decompress_struct decoder{};
    JpegErrors errors;
    decoder.err = jpeg_std_error(&errors.manager);
    errors.manager.error_exit = LeaveJpeg;
    errors.manager.emit_message = CountJpegWarning;
    jpeg_create_decompress(&decoder);
    std::optional<Bitmap> bitmap;
    const JpegHeader header = ReadJpegHeader(decoder, errors, bytes);
    otherColours = header == JpegHeader::OtherColours;
    if (header == JpegHeader::Readable && decoder.output_width <= Bitmap::kMaxSide &&
        decoder.output_height <= Bitmap::kMaxSide) {
        bitmap.emplace(static_cast<int>(decoder.output_width), static_cast<int>(decoder.output_height));
        if (!ReadJpegPixels(decoder, errors, bitmap->pixels.data())) bitmap.reset();
    }
    jpeg_destroy_decompress(&decoder);
    return bitmap;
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
    const bool isPng = bytes.starts_with(kPngSignature);
    if (isPng && !IsWholePng(bytes)) return std::nullopt;
    if (isPng && IsPlainPng(bytes)) return DecodePlainPng(bytes);
    bool otherColours = false;
    if (!isPng) {
        std::optional<Bitmap> jpeg = DecodeJpeg(bytes, otherColours);
        if (!otherColours) return jpeg;
    }

    const SdlOwner<SDL_RWops> stream(SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size())));
    const SdlOwner<SDL_Surface> decoded(isPng ? IMG_LoadPNG_RW(stream.get()) : IMG_LoadJPG_RW(stream.get()));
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

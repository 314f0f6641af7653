#include "engine/graphics/bitmap.h"

#include <fmt/format.h>
#include <jpeglib.h>
#include <png.h>
#include <zlib.h>

#include <algorithm>
#include <csetjmp>
#include <cstring>

#include "engine/graphics/window.h"

// Both libraries keep all their state in the decoder or encoder at hand, so pictures may be decoded and encoded on
// several threads at once. Their faults jump back to where they were called: nothing in a function that sets the
// place to jump back to may need destroying, nor anything between it and the library.

namespace plexo::engine {
namespace {

constexpr std::string_view kPngSignature = "\x89PNG\r\n\x1a\n";
constexpr std::string_view kJpegSignature = "\xFF\xD8\xFF";

/// Far more scans than any picture is made of. Each costs the decoder a pass over the whole picture, for as few as a
/// dozen bytes, so that a download of many more would hold it for minutes.
constexpr int kMostJpegScans = 100;
/// What a scan costs is counted in coefficients. In each block that it holds, the decoder visits every coefficient of
/// the band that it sends, to refine those it had, even where the scan sends nothing at all for the block; and each
/// block costs it as much as this many more, whatever the scan sends.
constexpr std::uint64_t kJpegBlockCost = 16;
/// The progressions that encoders write cost about ten such coefficients for each sample of a picture in colour, and
/// eighteen for one in ink. This many over the largest picture allows every one of them that keeps no more than the
/// largest picture in colour does, and costs the decoder about as long as the pixels of the largest picture do.
constexpr std::uint64_t kMostJpegScanWork = std::uint64_t{16} * Bitmap::kMostPixels;
/// What the JPEG decoder may give its own buffers beside the coefficients that it keeps, for rows of the longest side.
constexpr long kJpegWorkingBytes = 4L << 20;

/// No chunk that is read needs more than a few hundred bytes. Of a longer one the library only warns, and a chunk that
/// is passed over is never held, whatever its length.
constexpr std::size_t kMostPngChunkBytes = 1 << 20;

bool FitsTheCeiling(std::uint32_t width, std::uint32_t height) {
    return width > 0 && height > 0 && width <= Bitmap::kMaxSide && height <= Bitmap::kMaxSide &&
           std::uint64_t{width} * height <= Bitmap::kMostPixels;
}

/// Its size, with no pixels yet: rows are added as they are read. The memory for them all is only set aside, and so
/// costs nothing until a row is there.
Bitmap Unfilled(std::uint32_t width, std::uint32_t height) {
    Bitmap bitmap;
    bitmap.width = static_cast<int>(width);
    bitmap.height = static_cast<int>(height);
    bitmap.pixels.reserve(std::size_t{width} * height);
    return bitmap;
}

/// The next row, at the end of those read so far.
Pixel* AddRow(Bitmap& bitmap) {
    const std::size_t filled = bitmap.pixels.size();
    bitmap.pixels.resize(filled + static_cast<std::size_t>(bitmap.width));
    return bitmap.pixels.data() + filled;
}

/// Zero past the end.
std::uint32_t BigEndian(std::string_view bytes, std::size_t at, std::size_t count) {
    if (at + count > bytes.size()) return 0;
    std::uint32_t value = 0;
    for (const char byte : bytes.substr(at, count)) value = value << 8 | static_cast<std::uint8_t>(byte);
    return value;
}

/// The bytes of the compressed rows, those of every IDAT chunk, when the chunks run whole up to the closing one and
/// every IDAT chunk is sound; nothing otherwise: a cut-off PNG may still decode, with rows missing. The decoder stops
/// reading where the rows end, before it checks the chunk in which they end, so that is done here.
std::optional<std::uint64_t> CompressedRowBytes(std::string_view bytes) {
    std::uint64_t rows = 0;
    for (std::size_t at = kPngSignature.size(); at + 8 <= bytes.size();) {
        const std::uint32_t length = BigEndian(bytes, at, 4);
        const std::size_t end = at + 12 + std::size_t{length};
        if (end > bytes.size()) return std::nullopt;
        const std::string_view kind = bytes.substr(at + 4, 4);
        if (kind == "IEND") return rows;
        if (kind == "IDAT") {
            const auto* typed = reinterpret_cast<const Bytef*>(bytes.data() + at + 4);
            if (crc32_z(crc32_z(0, nullptr, 0), typed, 4 + std::size_t{length}) != BigEndian(bytes, end - 4, 4)) {
                return std::nullopt;
            }
            rows += length;
        }
        at = end;
    }
    return std::nullopt;
}

// PNG

struct PngSource {
    std::string_view rest;
    /// Of the rows of every pass, those still to be decoded, and whether the last of them is.
    std::uint64_t rowsLeft = 0;
    bool rowsDone = false;
};

/// Once the last row is decoded the library would go on inflating whatever follows it, a gigabyte of zeros for a
/// megabyte of data, only to say that it was too much: it is given nothing more.
void ReadPngBytes(png_structp png, png_bytep into, std::size_t count) {
    auto& source = *static_cast<PngSource*>(png_get_io_ptr(png));
    if (source.rowsDone) png_error(png, "The rows are done");
    if (count > source.rest.size()) png_error(png, "The picture is cut short");
    std::memcpy(into, source.rest.data(), count);
    source.rest.remove_prefix(count);
}

[[noreturn]] void LeavePng(png_structp png, png_const_charp /*message*/) {
    png_longjmp(png, 1);
}

/// A warning leaves the pixels whole: it is about a chunk that is left out, or about data past the last row.
void IgnorePngWarning(png_structp /*png*/, png_const_charp /*message*/) {}

struct PngReader {
    PngReader() : png(png_create_read_struct(PNG_LIBPNG_VER_STRING, nullptr, LeavePng, IgnorePngWarning)) {
        if (png) info = png_create_info_struct(png);
    }
    PngReader(const PngReader&) = delete;
    PngReader& operator=(const PngReader&) = delete;
    ~PngReader() { png_destroy_read_struct(&png, info ? &info : nullptr, nullptr); }

    png_structp png = nullptr;
    png_infop info = nullptr;
};

/// Called for each row once it is decoded, as the last of its changes, right before its pixels are put in place.
void CountPngRow(png_structp png, png_row_infop /*row*/, png_bytep /*pixels*/) {
    auto& source = *static_cast<PngSource*>(png_get_io_ptr(png));
    source.rowsDone = source.rowsLeft <= 1;
    if (source.rowsLeft > 0) --source.rowsLeft;
}

/// Counts into the source the rows that the picture stores: those of each pass, each of a byte for its filter and the
/// pixels that the pass holds. Compressed, they take no more than zlib's own bound for them, whatever settings it was
/// given, a flush after each row, as an encoder that writes rows as they are made may do, and one table of codes: a
/// picture whose IDAT chunks hold more is refused before any of it is inflated.
bool HoldsNoMoreThanItsRows(const PngReader& reader, PngSource& source, std::uint64_t compressed) {
    const std::uint32_t width = png_get_image_width(reader.png, reader.info);
    const std::uint32_t height = png_get_image_height(reader.png, reader.info);
    const std::uint64_t pixelBits =
        std::uint64_t{png_get_channels(reader.png, reader.info)} * png_get_bit_depth(reader.png, reader.info);
    const bool interlaced = png_get_interlace_type(reader.png, reader.info) != PNG_INTERLACE_NONE;
    std::uint64_t raw = 0;
    for (int pass = 0; pass < (interlaced ? 7 : 1); ++pass) {
        const std::uint64_t columns = interlaced ? PNG_PASS_COLS(width, pass) : width;
        const std::uint64_t rows = interlaced ? PNG_PASS_ROWS(height, pass) : height;
        if (columns == 0) continue;
        raw += rows * (1 + (columns * pixelBits + 7) / 8);
        source.rowsLeft += rows;
    }
    // Deflate's stored blocks and fixed codes, its block headers, and zlib's own head and tail. A row that a flush
    // ends may take a stored block of its own, and the flush then adds an empty one: five bytes each. An encoder that
    // gives a block codes of its own however few its bytes writes their table, of at most 19 lengths of 3 bits and
    // 316 of 7, first.
    constexpr std::uint64_t kFlushBytes = 10;
    constexpr std::uint64_t kCodeTableBytes = (17 + 19 * 3 + 316 * 7 + 7) / 8;
    const std::uint64_t most =
        raw + (raw + 7) / 8 + (raw + 63) / 64 + 11 + kCodeTableBytes + kFlushBytes * source.rowsLeft;
    return compressed <= most;
}

/// Reads the header, and asks for rows of 8-bit RGBA whatever the picture holds: a palette or grey becomes colours,
/// a transparent colour an alpha of zero, and a gamma is not applied, since pictures are drawn as they are stored.
bool ReadPngHeader(const PngReader& reader, PngSource& source, std::uint64_t compressed, std::uint32_t& width,
                   std::uint32_t& height) {
    if (setjmp(png_jmpbuf(reader.png))) return false;  // NOLINT(cert-err52-cpp)
    png_set_user_limits(reader.png, Bitmap::kMaxSide, Bitmap::kMaxSide);
    png_set_chunk_malloc_max(reader.png, kMostPngChunkBytes);
    // Of the chunks beside the pixels only the transparency counts here. Text, colour profiles, suggested palettes and
    // the rest are passed over unread and none is kept: the library would otherwise inflate each text to megabytes and
    // keep them all until the picture is done.
    png_set_keep_unknown_chunks(reader.png, PNG_HANDLE_CHUNK_NEVER, nullptr, -1);
    png_set_chunk_cache_max(reader.png, 1);
    png_read_info(reader.png, reader.info);
    width = png_get_image_width(reader.png, reader.info);
    height = png_get_image_height(reader.png, reader.info);
    if (!FitsTheCeiling(width, height) || !HoldsNoMoreThanItsRows(reader, source, compressed)) return false;

    const int colours = png_get_color_type(reader.png, reader.info);
    const bool transparentColour = png_get_valid(reader.png, reader.info, PNG_INFO_tRNS) != 0;
    png_set_scale_16(reader.png);
    png_set_expand(reader.png);
    if ((colours & PNG_COLOR_MASK_COLOR) == 0) png_set_gray_to_rgb(reader.png);
    if ((colours & PNG_COLOR_MASK_ALPHA) == 0 && !transparentColour) {
        png_set_add_alpha(reader.png, 0xFF, PNG_FILLER_AFTER);
    }
    png_set_interlace_handling(reader.png);
    png_set_read_user_transform_fn(reader.png, CountPngRow);
    png_read_update_info(reader.png, reader.info);
    return png_get_rowbytes(reader.png, reader.info) == std::size_t{width} * sizeof(Pixel);
}

/// Whether every row was decoded, the last one's pixels in place, for the library stops once it asks for more.
bool RowsAreDone(const PngReader& reader) {
    return static_cast<const PngSource*>(png_get_io_ptr(reader.png))->rowsDone;
}

bool ReadPngRows(const PngReader& reader, Bitmap& bitmap) {
    if (setjmp(png_jmpbuf(reader.png))) return RowsAreDone(reader);  // NOLINT(cert-err52-cpp)
    for (int y = 0; y < bitmap.height; ++y) {
        png_read_row(reader.png, reinterpret_cast<png_bytep>(AddRow(bitmap)), nullptr);
    }
    return true;
}

bool ReadPngPasses(const PngReader& reader, png_bytepp rows) {
    if (setjmp(png_jmpbuf(reader.png))) return RowsAreDone(reader);  // NOLINT(cert-err52-cpp)
    png_read_image(reader.png, rows);
    return true;
}

/// An interlaced picture fills some of every row in each of its passes, and so needs them all from the first.
bool ReadInterlacedPng(const PngReader& reader, Bitmap& bitmap) {
    bitmap.pixels.resize(static_cast<std::size_t>(bitmap.width) * bitmap.height);
    std::vector<png_bytep> rows(static_cast<std::size_t>(bitmap.height));
    for (int y = 0; y < bitmap.height; ++y) rows[y] = reinterpret_cast<png_bytep>(&bitmap.At(0, y));
    return ReadPngPasses(reader, rows.data());
}

std::optional<Bitmap> DecodePng(std::string_view bytes) {
    const std::optional<std::uint64_t> compressed = CompressedRowBytes(bytes);
    if (!compressed) return std::nullopt;
    const PngReader reader;
    if (!reader.info) return std::nullopt;
    PngSource source{bytes};
    png_set_read_fn(reader.png, &source, ReadPngBytes);
    std::uint32_t width = 0;
    std::uint32_t height = 0;
    if (!ReadPngHeader(reader, source, *compressed, width, height)) return std::nullopt;

    Bitmap bitmap = Unfilled(width, height);
    const bool interlaced = png_get_interlace_type(reader.png, reader.info) != PNG_INTERLACE_NONE;
    if (!(interlaced ? ReadInterlacedPng(reader, bitmap) : ReadPngRows(reader, bitmap))) return std::nullopt;
    return bitmap;
}

void WritePngBytes(png_structp png, png_bytep data, std::size_t count) {
    bool full = false;
    try {
        static_cast<std::string*>(png_get_io_ptr(png))->append(reinterpret_cast<const char*>(data), count);
    } catch (const std::bad_alloc&) {
        full = true;
    }
    if (full) png_error(png, "Out of memory");
}

void FlushNothing(png_structp /*png*/) {}

struct PngWriter {
    PngWriter() : png(png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, LeavePng, IgnorePngWarning)) {
        if (png) info = png_create_info_struct(png);
    }
    PngWriter(const PngWriter&) = delete;
    PngWriter& operator=(const PngWriter&) = delete;
    ~PngWriter() { png_destroy_write_struct(&png, info ? &info : nullptr); }

    png_structp png = nullptr;
    png_infop info = nullptr;
};

bool WritePng(const PngWriter& writer, const Bitmap& bitmap, png_bytepp rows, std::string& png) {
    if (setjmp(png_jmpbuf(writer.png))) return false;  // NOLINT(cert-err52-cpp)
    png_set_write_fn(writer.png, &png, WritePngBytes, FlushNothing);
    png_set_IHDR(writer.png, writer.info, static_cast<std::uint32_t>(bitmap.width),
                 static_cast<std::uint32_t>(bitmap.height), 8, PNG_COLOR_TYPE_RGB_ALPHA, PNG_INTERLACE_NONE,
                 PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
    png_write_info(writer.png, writer.info);
    png_write_image(writer.png, rows);
    png_write_end(writer.png, nullptr);
    return true;
}

// JPEG

/// The decoder's faults jump back to where it was called. Its warnings say that the data is damaged or cut short: it
/// would make that good with grey and read on to the end, which for a large picture of many scans takes seconds, and
/// such a picture is refused all the same, so they jump back at once too.
struct JpegErrors {
    jpeg_error_mgr manager{};
    std::jmp_buf escape{};
};

[[noreturn]] void LeaveJpeg(j_common_ptr decoder) {
    std::longjmp(reinterpret_cast<JpegErrors*>(decoder->err)->escape, 1);  // NOLINT(cert-err52-cpp)
}

void LeaveJpegOnWarning(j_common_ptr decoder, int level) {
    if (level < 0) LeaveJpeg(decoder);
}

/// What the scans read so far cost.
struct JpegScans {
    jpeg_progress_mgr monitor{};
    int counted = 0;
    std::uint64_t work = 0;
};

/// Called again and again as the decoder reads, and before the first row of each scan, once the scan's header has
/// been read: a scan that would cost more than is left is refused before any of it is decoded.
void LimitJpegScans(j_common_ptr common) {
    const auto* decoder = reinterpret_cast<j_decompress_ptr>(common);
    auto& scans = *reinterpret_cast<JpegScans*>(decoder->progress);
    if (decoder->input_scan_number == scans.counted) return;
    scans.counted = decoder->input_scan_number;
    // The blocks of every unit of the scan, the few past the picture's edges that fill its last units included.
    const std::uint64_t blocks = std::uint64_t{decoder->MCUs_per_row} * decoder->MCU_rows_in_scan *
                                 static_cast<std::uint64_t>(decoder->blocks_in_MCU);
    const auto band = static_cast<std::uint64_t>(std::max(decoder->Se - decoder->Ss + 1, 1));
    scans.work += blocks * (band + kJpegBlockCost);
    if (scans.counted > kMostJpegScans || scans.work > kMostJpegScanWork) LeaveJpeg(common);
}

/// False only when memory runs out.
bool CreateJpegDecoder(jpeg_decompress_struct& decoder, JpegErrors& errors) {
    if (setjmp(errors.escape)) return false;  // NOLINT(cert-err52-cpp)
    jpeg_create_decompress(&decoder);
    return true;
}

/// A picture of several scans keeps two bytes for each sample of each of its components from its first scan to its
/// last. None may keep more than a colour picture of three components at full size, as the finest are stored, keeps at
/// its own size or at the most pixels, whichever is more: half as much again as those pixels take. A smaller picture
/// in ink at full size so still decodes. False for one that would keep more, before that memory is given; the library
/// is held to it as well.
bool LimitCoefficients(jpeg_decompress_struct& decoder) {
    if (!jpeg_has_multiple_scans(&decoder)) return true;
    const auto roundUp = [](std::uint64_t value, std::uint64_t step) { return (value + step - 1) / step * step; };
    std::uint64_t kept = 0;
    for (int i = 0; i < decoder.num_components; ++i) {
        const jpeg_component_info& component = decoder.comp_info[i];
        kept += roundUp(component.width_in_blocks, static_cast<std::uint64_t>(component.h_samp_factor)) *
                roundUp(component.height_in_blocks, static_cast<std::uint64_t>(component.v_samp_factor)) *
                sizeof(JBLOCK);
    }
    // Counted in whole blocks of samples, as the coefficients are.
    const std::uint64_t samples =
        roundUp(decoder.image_width, std::uint64_t{DCTSIZE} * static_cast<std::uint64_t>(decoder.max_h_samp_factor)) *
        roundUp(decoder.image_height, std::uint64_t{DCTSIZE} * static_cast<std::uint64_t>(decoder.max_v_samp_factor));
    const std::uint64_t allowed = 3 * 2 * std::max(samples, static_cast<std::uint64_t>(Bitmap::kMostPixels));
    decoder.mem->max_memory_to_use = static_cast<long>(allowed) + kJpegWorkingBytes;
    return kept <= allowed;
}

/// Asks for RGBA, or for CMYK where the picture is in ink (plain or as YCCK), which is then turned into RGBA in
/// place. Other colours are refused, and so is arithmetic coding: few encoders write it, and the decoder spends
/// several times as long on each coefficient that it codes as on one coded the usual way, so that a picture of a few
/// hundred bytes would hold it for seconds.
bool ReadJpegHeader(jpeg_decompress_struct& decoder, JpegErrors& errors, std::string_view bytes) {
    if (setjmp(errors.escape)) return false;  // NOLINT(cert-err52-cpp)
    jpeg_mem_src(&decoder, reinterpret_cast<const unsigned char*>(bytes.data()), bytes.size());
    if (jpeg_read_header(&decoder, TRUE) != JPEG_HEADER_OK || decoder.arith_code) return false;
    switch (decoder.jpeg_color_space) {
        case JCS_GRAYSCALE:
        case JCS_YCbCr:
        case JCS_RGB: decoder.out_color_space = JCS_EXT_RGBA; break;
        case JCS_CMYK:
        case JCS_YCCK: decoder.out_color_space = JCS_CMYK; break;
        default: return false;
    }
    jpeg_calc_output_dimensions(&decoder);
    return decoder.output_components == sizeof(Pixel);
}

/// A picture of several scans is read whole here, so that one whose scans are damaged or too many is refused before
/// its pixels are given any memory.
bool StartJpeg(jpeg_decompress_struct& decoder, JpegErrors& errors) {
    if (setjmp(errors.escape)) return false;  // NOLINT(cert-err52-cpp)
    jpeg_start_decompress(&decoder);
    return true;
}

bool ReadJpegPixels(jpeg_decompress_struct& decoder, JpegErrors& errors, Bitmap& bitmap) {
    if (setjmp(errors.escape)) return false;  // NOLINT(cert-err52-cpp)
    while (decoder.output_scanline < decoder.output_height) {
        JSAMPROW row = reinterpret_cast<JSAMPROW>(AddRow(bitmap));
        jpeg_read_scanlines(&decoder, &row, 1);
    }
    jpeg_finish_decompress(&decoder);
    return true;
}

/// Ink as the decoder gives it, in place. Pictures marked as Adobe's store each ink inverted, as most do.
void InkToColours(Bitmap& bitmap, bool inverted) {
    const auto light = [inverted](std::uint8_t ink, std::uint8_t black) {
        const int lightness = inverted ? ink * black : (255 - ink) * (255 - black);
        return static_cast<std::uint8_t>((lightness + 127) / 255);
    };
    for (Pixel& pixel : bitmap.pixels) {
        const std::uint8_t black = pixel.a;
        pixel = {light(pixel.r, black), light(pixel.g, black), light(pixel.b, black), 255};
    }
}

struct JpegReader {
    JpegReader() {
        decoder.err = jpeg_std_error(&errors.manager);
        errors.manager.error_exit = LeaveJpeg;
        errors.manager.emit_message = LeaveJpegOnWarning;
        created = CreateJpegDecoder(decoder, errors);
        scans.monitor.progress_monitor = LimitJpegScans;
        decoder.progress = &scans.monitor;
    }
    JpegReader(const JpegReader&) = delete;
    JpegReader& operator=(const JpegReader&) = delete;
    ~JpegReader() { jpeg_destroy_decompress(&decoder); }

    jpeg_decompress_struct decoder{};
    JpegErrors errors;
    JpegScans scans;
    bool created = false;
};

std::optional<Bitmap> DecodeJpeg(std::string_view bytes) {
    JpegReader reader;
    jpeg_decompress_struct& decoder = reader.decoder;
    if (!reader.created || !ReadJpegHeader(decoder, reader.errors, bytes) ||
        !FitsTheCeiling(decoder.output_width, decoder.output_height) || !LimitCoefficients(decoder) ||
        !StartJpeg(decoder, reader.errors)) {
        return std::nullopt;
    }
    Bitmap bitmap = Unfilled(decoder.output_width, decoder.output_height);
    if (!ReadJpegPixels(decoder, reader.errors, bitmap)) return std::nullopt;
    if (decoder.out_color_space == JCS_CMYK) InkToColours(bitmap, decoder.saw_Adobe_marker);
    return bitmap;
}

}  // namespace

std::optional<Bitmap> Bitmap::Decode(std::string_view bytes) {
    if (bytes.starts_with(kPngSignature)) return DecodePng(bytes);
    if (bytes.starts_with(kJpegSignature)) return DecodeJpeg(bytes);
    return std::nullopt;
}

std::string Bitmap::EncodePng() const {
    const std::string failure = fmt::format("A picture of {} x {} could not be encoded as PNG", width, height);
    const PngWriter writer;
    if (width <= 0 || height <= 0 || !writer.info) throw WindowError(failure);
    std::vector<png_bytep> rows(static_cast<std::size_t>(height));
    for (int y = 0; y < height; ++y) rows[y] = const_cast<png_bytep>(reinterpret_cast<const png_byte*>(&At(0, y)));
    std::string png;
    if (!WritePng(writer, *this, rows.data(), png)) throw WindowError(failure);
    return png;
}

}  // namespace plexo::engine

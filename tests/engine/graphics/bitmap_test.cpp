#include <zlib.h>

#include <atomic>
#include <bit>
#include <fstream>
#include <thread>

#include "engine/graphics/bitmap.h"
#include "platform/text/encoding.h"
#include "tests/support/engine_test.h"

namespace plexo::test {
namespace {

std::string Bytes(std::initializer_list<int> values) {
    std::string bytes;
    for (const int value : values) bytes += static_cast<char>(value);
    return bytes;
}

std::string Segment(int marker, std::string_view payload) {
    const std::size_t length = payload.size() + 2;
    return Bytes({0xFF, marker, static_cast<int>(length >> 8), static_cast<int>(length & 0xFF)}) + std::string(payload);
}

const std::string kStart = Bytes({0xFF, 0xD8});
const std::string kEnd = Bytes({0xFF, 0xD9});
/// A step of 8 for every coefficient: a block whose only coefficient is c has every sample at 128 + c.
const std::string kQuantities = Segment(0xDB, Bytes({0}) + std::string(64, 8));

std::string Frame(int width, int height, int components) {
    std::string payload = Bytes({8, height >> 8, height & 0xFF, width >> 8, width & 0xFF, components});
    for (int id = 1; id <= components; ++id) payload += Bytes({id, 0x11, 0});
    return Segment(0xC0, payload);
}

std::string Scan(int components) {
    std::string payload = Bytes({components});
    for (int id = 1; id <= components; ++id) payload += Bytes({id, 0});
    return Segment(0xDA, payload + Bytes({0, 63, 0}));
}

/// The bits of a scan, with the zero byte that follows each 0xFF in it.
class Bits {
public:
    void Add(unsigned value, int count) {
        for (int bit = count - 1; bit >= 0; --bit) {
            _byte = _byte << 1 | (value >> bit & 1);
            if (++_filled == 8) {
                _bytes += static_cast<char>(_byte);
                if (_byte == 0xFF) _bytes += '\0';
                _byte = _filled = 0;
            }
        }
    }
    std::string Close() {
        while (_filled != 0) Add(1, 1);
        return std::move(_bytes);
    }

private:
    std::string _bytes;
    unsigned _byte = 0;
    int _filled = 0;
};

/// Everything of a baseline JPEG up to its scan's bits. `before` goes ahead of its tables.
std::string JpegHead(int width, int height, int components, const std::string& before = {}) {
    // The first difference of each component takes a code of four bits, its size; every block then ends at once.
    const std::string tables = Segment(0xC4, Bytes({0x00, 0, 0, 0, 9, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0,  //
                                                    0,    1, 2, 3, 4, 5, 6, 7, 8})) +
                               Segment(0xC4, Bytes({0x10, 1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0x00}));
    return kStart + before + kQuantities + Frame(width, height, components) + tables + Scan(components);
}

/// A baseline JPEG of one sample level for each component, as stored.
std::string FlatJpeg(int width, int height, const std::vector<int>& levels, const std::string& before = {}) {
    const int components = static_cast<int>(levels.size());
    Bits bits;
    const int blocks = (width + 7) / 8 * ((height + 7) / 8);
    for (int block = 0; block < blocks; ++block) {
        for (const int level : levels) {
            const int difference = block == 0 ? level - 128 : 0;
            const int size = std::bit_width(static_cast<unsigned>(std::abs(difference)));
            bits.Add(size, 4);
            bits.Add(difference >= 0 ? difference : difference + (1 << size) - 1, size);
            bits.Add(0, 1);
        }
    }
    return JpegHead(width, height, components, before) + bits.Close() + kEnd;
}

/// Says how the four components of a picture in ink are stored: 0 as they are, 2 as YCCK, both inverted.
std::string AdobeMark(int transform) {
    return Segment(0xEE, "Adobe" + Bytes({0, 100, 0, 0, 0, 0, transform}));
}

/// A scan of a progressive JPEG: the components that it holds, its band of coefficients, and the bits of them that
/// were sent before and that it leaves unsent.
struct JpegScan {
    std::vector<int> components;
    int first = 0;
    int last = 0;
    int high = 0;
    int low = 0;
};

/// A progressive JPEG at 128, of sides that are multiples of 512, made of those scans, in which every coefficient but
/// the levels is zero: a level takes four bits a block and its refinement one, and in the other scans a single bit
/// starts a run of 4096 blocks that have none.
std::string JpegOfScans(int width, int height, int components, const std::vector<JpegScan>& scans) {
    const int blocks = width / 8 * (height / 8);
    const std::string tables = Segment(0xC4, Bytes({0x00, 0, 0, 0, 9, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0,  //
                                                    0,    1, 2, 3, 4, 5, 6, 7, 8})) +
                               Segment(0xC4, Bytes({0x10, 1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0xC0}));
    std::string frame = Frame(width, height, components);
    frame[1] = '\xC2';
    std::string jpeg = kStart + kQuantities + frame + tables;
    for (const JpegScan& scan : scans) {
        std::string header = Bytes({static_cast<int>(scan.components.size())});
        for (const int id : scan.components) header += Bytes({id, 0x00});
        header += Bytes({scan.first, scan.last, scan.high << 4 | scan.low});
        Bits bits;
        if (scan.first == 0) {
            for (std::size_t block = 0; block < blocks * scan.components.size(); ++block) {
                bits.Add(0, scan.high == 0 ? 4 : 1);
            }
        } else {
            for (int run = 0; run < blocks / 4096; ++run) {
                bits.Add(0, 1);
                bits.Add(0, 12);
            }
        }
        jpeg += Segment(0xDA, header) + bits.Close();
    }
    return jpeg + kEnd;
}

/// A progressive grey JPEG whose first scan gives every block its level, and each of the others says again that no
/// block has any other coefficient. Without its first scan, each of the others comes before the levels it adds to,
/// which says that the picture is damaged.
std::string ProgressiveJpeg(int scans, int width = 512, int height = 512, bool withLevels = true) {
    std::vector<JpegScan> all;
    if (withLevels) all.push_back({{1}});
    all.resize(withLevels ? scans : scans - 1, {{1}, 1, 63});
    return JpegOfScans(width, height, 1, all);
}

/// An arithmetic-coded progressive JPEG of 4096 x 4096 in RGB, of 798 bytes. Every block of two of its components
/// has a single coefficient, at its last place, sent at a tenth of its value and refined ten times: in each of those
/// scans the decoder takes 63 decisions for every block, for ten bytes.
std::string ArithmeticJpeg() {
    const std::string frame = Segment(0xCA, Bytes({8, 0x10, 0, 0x10, 0, 3, 'R', 0x11, 0, 'G', 0x11, 0, 'B', 0x11, 0}));
    // Each scan says how its coefficients are to be told apart.
    const std::string levelsCoding = Segment(0xCC, Bytes({0x00, 0x10}));
    const std::string bandCoding = Segment(0xCC, Bytes({0x10, 0x05}));
    const std::string firstBits =
        Base64Decode("S8YAAAAAAAFodABO6gAAAAC1al2AAAAADf2hAAAAAAK5bzCSneYJmjfnOm63unnofc0xTZc4Mui+oA==").value();
    const std::string refinedBits = Base64Decode("S8YAAAAAAALQ6A==").value();
    std::string jpeg = kStart + AdobeMark(0) + Segment(0xDB, Bytes({0}) + std::string(64, 1)) + frame + levelsCoding +
                       Segment(0xDA, Bytes({3, 'R', 0, 'G', 0, 'B', 0, 0, 0, 0})) + Bytes({0x4B, 0xC6});
    for (const int component : {'R', 'G'}) {
        jpeg += bandCoding + Segment(0xDA, Bytes({1, component, 0, 1, 63, 10})) + firstBits;
        for (int bit = 10; bit > 0; --bit) {
            jpeg += bandCoding + Segment(0xDA, Bytes({1, component, 0, 1, 63, bit << 4 | (bit - 1)})) + refinedBits;
        }
    }
    return jpeg + kEnd;
}

/// A progressive JPEG of one scan, which gives the first component its levels, all zero bits, and then ends. Each
/// component is sampled as `samplings` says, as stored: a picture of several scans keeps them all whole until its
/// last. Sides are multiples of 64.
std::string LevelsOnlyJpeg(int width, int height, const std::vector<int>& samplings, const std::string& before = {}) {
    std::string frame =
        Bytes({8, height >> 8, height & 0xFF, width >> 8, width & 0xFF, static_cast<int>(samplings.size())});
    for (std::size_t i = 0; i < samplings.size(); ++i) frame += Bytes({static_cast<int>(i) + 1, samplings[i], 0});
    const int finest = std::ranges::max(samplings) >> 4;
    const int fraction = (samplings.front() >> 4) * 8;
    const int blocks = width * fraction / finest / 64 * (height * fraction / finest / 64);
    // A single code of one bit: no difference.
    const std::string table = Segment(0xC4, Bytes({0x00, 1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}));
    return kStart + before + kQuantities + Segment(0xC2, frame) + table + Segment(0xDA, Bytes({1, 1, 0x00, 0, 0, 0})) +
           std::string(blocks / 8, '\0') + kEnd;
}

std::string BigEndian(std::uint32_t value) {
    return Bytes({static_cast<int>(value >> 24), static_cast<int>(value >> 16 & 0xFF),
                  static_cast<int>(value >> 8 & 0xFF), static_cast<int>(value & 0xFF)});
}

std::uint32_t Crc32(std::string_view bytes) {
    std::uint32_t crc = 0xFFFFFFFF;
    for (const char byte : bytes) {
        crc ^= static_cast<std::uint8_t>(byte);
        for (int bit = 0; bit < 8; ++bit) crc = crc >> 1 ^ (0xEDB88320 & (0 - (crc & 1)));
    }
    return ~crc;
}

std::string PngChunk(std::string_view kind, std::string_view data) {
    const std::string body = std::string(kind) + std::string(data);
    return BigEndian(static_cast<std::uint32_t>(data.size())) + body + BigEndian(Crc32(body));
}

/// A PNG whose header says it is of that size in RGBA, with one IDAT chunk of those compressed rows.
std::string RgbaPng(int width, int height, std::string_view rows) {
    const std::string header = BigEndian(width) + BigEndian(height) + Bytes({8, 6, 0, 0, 0});
    return "\x89PNG\r\n\x1A\n" + PngChunk("IHDR", header) + PngChunk("IDAT", rows) + PngChunk("IEND", "");
}

/// Its pixels inflate to 10 zero bytes: not a row.
std::string RowlessPng(int width, int height) {
    return RgbaPng(width, height, Bytes({0x78, 0x9C, 0x63, 0x60, 0x80, 0x01, 0x00, 0x00, 0x0A, 0x00, 0x01}));
}

/// Its pixels inflate to that many mebibytes of zeros, however few of them its rows need. Deflate makes the same
/// block of a kilobyte for each mebibyte when it is flushed after each.
std::string ZerosPng(int width, int height, int mebibytes) {
    std::string zeros(std::size_t{1} << 20, '\0');
    std::string block(4096, '\0');
    z_stream packer{};
    deflateInit2(&packer, Z_BEST_COMPRESSION, Z_DEFLATED, -MAX_WBITS, 8, Z_DEFAULT_STRATEGY);
    packer.next_in = reinterpret_cast<Bytef*>(zeros.data());
    packer.avail_in = static_cast<uInt>(zeros.size());
    packer.next_out = reinterpret_cast<Bytef*>(block.data());
    packer.avail_out = static_cast<uInt>(block.size());
    deflate(&packer, Z_FULL_FLUSH);
    block.resize(block.size() - packer.avail_out);
    deflateEnd(&packer);

    std::string rows = Bytes({0x78, 0xDA});
    for (int i = 0; i < mebibytes; ++i) rows += block;
    // An empty last block, and the sum of all those zeros.
    const auto sums = static_cast<std::uint32_t>((std::uint64_t{static_cast<std::uint32_t>(mebibytes)} << 20) % 65521);
    return RgbaPng(width, height, rows + Bytes({0x03, 0x00}) + BigEndian(sums << 16 | 1));
}

/// The rows of a PNG in RGBA of that many pixels, of noise that does not compress: each a zero byte for its filter,
/// and then its pixels.
std::string NoiseRows(int width, int height) {
    std::string rows;
    std::uint32_t noise = 1;
    for (int y = 0; y < height; ++y) {
        rows += '\0';
        for (int i = 0; i < width * 4; ++i) rows += static_cast<char>((noise = noise * 1103515245 + 12345) >> 24);
    }
    return rows;
}

/// Those rows in a zlib stream at that level, flushed after each row when its bytes are given, as encoders that write
/// a picture as it is made do; and then that many zero bytes more.
std::string Deflated(std::string_view rows, int level, std::size_t rowBytes = 0, std::size_t zeros = 0) {
    z_stream packer{};
    deflateInit(&packer, level);
    // Each flush adds a few bytes to the bound, as each row may end a block of its own.
    const std::size_t flushes = rowBytes != 0 ? rows.size() / rowBytes : 0;
    std::string stream(deflateBound(&packer, rows.size() + zeros) + 16 * (flushes + 1), '\0');
    packer.next_out = reinterpret_cast<Bytef*>(stream.data());
    packer.avail_out = static_cast<uInt>(stream.size());
    const auto pack = [&](std::string_view bytes, int flush) {
        packer.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(bytes.data()));
        packer.avail_in = static_cast<uInt>(bytes.size());
        deflate(&packer, flush);
    };
    for (std::size_t at = 0; at < rows.size(); at += rowBytes != 0 ? rowBytes : rows.size()) {
        pack(rows.substr(at, rowBytes != 0 ? rowBytes : rows.size()), rowBytes != 0 ? Z_SYNC_FLUSH : Z_NO_FLUSH);
    }
    const std::string tail(zeros, '\0');
    pack(tail, Z_FINISH);
    stream.resize(packer.total_out);
    deflateEnd(&packer);
    return stream;
}

/// The bits of a zlib stream, after its head: a field goes last bit first, a code first bit first.
class DeflateBits {
public:
    void Bit(unsigned value) {
        _byte |= (value & 1) << _filled;
        if (++_filled == 8) {
            _bytes += static_cast<char>(_byte);
            _byte = _filled = 0;
        }
    }
    void Field(unsigned value, int length) {
        for (int at = 0; at < length; ++at) Bit(value >> at);
    }
    void Code(unsigned value, int length) {
        for (int at = length - 1; at >= 0; --at) Bit(value >> at);
    }
    /// With the head, and the checksum of the bytes that the stream holds.
    std::string Close(std::uint32_t sum) {
        while (_filled != 0) Bit(0);
        return Bytes({0x78, 0x01}) + std::move(_bytes) + BigEndian(sum);
    }

private:
    std::string _bytes;
    unsigned _byte = 0;
    int _filled = 0;
};

/// Those bytes in a zlib stream of one block that carries its own codes, as encoders that always choose them do,
/// however few the bytes: a byte below 255 takes 8 bits, 255 and the block's end 9.
std::string OwnCodesStream(std::string_view bytes) {
    DeflateBits bits;
    // The last block, of its own codes: 257 lengths and one for a distance, whose own code has 18 lengths.
    bits.Field(1, 1);
    bits.Field(2, 2);
    bits.Field(0, 5);
    bits.Field(0, 5);
    bits.Field(14, 4);
    // In the order that they come: 8 takes the code 0, and 1 and 9 the codes 10 and 11.
    for (const int length : {0, 0, 0, 0, 1, 0, 2, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 2}) bits.Field(length, 3);
    for (int symbol = 0; symbol < 257; ++symbol) symbol < 255 ? bits.Code(0, 1) : bits.Code(3, 2);
    bits.Code(2, 2);
    for (const char value : bytes) {
        const auto letter = static_cast<std::uint8_t>(value);
        letter < 255 ? bits.Code(letter, 8) : bits.Code(0x1FE, 9);
    }
    bits.Code(0x1FF, 9);
    const auto* typed = reinterpret_cast<const Bytef*>(bytes.data());
    return bits.Close(static_cast<std::uint32_t>(adler32(adler32(0, nullptr, 0), typed, bytes.size())));
}

/// A PNG in RGBA of that size that holds those chunks after its header.
std::string PngOf(int width, int height, const std::string& chunks) {
    const std::string header = BigEndian(width) + BigEndian(height) + Bytes({8, 6, 0, 0, 0});
    return "\x89PNG\r\n\x1A\n" + PngChunk("IHDR", header) + chunks + PngChunk("IEND", "");
}

/// The stream in IDAT chunks of that many bytes, and an empty one after each when asked.
std::string IdatChunks(std::string_view stream, std::size_t bytes, bool emptyBetween = false) {
    std::string chunks;
    for (std::size_t at = 0; at < stream.size(); at += bytes) {
        chunks += PngChunk("IDAT", stream.substr(at, bytes));
        if (emptyBetween) chunks += PngChunk("IDAT", "");
    }
    return chunks;
}

/// A zlib stream of `count` copies of a letter: the letter, then copies of it 258 at a time, in the fixed codes.
std::string Repeated(char letter, int count) {
    DeflateBits bits;
    const auto literal = [&] { bits.Code(0x30 + static_cast<unsigned>(letter), 8); };
    bits.Bit(1);
    bits.Bit(1);
    bits.Bit(0);
    literal();
    int left = count - 1;
    for (; left >= 258; left -= 258) {
        bits.Code(0xC5, 8);
        bits.Code(0, 5);
    }
    for (; left > 0; --left) literal();
    bits.Code(0, 7);

    std::uint32_t sum = 1;
    std::uint32_t sums = 0;
    for (int i = 0; i < count; ++i) {
        sum = (sum + static_cast<std::uint8_t>(letter)) % 65521;
        sums = (sums + sum) % 65521;
    }
    return bits.Close(sums << 16 | sum);
}

/// An 8 x 8 PNG that carries `chunks` between its header and its pixels.
std::string WithChunks(const std::string& chunks) {
    const std::string plain = Bitmap(8, 8).EncodePng();
    constexpr std::size_t kAfterHeader = 33;
    return plain.substr(0, kAfterHeader) + chunks + plain.substr(kAfterHeader);
}

/// An 8 x 8 PNG that carries compressed texts, each of 7,900,000 letters.
std::string TextsPng(int texts) {
    const std::string text = PngChunk("iTXt", std::string("k\0\1\0\0\0", 6) + Repeated('a', 7'900'000));
    std::string chunks;
    for (int i = 0; i < texts; ++i) chunks += text;
    return WithChunks(chunks);
}

double MegabytesIn(std::string_view field) {
    std::ifstream status("/proc/self/status");
    for (std::string line; std::getline(status, line);) {
        if (line.starts_with(field)) return std::stod(line.substr(field.size() + 1)) / 1024;
    }
    return 0;
}

TEST(BitmapTest, APictureCostsAboutWhatItsPixelsCost) {
    // A frame of 16 x 16 hidden in a comment, behind a restart marker whose stray bytes look like a length, and then
    // the frame that counts: 20000 x 20000 in ink.
    const std::string hiddenFrame = Bytes({0xFF, 0xC0, 0x00, 0x11, 0x08, 0x00, 0x10, 0x00, 0x10});
    const std::string lying = kStart + Bytes({0xFF, 0xD0, 0x00, 0x06}) + Segment(0xFE, hiddenFrame) + kQuantities +
                              Frame(20000, 20000, 4) + Scan(4) + kEnd;
    ASSERT_EQ(lying.size(), 128u);
    // The inputs of a few bytes that cost the most: a PNG whose rows are missing, and a progressive JPEG in ink whose
    // first component, sampled once for every four by four of the other three, is given its levels alone.
    const std::vector<int> loneFirst = {0x11, 0x44, 0x44, 0x44};
    const std::string rowless = RowlessPng(8192, 8192);
    const std::string loneLevels = LevelsOnlyJpeg(8192, 8192, loneFirst, AdobeMark(0));
    ASSERT_EQ(rowless.size(), 68u);
    ASSERT_EQ(loneLevels.size(), 8335u);
    // And those that cost the most for their size: a JPEG whose scans each make the decoder visit every coefficient
    // for a few bytes, and a PNG whose rows are followed by a gigabyte of zeros to inflate, for a megabyte.
    const std::string arithmetic = ArithmeticJpeg();
    const std::string longTail = ZerosPng(8, 8, 1024);
    ASSERT_EQ(arithmetic.size(), 798u);
    ASSERT_EQ(longTail.size(), 1'061'953u);
    const struct {
        const char* name;
        std::string bytes;
        bool decodes = false;
    } cases[] = {
        {"the hidden frame", lying},
        {"in ink", kStart + kQuantities + Frame(20000, 20000, 4) + Scan(4) + kEnd},
        {"in colour", kStart + kQuantities + Frame(20000, 20000, 3) + Scan(3) + kEnd},
        {"grey, one too wide", FlatJpeg(Bitmap::kMaxSide + 1, 8, {128})},
        {"grey, one too high", FlatJpeg(8, Bitmap::kMaxSide + 1, {128})},
        {"PNG, one too high", Bitmap(1, Bitmap::kMaxSide + 1).EncodePng()},
        {"JPEG, a row more than the most pixels", JpegHead(4096, 4097, 3) + kEnd},
        {"PNG, a row more than the most pixels", RowlessPng(4096, 4097)},
        {"PNG of 8192 x 8192 without a row", rowless},
        {"PNG of 4096 x 4096 without a row", RowlessPng(4096, 4096)},
        {"JPEG in ink of 8192 x 8192, cut after its scan's header", JpegHead(8192, 8192, 4, AdobeMark(0))},
        {"JPEG in ink of 4096 x 4096, cut after its scan's header", JpegHead(4096, 4096, 4, AdobeMark(0))},
        {"progressive JPEG of 8192 x 8192, the small component's levels alone", loneLevels},
        {"progressive JPEG of 4096 x 4096, the small component's levels alone",
         LevelsOnlyJpeg(4096, 4096, loneFirst, AdobeMark(0))},
        {"arithmetic-coded progressive JPEG of 4096 x 4096, refined ten times", arithmetic},
        {"PNG of 8 x 8 whose rows are followed by a gigabyte", longTail},
        // Its rows take most of its bytes: it is not refused, and the decoder reads no further than them.
        {"PNG of 512 x 512 whose rows are followed by a gigabyte", ZerosPng(512, 512, 1100), true},
        {"33 texts of 7,900,000 letters", TextsPng(33), true},
        // As a photo editor leaves them: a colour profile, camera data and an uncompressed text of 2 MB each, longer
        // than any chunk that is read may be, are passed over all the same.
        {"chunks of 2 MB that are passed over",
         WithChunks(PngChunk("iCCP", std::string("camera\0\0", 8) + std::string(2 << 20, 'p')) +
                    PngChunk("eXIf", "MM" + std::string(2 << 20, 'e')) +
                    PngChunk("iTXt", std::string("XML:com.adobe.xmp\0\0\0\0\0", 22) + std::string(2 << 20, 'x'))),
         true},
    };

    // What each costs is weighed against what this thread spends on the pixels of the largest picture, read from a
    // stored PNG: the least of a few tries, so that a busy machine makes it no smaller than it is. Decoding what it
    // should have passed over, or pixels that nothing holds, costs as much at the least; the cases take a fiftieth.
    const std::string largest = Bitmap(4096, 4096).EncodePng();
    auto pixelsCost = std::chrono::duration<double>::max();
    for (int time = 0; time < 3; ++time) {
        const auto start = WorkDone();
        ASSERT_TRUE(Bitmap::Decode(largest));
        pixelsCost = std::min(pixelsCost, WorkDone() - start);
    }

    for (const auto& [name, bytes, decodes] : cases) {
        // The peak is measured from here on.
        std::ofstream("/proc/self/clear_refs") << "5";
        const double before = MegabytesIn("VmRSS:");
        const auto start = WorkDone();
        const std::optional<Bitmap> bitmap = Bitmap::Decode(bytes);
        EXPECT_LT(WorkDone() - start, pixelsCost / 4) << name;
        const double pixels = bitmap ? static_cast<double>(bitmap->pixels.size() * sizeof(Pixel)) / (1 << 20) : 0;
        EXPECT_LT(MegabytesIn("VmHWM:") - before - pixels, 16) << name << ": megabytes";
        EXPECT_EQ(bitmap.has_value(), decodes) << name;
    }
}

TEST(BitmapTest, APngIsReadToItsLastRowHoweverItsRowsAreStoredAndNoFurther) {
    constexpr int kSide = 64;
    const std::string rows = NoiseRows(kSide, kSide);
    // A mebibyte of zeros after the rows, which the decoder never inflates, and in the chunk where they end.
    const std::string tailed = Deflated(rows, 6, 0, 1 << 20);
    const std::string head = PngChunk("IDAT", tailed.substr(0, rows.size() / 2));
    std::string damaged = PngChunk("IDAT", tailed.substr(rows.size() / 2));
    damaged.back() ^= 1;
    const std::string narrow = NoiseRows(1, 100);
    const std::string tall = NoiseRows(3, 3000);
    const std::string single = NoiseRows(1, 1);
    const struct {
        const char* name;
        std::string bytes;
        const std::string* pixels;
    } cases[] = {
        {"in chunks of 7 bytes, its rows ending inside one", PngOf(kSide, kSide, IdatChunks(tailed, 7)), &rows},
        {"with an empty chunk after each", PngOf(kSide, kSide, IdatChunks(tailed, 1000, true)), &rows},
        {"the chunk where its rows end damaged", PngOf(kSide, kSide, head + damaged), nullptr},
        {"with a chunk after its end",
         PngOf(kSide, kSide, IdatChunks(tailed, 1000)) + IdatChunks(Deflated("", 9, 0, 16 << 20), 1 << 20), &rows},
        // As a picture written as it is made comes when its rows are stored, or compressed, one block a row; and as
        // one of a single pixel comes from an encoder that gives every block codes of its own.
        {"stored, flushed after every row", PngOf(1, 100, IdatChunks(Deflated(narrow, 0, 5), 8192)), &narrow},
        {"stored, flushed after every row, 3 x 3000", PngOf(3, 3000, IdatChunks(Deflated(tall, 0, 13), 8192)), &tall},
        {"compressed, flushed after every row", PngOf(3, 3000, IdatChunks(Deflated(tall, 9, 13), 8192)), &tall},
        {"as one block of its own codes", PngOf(1, 1, PngChunk("IDAT", OwnCodesStream(single))), &single},
    };
    for (const auto& [name, bytes, pixels] : cases) {
        const std::optional<Bitmap> bitmap = Bitmap::Decode(bytes);
        EXPECT_EQ(bitmap.has_value(), pixels != nullptr) << name;
        if (!bitmap || pixels == nullptr) continue;
        std::string decoded;
        for (int y = 0; y < bitmap->height; ++y) {
            decoded += '\0';
            decoded.append(reinterpret_cast<const char*>(&bitmap->At(0, y)), bitmap->width * sizeof(Pixel));
        }
        EXPECT_EQ(decoded, *pixels) << name;
    }
}

TEST(BitmapTest, PicturesOfTheLongestSideStillDecode) {
    constexpr int kSide = Bitmap::kMaxSide;
    Bitmap wide(kSide, 2);
    wide.At(kSide - 1, 1) = {1, 2, 3, 4};
    Bitmap high(2, kSide);
    high.At(1, kSide - 1) = {5, 6, 7, 8};
    const struct {
        std::string bytes;
        int width, height;
        Pixel last;
    } cases[] = {
        {FlatJpeg(kSide, 8, {200}), kSide, 8, {200, 200, 200, 255}},
        {FlatJpeg(8, kSide, {30}), 8, kSide, {30, 30, 30, 255}},
        {wide.EncodePng(), kSide, 2, {1, 2, 3, 4}},
        {high.EncodePng(), 2, kSide, {5, 6, 7, 8}},
        {FlatJpeg(4096, 4096, {60}), 4096, 4096, {60, 60, 60, 255}},
        {FlatJpeg(2048, 8192, {90}), 2048, 8192, {90, 90, 90, 255}},
        // In colour at full size, read in several scans.
        {LevelsOnlyJpeg(kSide, 2048, {0x11, 0x11, 0x11}), kSide, 2048, {128, 128, 128, 255}},
        {LevelsOnlyJpeg(kSide, 2048, {0x22, 0x11, 0x11}), kSide, 2048, {128, 128, 128, 255}},
    };
    for (const auto& [bytes, width, height, last] : cases) {
        const std::optional<Bitmap> bitmap = Bitmap::Decode(bytes);
        ASSERT_TRUE(bitmap) << width << " x " << height;
        EXPECT_EQ(bitmap->width, width);
        EXPECT_EQ(bitmap->height, height);
        EXPECT_EQ(bitmap->At(width - 1, height - 1), last) << width << " x " << height;
    }
}

TEST(BitmapTest, AJpegOfFarMoreScansThanAPictureNeedsIsRefused) {
    // Each scan costs a pass over the whole picture, for a few bytes.
    const std::optional<Bitmap> usual = Bitmap::Decode(ProgressiveJpeg(20));
    ASSERT_TRUE(usual);
    EXPECT_EQ(usual->width, 512);
    EXPECT_EQ(usual->At(511, 511), (Pixel{128, 128, 128, 255}));
    EXPECT_FALSE(Bitmap::Decode(ProgressiveJpeg(1000)));

    // A large picture allows fewer, since each of them costs more.
    constexpr int kWidth = 4096;
    constexpr int kHeight = 4096;
    const std::optional<Bitmap> large = Bitmap::Decode(ProgressiveJpeg(12, kWidth, kHeight));
    ASSERT_TRUE(large);
    EXPECT_EQ(large->At(kWidth - 1, kHeight - 1), (Pixel{128, 128, 128, 255}));
    EXPECT_FALSE(Bitmap::Decode(ProgressiveJpeg(80, kWidth, kHeight)));
}

TEST(BitmapTest, AJpegsScansAreWeighedByTheCoefficientsThatTheyVisit) {
    // As encoders progress a picture in colour at full size: the levels at half, the lightness's lowest coefficients
    // and then the rest at a quarter, the colours' at half, and then the bits left of each.
    const std::vector<JpegScan> usual = {
        {{1, 2, 3}, 0, 0, 0, 1}, {{1}, 1, 5, 0, 2},       {{3}, 1, 63, 0, 1}, {{2}, 1, 63, 0, 1}, {{1}, 6, 63, 0, 2},
        {{1}, 1, 63, 2, 1},      {{1, 2, 3}, 0, 0, 1, 0}, {{3}, 1, 63, 1, 0}, {{2}, 1, 63, 1, 0}, {{1}, 1, 63, 1, 0},
    };
    const std::optional<Bitmap> colour = Bitmap::Decode(JpegOfScans(4096, 4096, 3, usual));
    ASSERT_TRUE(colour);
    EXPECT_EQ(colour->At(4095, 4095), (Pixel{128, 128, 128, 255}));

    // Fewer scans, over a third of the samples, but each refinement visits every coefficient of every block to
    // refine those it had, for a few bytes.
    std::vector<JpegScan> refining = {{{1}}};
    for (int again = 0; again < 12; ++again) {
        refining.push_back({{1}, 1, 63, 0, 1});
        refining.push_back({{1}, 1, 63, 1, 0});
    }
    EXPECT_FALSE(Bitmap::Decode(JpegOfScans(4096, 4096, 1, refining)));
}

TEST(BitmapTest, ADamagedJpegIsRefusedAtItsFirstFault) {
    // Each of its scans comes before the levels that it refines. Read to the end, every one of them would cost a pass
    // over the whole picture, and all of them many times what the sound picture of its size costs.
    constexpr int kWidth = Bitmap::kMaxSide;
    constexpr int kHeight = 1024;
    const auto timed = [](const std::string& bytes) {
        const auto start = WorkDone();
        const bool decoded = Bitmap::Decode(bytes).has_value();
        return std::pair(decoded, WorkDone() - start);
    };
    const auto [sound, soundTime] = timed(FlatJpeg(kWidth, kHeight, {128}));
    ASSERT_TRUE(sound);
    const auto [damaged, damagedTime] = timed(ProgressiveJpeg(99, kWidth, kHeight, false));
    EXPECT_FALSE(damaged);
    EXPECT_LT(damagedTime, soundTime / 4);
}

TEST(BitmapTest, AJpegOfSeveralScansMayKeepAsMuchAsTheLargestColourPictureAtFullSize) {
    const Pixel grey{128, 128, 128, 255};
    // Each ink at half, over black at half.
    const Pixel inked{64, 64, 64, 255};
    const struct {
        const char* name;
        std::string bytes;
        std::optional<Pixel> last;
    } cases[] = {
        {"grey", LevelsOnlyJpeg(1024, 1024, {0x11}), grey},
        {"colour, sampled finer in lightness", LevelsOnlyJpeg(1024, 1024, {0x22, 0x11, 0x11}), grey},
        {"colour at full size", LevelsOnlyJpeg(1024, 1024, {0x11, 0x11, 0x11}), grey},
        {"ink at full size", LevelsOnlyJpeg(1024, 1024, {0x11, 0x11, 0x11, 0x11}, AdobeMark(0)), inked},
        {"ink, one small and three at full size", LevelsOnlyJpeg(1024, 1024, {0x11, 0x44, 0x44, 0x44}, AdobeMark(0)),
         inked},
        {"ink at full size, of the most pixels", LevelsOnlyJpeg(4096, 4096, {0x11, 0x11, 0x11, 0x11}, AdobeMark(0)),
         std::nullopt},
    };
    for (const auto& [name, bytes, last] : cases) {
        const std::optional<Bitmap> bitmap = Bitmap::Decode(bytes);
        ASSERT_EQ(bitmap.has_value(), last.has_value()) << name;
        if (bitmap) EXPECT_EQ(bitmap->At(bitmap->width - 1, bitmap->height - 1), *last) << name;
    }
}

TEST(BitmapTest, AJpegInInkIsShownInItsColours) {
    const struct {
        const char* name;
        std::string bytes;
        Pixel pixel;
    } cases[] = {
        {"Adobe's cyan", FlatJpeg(16, 16, {0, 255, 255, 255}, AdobeMark(0)), {0, 255, 255, 255}},
        {"Adobe's half black", FlatJpeg(16, 16, {255, 255, 255, 128}, AdobeMark(0)), {128, 128, 128, 255}},
        {"Adobe's YCCK without ink", FlatJpeg(16, 16, {0, 128, 128, 255}, AdobeMark(2)), {255, 255, 255, 255}},
        {"magenta, not inverted", FlatJpeg(16, 16, {0, 255, 0, 0}), {255, 0, 255, 255}},
    };
    for (const auto& [name, bytes, pixel] : cases) {
        const std::optional<Bitmap> bitmap = Bitmap::Decode(bytes);
        ASSERT_TRUE(bitmap) << name;
        EXPECT_EQ(bitmap->At(0, 0), pixel) << name;
        EXPECT_EQ(bitmap->At(15, 15), pixel) << name;
    }
}

TEST(BitmapTest, PicturesAreDecodedAndEncodedOnSeveralThreadsAtOnce) {
    Bitmap painted(48, 40);
    for (int y = 0; y < painted.height; ++y) {
        for (int x = 0; x < painted.width; ++x) painted.At(x, y) = {std::uint8_t(x * 5), std::uint8_t(y * 6), 77, 200};
    }
    const std::string png = painted.EncodePng();
    const std::vector<std::string> pictures = {
        png,
        FlatJpeg(40, 24, {90}),
        FlatJpeg(24, 40, {0, 255, 255, 255}, AdobeMark(0)),
        FlatJpeg(24, 24, {0, 128, 128, 255}, AdobeMark(2)),
    };
    std::vector<Bitmap> expected;
    for (const std::string& picture : pictures) expected.push_back(Bitmap::Decode(picture).value());

    std::atomic<int> wrong = 0;
    std::vector<std::thread> threads;
    for (int thread = 0; thread < 4; ++thread) {
        threads.emplace_back([&] {
            for (int round = 0; round < 30; ++round) {
                for (std::size_t i = 0; i < pictures.size(); ++i) {
                    const std::optional<Bitmap> bitmap = Bitmap::Decode(pictures[i]);
                    if (!bitmap || bitmap->pixels != expected[i].pixels) ++wrong;
                }
                if (painted.EncodePng() != png) ++wrong;
            }
        });
    }
    for (std::thread& thread : threads) thread.join();
    EXPECT_EQ(wrong, 0);
}

}  // namespace
}  // namespace plexo::test

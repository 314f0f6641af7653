#include <atomic>
#include <bit>
#include <fstream>
#include <thread>

#include "engine/graphics/bitmap.h"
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

/// A baseline JPEG of one sample level for each component, as stored. `before` goes ahead of its tables.
std::string FlatJpeg(int width, int height, const std::vector<int>& levels, const std::string& before = {}) {
    const int components = static_cast<int>(levels.size());
    // The first difference of each component takes a code of four bits, its size; every block then ends at once.
    const std::string tables = Segment(0xC4, Bytes({0x00, 0, 0, 0, 9, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0,  //
                                                    0,    1, 2, 3, 4, 5, 6, 7, 8})) +
                               Segment(0xC4, Bytes({0x10, 1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0x00}));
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
    return kStart + before + kQuantities + Frame(width, height, components) + tables + Scan(components) + bits.Close() +
           kEnd;
}

/// A progressive grey JPEG at 128, of sides that are multiples of 512: its first scan gives every block its level, and
/// each of the others says again that no block has any other coefficient. Without its first scan, each of the others
/// comes before the levels it adds to, which says that the picture is damaged.
std::string ProgressiveJpeg(int scans, int width = 512, int height = 512, bool withLevels = true) {
    const int blocks = width / 8 * (height / 8);
    // Differences take four bits of size, as above; in the later scans a single bit starts a run of 4096 blocks.
    const std::string tables = Segment(0xC4, Bytes({0x00, 0, 0, 0, 9, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0,  //
                                                    0,    1, 2, 3, 4, 5, 6, 7, 8})) +
                               Segment(0xC4, Bytes({0x10, 1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0xC0}));
    std::string frame = Frame(width, height, 1);
    frame[1] = '\xC2';
    std::string jpeg = kStart + kQuantities + frame + tables;
    if (withLevels) {
        Bits levels;
        for (int block = 0; block < blocks; ++block) levels.Add(0, 4);
        jpeg += Segment(0xDA, Bytes({1, 1, 0x00, 0, 0, 0})) + levels.Close();
    }
    for (int scan = 1; scan < scans; ++scan) {
        Bits none;
        for (int run = 0; run < blocks / 4096; ++run) {
            none.Add(0, 1);
            none.Add(0, 12);
        }
        jpeg += Segment(0xDA, Bytes({1, 1, 0x00, 1, 63, 0})) + none.Close();
    }
    return jpeg + kEnd;
}

/// Says how the four components of a picture in ink are stored: 0 as they are, 2 as YCCK, both inverted.
std::string AdobeMark(int transform) {
    return Segment(0xEE, "Adobe" + Bytes({0, 100, 0, 0, 0, 0, transform}));
}

double MegabytesIn(std::string_view field) {
    std::ifstream status("/proc/self/status");
    for (std::string line; std::getline(status, line);) {
        if (line.starts_with(field)) return std::stod(line.substr(field.size() + 1)) / 1024;
    }
    return 0;
}

TEST(BitmapTest, APictureThatClaimsALongerSideIsRefusedBeforeItCostsAnything) {
    // A frame of 16 x 16 hidden in a comment, behind a restart marker whose stray bytes look like a length, and then
    // the frame that counts: 20000 x 20000 in ink.
    const std::string hiddenFrame = Bytes({0xFF, 0xC0, 0x00, 0x11, 0x08, 0x00, 0x10, 0x00, 0x10});
    const std::string lying = kStart + Bytes({0xFF, 0xD0, 0x00, 0x06}) + Segment(0xFE, hiddenFrame) + kQuantities +
                              Frame(20000, 20000, 4) + Scan(4) + kEnd;
    ASSERT_EQ(lying.size(), 128u);
    const std::pair<const char*, std::string> cases[] = {
        {"the hidden frame", lying},
        {"in ink", kStart + kQuantities + Frame(20000, 20000, 4) + Scan(4) + kEnd},
        {"in colour", kStart + kQuantities + Frame(20000, 20000, 3) + Scan(3) + kEnd},
        {"grey, one too wide", FlatJpeg(Bitmap::kMaxSide + 1, 8, {128})},
        {"grey, one too high", FlatJpeg(8, Bitmap::kMaxSide + 1, {128})},
        {"PNG, one too high", Bitmap(1, Bitmap::kMaxSide + 1).EncodePng()},
    };

    // The peak is measured from here on.
    std::ofstream("/proc/self/clear_refs") << "5";
    const double before = MegabytesIn("VmRSS:");
    for (const auto& [name, bytes] : cases) {
        const auto start = std::chrono::steady_clock::now();
        EXPECT_FALSE(Bitmap::Decode(bytes)) << name;
        EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::milliseconds(100)) << name;
    }
    // Less than a picture of 2048 x 2048 would take.
    EXPECT_LT(MegabytesIn("VmHWM:") - before, 16) << "megabytes";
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
    constexpr int kWidth = Bitmap::kMaxSide;
    constexpr int kHeight = Bitmap::kMaxSide / 2;
    const std::optional<Bitmap> large = Bitmap::Decode(ProgressiveJpeg(12, kWidth, kHeight));
    ASSERT_TRUE(large);
    EXPECT_EQ(large->At(kWidth - 1, kHeight - 1), (Pixel{128, 128, 128, 255}));
    EXPECT_FALSE(Bitmap::Decode(ProgressiveJpeg(80, kWidth, kHeight)));
}

TEST(BitmapTest, ADamagedJpegIsRefusedAtItsFirstFault) {
    // Each of its scans comes before the levels that it refines. Read to the end, every one of them would cost a pass
    // over the whole picture, and all of them many times what the sound picture of its size costs.
    constexpr int kWidth = Bitmap::kMaxSide;
    constexpr int kHeight = 1024;
    const auto timed = [](const std::string& bytes) {
        const auto start = std::chrono::steady_clock::now();
        const bool decoded = Bitmap::Decode(bytes).has_value();
        return std::pair(decoded, std::chrono::steady_clock::now() - start);
    };
    const auto [sound, soundTime] = timed(FlatJpeg(kWidth, kHeight, {128}));
    ASSERT_TRUE(sound);
    const auto [damaged, damagedTime] = timed(ProgressiveJpeg(99, kWidth, kHeight, false));
    EXPECT_FALSE(damaged);
    EXPECT_LT(damagedTime, soundTime / 4);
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

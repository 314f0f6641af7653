/*
 * Paints small sprites, draws them on a screen of 100 x 100 and compares pixels of the capture
 * with colours worked out by hand. A sprite goes one way through the drawing tests: a painted
 * Bitmap becomes PNG bytes among the assets, YAML builds nodes that name it, and the window's
 * capture gives a Bitmap to probe. A damaged picture has to give one fault and leave its
 * neighbours drawn. The later tests hand bytes or sprites straight to Sprite, Bitmap and
 * PictureDecoder and check exact pixels, refusals and how long decoded levels are kept.
 */
#include "engine/graphics/image.h"
#include "engine/graphics/picture_decoder.h"
#include "engine/graphics/window.h"
#include "platform/text/encoding.h"
#include "tests/support/engine_test.h"

namespace plexo::test {
namespace {

constexpr Pixel kBlack{0, 0, 0, 255};
constexpr Pixel kWhite{255, 255, 255, 255};
constexpr Pixel kRed{255, 0, 0, 255};
constexpr Pixel kBlue{0, 0, 255, 255};

// Calls paint for each pixel of a square. Row 0 is the top of the drawn picture, so Frame's red
// rows are expected at the top of the screen.
template <class Paint>
Bitmap Painted(int side, Paint paint) {
    Bitmap bitmap(side, side);
    for (int y = 0; y < side; ++y) {
        for (int x = 0; x < side; ++x) bitmap.At(x, y) = paint(x, y);
    }
    return bitmap;
}

/// A screen of 100 x 100 design pixels, one to the pixel.
class PictureTest : public EngineTest {
protected:
    // Both sprites are 40 design pixels, so unscaled and centred they cover 30 to 70. Frame is red
    // along its left and top edges alone, so a flip or a stretched border shows.
    PictureTest() {
        engine->Get<Screen>().SetSize(100, 100);
        AddSprite("Halves", "{size: 40}", Painted(40, [](int x, int) { return x < 20 ? kRed : kBlue; }));
        AddSprite("Frame", "{size: 40, border: [10, 10, 10, 10]}",
                  Painted(40, [](int x, int y) { return x < 10 || y < 10 ? kRed : kBlue; }));
    }

    // Stores PNG bytes, so drawing the sprite goes through decoding too. The size in data need not
    // match the bitmap: Dot has 4 pixels to a side and is drawn as 100.
    void AddSprite(std::string name, std::string_view data, const Bitmap& bitmap) {
        assets->Add("sprite", std::move(name), data, bitmap.EncodePng());
    }

    Bitmap Draw(const std::string& children) {
        Node& canvas =
            Make("{components: [Canvas, {CanvasScaler: {referenceSize: 100}}], children: [" + children + "]}");
        const Bitmap picture = engine->Get<Window>().Capture();
        // The picture is already captured. If the canvas stayed, its images would show in the next
        // picture of a test that calls Draw again.
        canvas.Destroy();
        return picture;
    }
};

// The largest difference of the four channels decides, and 4 is allowed for rounding: against 255,
// a red of 251 is near and 250 is not.
testing::AssertionResult IsNear(Pixel actual, Pixel expected) {
    if (std::max({std::abs(actual.r - expected.r), std::abs(actual.g - expected.g), std::abs(actual.b - expected.b),
                  std::abs(actual.a - expected.a)}) <= 4) {
        return testing::AssertionSuccess();
    }
    return testing::AssertionFailure() << fmt::format("it is {} {} {} {}", actual.r, actual.g, actual.b, actual.a);
}

TEST_F(PictureTest, ImagesAreDrawnAsTheirFieldsSay) {
    struct Probe {
        int x, y;
        Pixel pixel;
    };
    // Size 0 leaves the image its sprite's 40. Frame at 100 keeps its border 10 wide, so 13 is
    // blue; stretched whole, the border would reach 25. In a box of 100 x 20, Contain gives a
    // square from 40 to 60, while Cover scales to 100 x 100 and cuts away the rows outside the
    // box, so red does reach 25.
    const struct {
        const char* size;
        const char* fields;
        // A fill cuts the picture and does not squeeze it: 0.4 of Halves is still red at 38.
        // Turning fills start at the top. Clockwise by 0.125 is 45 degrees, so (60, 10) at 14
        // degrees is white and (90, 40) at 76 is black. Anticlockwise by 0.75 is 270 degrees, so
        // (90, 90) at 225 is white and (90, 10) at 315 is black.
        std::vector<Probe> probes;
    } cases[] = {
        {"0", "sprite: Halves", {{29, 50, kBlack}, {31, 50, kRed}, {68, 50, kBlue}}},
        {"100", "sprite: Halves, flipX: true", {{10, 50, kBlue}, {90, 50, kRed}}},
        {"100", "sprite: Halves, grey: true", {{10, 50, {76, 76, 76, 255}}}},
        {"100", "sprite: Frame", {{8, 50, kRed}, {13, 50, kBlue}, {50, 8, kRed}, {50, 13, kBlue}}},
        {"100", "sprite: Frame, flipY: true", {{50, 8, kBlue}, {50, 92, kRed}}},
        {"[100, 20]", "sprite: Halves, fit: Contain", {{38, 50, kBlack}, {42, 50, kRed}}},
        {"[100, 20]", "sprite: Frame, fit: Cover", {{20, 42, kRed}, {30, 42, kBlue}, {20, 38, kBlack}}},
        {"100", "sprite: Halves, fillAmount: 0.4", {{38, 50, kRed}, {42, 50, kBlack}}},
        {"100", "fill: Top, fillAmount: 0.3", {{50, 28, kWhite}, {50, 32, kBlack}}},
        {"100", "fill: Clockwise, fillAmount: 0.125", {{60, 10, kWhite}, {90, 40, kBlack}, {40, 90, kBlack}}},
        {"100", "fill: Anticlockwise, fillAmount: 0.75", {{10, 10, kWhite}, {90, 90, kWhite}, {90, 10, kBlack}}},
    };
    for (const auto& [size, fields, probes] : cases) {
        const Bitmap picture = Draw(fmt::format("{{size: {}, components: [{{Image: {{{}}}}}]}}", size, fields));
        for (const auto& [x, y, pixel] : probes) {
            EXPECT_TRUE(IsNear(picture.At(x, y), pixel)) << fields << " at " << x << ", " << y;
        }
    }
}

// On the red ground, added blue gives {255, 0, 255}, while blue at half alpha replaces half the
// red and gives {128, 0, 128}. The child of 500 is cut by its parent's mask, which begins at x =
// 40 and y = 80.
TEST_F(PictureTest, BlendsFadesAndMasks) {
    const Bitmap picture = Draw(R"(
      {size: 100, components: [{Image: {color: "#FF0000"}}]},
      {anchor: TopLeft, size: 20, components: [{Image: {color: "#0000FF", additive: true}}]},
      {anchor: TopRight, size: 20, components: [{Image: {color: "#0000FF"}}, {CanvasGroup: {alpha: 0.5}}]},
      {anchor: Bottom, size: 20, components: [RectMask], children: [{size: 500, components: [Image]}]})");
    EXPECT_TRUE(IsNear(picture.At(10, 10), {255, 0, 255, 255}));
    EXPECT_TRUE(IsNear(picture.At(90, 10), {128, 0, 128, 255}));
    EXPECT_EQ(picture.At(40, 80), kWhite);
    EXPECT_EQ(picture.At(39, 80), kRed);
    EXPECT_EQ(picture.At(40, 79), kRed);
}

TEST_F(PictureTest, ScalingLeavesNoDarkFringeAndSkipsNoPixels) {
    AddSprite("Dot", "{size: 100}", Painted(4, [](int x, int y) { return x == 1 && y == 1 ? kWhite : Pixel(); }));
    // A white dot among clear pixels is enlarged 25 times over white. If the colour of the clear
    // pixels leaked into the smoothing, the dot would have a grey rim.
    const Bitmap enlarged = Draw("{size: 100, components: [Image]}, {components: [{Image: {sprite: Dot}}]}");
    EXPECT_TRUE(std::ranges::all_of(enlarged.pixels, [](Pixel pixel) { return IsNear(pixel, kWhite); }));

    // 256 columns go into 23, about 11 to a drawn pixel, and one in four is white. Their average
    // is 255 / 4 = 64; sampling just a few would give uneven bands.
    AddSprite("Lines", "{size: 23}", Painted(256, [](int x, int) { return x % 4 == 0 ? kWhite : kBlack; }));
    AddSprite("Stripes", "{size: 23}", Painted(256, [](int x, int) { return x % 4 == 0 ? kWhite : kBlack; }));
    // Stripes are drawn large first, and so have no smaller copies until they are drawn small.
    Draw("{size: 300, components: [{Image: {sprite: Stripes}}]}");
    for (const char* sprite : {"Lines", "Stripes"}) {
        const Bitmap reduced = Draw(fmt::format("{{components: [{{Image: {{sprite: {}}}}}]}}", sprite));
        // The sprite covers 38.5 to 61.5, so these columns keep clear of its edges, where the
        // black ground mixes in.
        for (int x = 41; x < 60; ++x) EXPECT_TRUE(IsNear(reduced.At(x, 50), {64, 64, 64, 255})) << sprite;
    }
}

TEST_F(PictureTest, LettersHaveTheirGradientOutlineAndShadow) {
    assets->AddFonts();
    const Bitmap picture = Draw(R"({components: [{Text: {text: I, size: 100, gradient: ["#FFFFFF", "#00FF00"],
        outline: {width: 6, color: "#FF0000"}, shadow: {offset: [20, 0], color: "#0000FF"}}}]})");
    // White and green both have green at 255, so it is red that tells how far down the gradient a
    // pixel lies.
    EXPECT_GT(picture.At(50, 17).r, 220);
    EXPECT_LT(picture.At(50, 83).r, 35);
    EXPECT_EQ(picture.At(50, 83).g, 255);
    EXPECT_TRUE(IsNear(picture.At(39, 50), kRed));
    EXPECT_TRUE(IsNear(picture.At(33, 50), kBlack));
    EXPECT_TRUE(IsNear(picture.At(75, 50), kBlue));
}

TEST_F(PictureTest, ParticlesFlyAndFall) {
    Make(R"({components: [Canvas, {CanvasScaler: {referenceSize: 100}}],
             children: [{components: [{ParticleEmitter: {bursts: [{count: 1}], lifetime: 2, angle: 0, speed: 30,
                                                         gravity: 60, size: 6, colors: ["#FF0000"]}}]}]})");
    // In one second the particle goes 30 to the right and falls 60 x 1 x 1 / 2 = 30, to about (80,
    // 80). Its size of 6 covers row 79 and leaves room for the rounding of the steps.
    Run(1);
    const Bitmap picture = engine->Get<Window>().Capture();
    EXPECT_EQ(picture.At(80, 79), kRed);
    EXPECT_EQ(picture.At(50, 50), kBlack);
}

TEST_F(PictureTest, ADamagedSpriteCostsNothingUntilDrawnAndIsReportedOnce) {
    assets->Add("sprite", "Broken", "{size: 10}", "not a picture");
    Make("children: [{components: [{Image: {sprite: Broken}}]}, {size: 99, components: [Image]}]");
    Step(2);
    EXPECT_TRUE(TakeFaults().empty());

    engine->Get<Window>().Open({.offscreen = true});
    // Takes two steps, so that a sprite tried again on each frame would be caught by its second
    // fault.
    Step(2);
    EXPECT_EQ(TakeFaults().size(), 1u);
    EXPECT_EQ(engine->Get<Window>().Capture().At(50, 50), kWhite);
}

TEST(SpriteTest, TakesADownloadedPictureAndRefusesAnythingElse) {
    const Bitmap source = Painted(8, [](int x, int y) { return Pixel{std::uint8_t(x), std::uint8_t(y), 9, 99}; });
    const std::string png = source.EncodePng();
    const Asset<Sprite> sprite = Sprite::FromBytes(png);
    ASSERT_TRUE(sprite);
    EXPECT_EQ(sprite->Size(), (Vec2{8, 8}));
    EXPECT_EQ(Bitmap::Decode(sprite->EncodePng()).value().pixels, source.pixels);

    // The last of these is a well-formed PNG, one pixel wider than kMaxSide, so it is refused for
    // its size. A refusal is an empty result; an exception would fail the test.
    for (const std::string& bytes : {std::string(), std::string("<html>"), png.substr(0, png.size() / 2),
                                     std::string("\xFF\xD8\xFF\xE0"), Bitmap(Bitmap::kMaxSide + 1, 1).EncodePng()}) {
        EXPECT_FALSE(Sprite::FromBytes(bytes));
    }
}

TEST(SpriteTest, TakesPicturesWhoseColoursAreStoredOtherwise) {
    // Each 2 x 1 pixels: RGB that claims a gamma of 1.0, which is drawn as it is stored; and a palette whose second
    // colour is transparent.
    constexpr char kLinear[] =
        "iVBORw0KGgoAAAANSUhEUgAAAAIAAAABCAIAAAB7QOjdAAAABGdBTUEAAYagMeiWXwAAAA9JREFUeJxjcGg4wCUiBwAHawG9B6d2"
        "igAAAABJRU5ErkJggg==";
    constexpr char kPalette[] =
        "iVBORw0KGgoAAAANSUhEUgAAAAIAAAABCAMAAADD/I+4AAAABlBMVEX/AAAA/wDSh+9xAAAAAnRSTlP/AOW3MEoAAAALSURBVHic"
        "Y2BgBAAABAACv3o/SgAAAABJRU5ErkJggg==";
    // 16 bits to a channel, whose second colour is transparent; grey with alpha; and grey of 2 bits, interlaced.
    constexpr char kDeep[] =
        "iVBORw0KGgoAAAANSUhEUgAAAAIAAAABEAIAAAAr0DSeAAAABnRSTlMKChQUHh5vl/WOAAAAFUlEQVR4nGNwcGhoOHCAi0tERE4OABvhA3mf"
        "uYVkAAAAAElFTkSuQmCC";
    constexpr char kGreyAndAlpha[] =
        "iVBORw0KGgoAAAANSUhEUgAAAAIAAAABCAQAAABeK7cBAAAADUlEQVR4nGNIMTrxHwAEugJeaw5xBAAAAABJRU5ErkJggg==";
    constexpr char kInterlacedGrey[] =
        "iVBORw0KGgoAAAANSUhEUgAAAAIAAAABAgAAAAHs/ghhAAAADElEQVR4nGM4wOAAAAKEAQFP4TQPAAAAAElFTkSuQmCC";
    // A clear colour keeps its channels, as {0, 255, 0, 0} shows. Grey goes to red, green and blue
    // alike, and 2 bits are stretched to the full range: 1 of 3 becomes 255 / 3 = 85.
    const std::pair<const char*, std::vector<Pixel>> cases[] = {
        {kLinear, {{64, 128, 192, 255}, {10, 20, 30, 255}}},
        {kPalette, {{255, 0, 0, 255}, {0, 255, 0, 0}}},
        {kDeep, {{64, 128, 192, 255}, {10, 20, 30, 0}}},
        {kGreyAndAlpha, {{100, 100, 100, 50}, {200, 200, 200, 255}}},
        {kInterlacedGrey, {{255, 255, 255, 255}, {85, 85, 85, 255}}},
    };
    for (const auto& [png, pixels] : cases) {
        const std::optional<Bitmap> bitmap = Bitmap::Decode(Base64Decode(png).value());
        ASSERT_TRUE(bitmap) << png;
        EXPECT_EQ(bitmap->pixels, pixels) << png;
    }
}

TEST(SpriteTest, TakesAJpeg) {
    // 8 x 4 pixels of #2080E0.
    constexpr char kJpeg[] =
        "/9j/4AAQSkZJRgABAQAAAQABAAD/2wBDAAMCAgMCAgMDAwMEAwMEBQgFBQQEBQoHBwYIDAoMDAsKCwsNDhIQDQ4RDgsLEBYQERMU"
        "FRUVDA8XGBYUGBIUFRT/2wBDAQMEBAUEBQkFBQkUDQsNFBQUFBQUFBQUFBQUFBQUFBQUFBQUFBQUFBQUFBQUFBQUFBQUFBQUFBQU"
        "FBQUFBQUFBT/wAARCAAEAAgDAREAAhEBAxEB/8QAFAABAAAAAAAAAAAAAAAAAAAABv/EABQQAQAAAAAAAAAAAAAAAAAAAAD/xAAU"
        "AQEAAAAAAAAAAAAAAAAAAAAI/8QAFBEBAAAAAAAAAAAAAAAAAAAAAP/aAAwDAQACEQMRAD8AHlWNT//Z";
    const std::string jpeg = Base64Decode(kJpeg).value();
    const Asset<Sprite> sprite = Sprite::FromBytes(jpeg);
    ASSERT_TRUE(sprite);
    EXPECT_EQ(sprite->Size(), (Vec2{8, 4}));
    // Reads the last pixel of the last row. JPEG is lossy, so the colours may be off by 3, but it
    // has no alpha and must come out opaque.
    const Pixel pixel = sprite->Decode().At(7, 3);
    EXPECT_NEAR(pixel.r, 0x20, 3);
    EXPECT_NEAR(pixel.b, 0xE0, 3);
    EXPECT_EQ(pixel.a, 255);
}

TEST(SpriteTest, RefusesAPictureCutShortAnywhere) {
    // A JPEG whose end is missing decodes, with the rest made up in grey; a PNG may lack its last rows.
    constexpr char kJpeg[] =
        "/9j/4AAQSkZJRgABAQAAAQABAAD/2wBDAAMCAgMCAgMDAwMEAwMEBQgFBQQEBQoHBwYIDAoMDAsKCwsNDhIQDQ4RDgsLEBYQERMU"
        "FRUVDA8XGBYUGBIUFRT/2wBDAQMEBAUEBQkFBQkUDQsNFBQUFBQUFBQUFBQUFBQUFBQUFBQUFBQUFBQUFBQUFBQUFBQUFBQUFBQU"
        "FBQUFBQUFBT/wAARCAAEAAgDAREAAhEBAxEB/8QAFAABAAAAAAAAAAAAAAAAAAAABv/EABQQAQAAAAAAAAAAAAAAAAAAAAD/xAAU"
        "AQEAAAAAAAAAAAAAAAAAAAAI/8QAFBEBAAAAAAAAAAAAAAAAAAAAAP/aAAwDAQACEQMRAD8AHlWNT//Z";
    const Bitmap source = Painted(64, [](int x, int y) { return Pixel{std::uint8_t(x * y), std::uint8_t(y), 9, 255}; });
    for (const std::string& whole : {Base64Decode(kJpeg).value(), source.EncodePng()}) {
        ASSERT_TRUE(Bitmap::Decode(whole));
        // Goes from no bytes to one short of the whole, so even a missing last byte has to be
        // noticed.
        for (std::size_t length = 0; length < whole.size(); ++length) {
            EXPECT_FALSE(Bitmap::Decode(whole.substr(0, length))) << length << " of " << whole.size();
        }
    }
}

TEST_F(PictureTest, AScenesPicturesAreDecodedWhileItWaitsAndADamagedOneIsReportedOnce) {
    assets->Add("sprite", "Broken", "{size: 10}", "not a picture");
    assets->Add(Scene::kKind, "Room", R"({components: [Canvas, {CanvasScaler: {referenceSize: 100}}],
        children: [{size: 100, components: [{Image: {sprite: Halves}}]}, {components: [{Image: {sprite: Broken}}]}]})");
    engine->Get<Window>().Open({.offscreen = true});
    const auto load = engine->Get<Scenes>().Load("Room");
    const auto patience = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    // Steps the engine while the load goes on. The limit of 10 seconds makes a load that does not
    // end fail the assertion below, where it would otherwise hang the run.
    while (!load->IsDone() && std::chrono::steady_clock::now() < patience) {
        Step();
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    ASSERT_TRUE(load->IsDone());
    EXPECT_FALSE(load->Error());
    Step();
    EXPECT_EQ(TakeFaults().size(), 1u);
    const Bitmap picture = engine->Get<Window>().Capture();
    EXPECT_TRUE(IsNear(picture.At(10, 50), kRed));
    EXPECT_TRUE(IsNear(picture.At(90, 50), kBlue));
}

TEST(PictureDecoderTest, GivesWhatTexturesWouldMakeAndLetsGoOfWhatIsNotTakenAfterItsSceneShows) {
    // The colour ends at an odd column, so a copy at half size has to mix columns 6 and 7, and the
    // smaller levels are tested along with the first.
    const auto sprite = [](Pixel pixel) {
        const Bitmap bitmap = Painted(40, [&](int x, int) { return x < 7 ? pixel : kWhite; });
        return std::make_shared<const Sprite>("", bitmap.EncodePng(), Vec2{40, 40});
    };
    const auto red = sprite(kRed);
    const auto blue = sprite(kBlue);
    const auto seen = sprite(kBlack);
    const auto broken = std::make_shared<const Sprite>("Broken", "not a picture", Vec2{10, 10});
    PictureDecoder decoder;
    // Preparing red twice still lets it be taken just once. The damaged sprite is accepted here,
    // and its error comes out of Take.
    for (const auto& each : {red, blue, seen, broken, red}) decoder.Prepare(each);

    const std::optional<std::vector<Bitmap>> levels = decoder.Take(*red);
    ASSERT_TRUE(levels);
    const std::vector<Bitmap> expected = TextureLevels(*red, false);
    ASSERT_EQ(levels->size(), 3u);
    for (std::size_t i = 0; i < expected.size(); ++i) {
        EXPECT_EQ(levels->at(i).width, expected[i].width);
        EXPECT_EQ(levels->at(i).pixels, expected[i].pixels);
    }
    EXPECT_FALSE(decoder.Take(*red));
    EXPECT_THROW(decoder.Take(*broken), ContentError);

    const auto patience = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    while (!decoder.IsIdle() && std::chrono::steady_clock::now() < patience) std::this_thread::yield();
    EXPECT_TRUE(decoder.IsIdle());
    decoder.Shown();
    // An untaken picture outlasts 30 sweeps after Shown, as seen proves, and is gone by the next
    // one, as blue proves.
    for (int sweep = 0; sweep < 30; ++sweep) decoder.Sweep();
    EXPECT_TRUE(decoder.Take(*seen));
    decoder.Sweep();
    EXPECT_FALSE(decoder.Take(*blue));
}

}  // namespace
}  // namespace plexo::test

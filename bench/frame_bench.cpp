// Times the frames of a busy scene against a bare SDL loop that draws the same quads.

#include <fmt/format.h>

#include "bench/probe/draw_probe.h"
#include "bench/report.h"
#include "engine/engine.h"
#include "engine/graphics/image.h"
#include "engine/graphics/window.h"
#include "engine/text/font.h"
#include "engine/text/text.h"
#include "platform/files/files.h"

namespace plexo::bench {
namespace {

using namespace engine;

constexpr int kNodes = 2000;
constexpr int kSprites = 300;
constexpr int kLabels = 100;
constexpr int kPictures = 12;
constexpr int kRounds = 30;
constexpr int kFramesPerRound = 60;
constexpr double kFrameSeconds = 1.0 / 60;

constexpr std::string_view kAnimatedSprite = R"({"components": ["Image",
    {"Animator": {"clip": {"loop": 1.5, "turn": [0, 360], "zoom": [1, 1.3, 1], "alpha": [1, 0.6, 1]}}}]})";
constexpr std::string_view kLabel = R"({"size": [180, 50], "components": [{"Text": {"size": 32}}]})";

Template MakeTemplate(std::string_view json) {
    return Template(AssetEntry{.name = "Bench", .data = Json::Parse(json)});
}

Asset<Sprite> MakeBall(int number) {
    constexpr int kSide = 96;
    constexpr double kRadius = kSide / 2.0;
    Bitmap ball(kSide, kSide);
    for (int y = 0; y < kSide; ++y) {
        for (int x = 0; x < kSide; ++x) {
            // Pixel (48, 48) is the centre and the radius is trimmed to 47, so row 48 is filled
            // from x = 2 to x = 94 and the disc stays clear of the bitmap's edge.
            const bool inside = std::hypot(x - kRadius, y - kRadius) < kRadius - 1;
            // Red tells the pictures apart. With 12 pictures it peaks at 20 * 11 = 220; a number
            // above 12 would wrap past 255.
            if (inside) ball.At(x, y) = {static_cast<std::uint8_t>(20 * number), 120, 220, 255};
        }
    }
    return Sprite::FromBitmap(ball);
}

/// Fills the screen, and returns the labels.
std::vector<Handle<Text>> BuildScene(Engine& engine) {
    Container& container = engine.Get<Scenes>().Project().GetContainer();
    Node& canvas = Instantiate(container, MakeTemplate(R"({"components": ["Camera", "Canvas"]})"));
    Random& random = engine.Get<Random>();
    // Each graphic hangs from a chain of plain nodes, as it would in a template.
    const auto place = [&](std::string_view json) -> Node& {
        Node* parent = &canvas;
        // 2000 / 400 gives 5 levels for each graphic: four holders here, and the graphic's own
        // node below them. The quotient has to stay at 2 or more, or parent is still the canvas
        // and the next line moves that instead.
        for (int depth = 1; depth < kNodes / (kSprites + kLabels); ++depth) parent = &parent->CreateChild("Holder");
        parent->SetPosition({random.Range(-900.0f, 900.0f), random.Range(-500.0f, 500.0f)});
        return Instantiate(container, MakeTemplate(json), parent);
    };

    std::vector<Asset<Sprite>> balls;
    for (int i = 0; i < kPictures; ++i) balls.push_back(MakeBall(i));
    for (int i = 0; i < kSprites; ++i) place(kAnimatedSprite).GetComponent<Image>()->SetSprite(balls[i % kPictures]);

    const auto font =
        std::make_shared<const Font>(AssetEntry{.bytes = ReadFile("/usr/share/fonts/truetype/lato/Lato-Bold.ttf")});
    std::vector<Handle<Text>> labels;
    for (int i = 0; i < kLabels; ++i) labels.emplace_back(place(kLabel).GetComponent<Text>())->SetFont(font);
    return labels;
}

class Timings {
public:
    void Add(Stopwatch::duration time) { _times.push_back(std::chrono::duration<double, std::milli>(time).count()); }

    // Sorts the samples in place and picks by index: of 1800, 99 picks index 1782 and 50 picks
    // 900. The percent must stay below 100 and there must be a sample, or at() throws.
    double Percentile(std::size_t percent) {
        std::ranges::sort(_times);
        return _times.at(_times.size() * percent / 100);
    }

private:
    std::vector<double> _times;
};

void Run() {
    Engine engine({});
    engine.Start();
    engine.Get<Window>().Open({.offscreen = true});
    const std::vector<Handle<Text>> labels = BuildScene(engine);
    // The counter lives in the lambda and runs on across frames, so each label's number rises by
    // 100 * 7 = 700 a frame and no label keeps its text from the frame before.
    auto step = [&, credits = 1'000'000]() mutable {
        for (const Handle<Text>& label : labels) label->SetText(std::to_string(credits += 7));
        engine.Step(kFrameSeconds);
    };
    // One round goes untimed, which keeps the one-off costs of the first frames out of the
    // figures.
    for (int frame = 0; frame < kFramesPerRound; ++frame) step();

    // Turn about, so that whatever else the machine is doing weighs on both alike.
    Timings submission, whole, bare;
    Recording recording;
    for (int frame = 0; frame < kRounds * kFramesPerRound; ++frame) {
        // The recorded frame is an extra, untimed step, since copying its batches would count
        // against the engine. Frame 0 takes this branch, so a recording exists before the first
        // bare draw, and the whole round replays it.
        if (frame % kFramesPerRound == 0) {
            RecordNextFrame();
            step();
        }
        const Stopwatch::time_point start = Stopwatch::now();
        step();
        const Stopwatch::time_point shown = Stopwatch::now();
        recording = DrawRecordedFrame();
        bare.Add(Stopwatch::now() - shown);
        // The bare draw in between leaves this stamp alone, as it presents without passing through
        // the wrapper that sets it.
        submission.Add(SubmittedAt() - start);
        whole.Add(shown - start);
    }

    fmt::print("{} nodes, {} animated sprites, {} changing labels: {} quads in {} batches\n", kNodes, kSprites, kLabels,
               recording.quads, recording.batches);
    Report("Update and draw submission, 99th percentile", submission.Percentile(99), "ms", 2);
    Report(fmt::format("Whole frame over a bare SDL loop's {:.2f} ms, median", bare.Percentile(50)),
           whole.Percentile(50) / bare.Percentile(50), "x", 1.5);
}

}  // namespace
}  // namespace plexo::bench

int main() {
    plexo::bench::Run();
    return plexo::bench::missedAGoal ? 1 : 0;
}

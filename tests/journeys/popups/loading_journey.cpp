#include "engine/graphics/stage.h"
#include "tests/journeys/journey.h"

namespace plexo::test {
namespace {

struct LoadingJourney : Journey {
    /// How far above the bottom of the view the loader's track lies, in world units.
    float TrackGap(int width, int height) {
        Options().width = width;
        Options().height = height;
        Until("Tip");
        return Find("Progress/Track").WorldPosition().y - Get<Stage>().View().min.y;
    }
};

TEST_F(LoadingJourney, TheBarKeepsToTheBottomOfAnyScreen) {
    const float wide = TrackGap(1280, 720);
    EXPECT_NEAR(wide, 0.48, 0.01);
    for (const auto [width, height] : {std::pair{1024, 768}, {1280, 800}, {1440, 960}, {1560, 720}}) {
        Quit();
        EXPECT_NEAR(TrackGap(width, height), wide, 0.01) << width << "x" << height;
    }
}

}  // namespace
}  // namespace plexo::test

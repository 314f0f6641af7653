/*
 * Watches the loader during start-up: where its progress track stands on screens of several
 * shapes, how often its tip changes, and that a configuration without tip options does not stop
 * the way to the lobby. Each test sets its options before its first wait.
 */
#include "engine/core/clock.h"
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

TEST_F(LoadingJourney, TheTipsChangeAsOftenAsTheirConfigurationSays) {
    Options().configurations["RandomTextsConfiguration"] =
        Json::Parse(R"({"timeOptions": {"0": {"minTimeToSwapTexts": 1, "maxTimeToSwapTexts": 1}}})");
    // Start-up waits behind the loader until the login is sent again.
    Control("fail login times 1 delay 12");
    Until([&] { return Sees("Tip") && !TextOf("Tip").empty(); }, "the first tip");
    std::string shown = TextOf("Tip");

    // Ninety steps of 0.1 s sample nine seconds, less than the login's delay of 12 s. If the
    // loader goes earlier, the loop stops, and the count below decides whether enough was seen.
    std::vector<double> changes;
    for (int tenth = 0; tenth < 90; ++tenth) {
        Wait(0.1);
        if (!Sees("Tip")) break;
        if (const std::string tip = TextOf("Tip"); tip != shown) {
            shown = tip;
            changes.push_back(Get<Clock>().Time());
        }
    }
    ASSERT_GE(changes.size(), 3u);
    // A change is noticed up to about 0.1 s late, so a true gap of 1 s may measure 0.9 to 1.1,
    // within the tolerance of 0.15.
    for (std::size_t i = 1; i < changes.size(); ++i) EXPECT_NEAR(changes[i] - changes[i - 1], 1, 0.15) << i;
}

TEST_F(LoadingJourney, ALoaderWhoseTipsTheConfigurationLacksShowsNoneAndStartUpGoesOn) {
    Options().configurations["RandomTextsConfiguration"] = Json::Parse(R"({"timeOptions": []})");
    ReachLobby();
    EXPECT_THAT(TakeFaults(), testing::Contains(testing::HasSubstr("Can't find any time option")));
}

}  // namespace
}  // namespace plexo::test

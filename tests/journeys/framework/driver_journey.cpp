// The driver's own promise: with the work given to Background awaited, a run repeats exactly, however busy the machine.
#include <thread>

#include "engine/core/background.h"
#include "engine/core/clock.h"
#include "tests/journeys/journey.h"

namespace plexo::test {
namespace {

/// Notes the frame in which slow work given to Background is answered.
Routine AwaitSlowWork(Background* background, const Clock* clock, std::shared_ptr<std::int64_t> answeredIn) {
    co_await background->Run<int>([] {
        // As a file read on a busy disk, or on a machine whose cores are all taken.
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
        return 0;
    });
    *answeredIn = clock->Frame();
}

// Going to the background is one long frame. Work given in the frame before it is answered in it, as in any other
// frame, and not in the one after when the work happens to take longer than the game does to get there.
TEST_F(Journey, WorkGivenJustBeforeTheGameGoesToTheBackgroundIsAnsweredInTheLongFrame) {
    ReachLobby();
    const Object owner;
    const auto answeredIn = std::make_shared<std::int64_t>(-1);
    Get<Routines>().Start(&owner, AwaitSlowWork(&Get<Background>(), &Get<Clock>(), answeredIn));
    const std::int64_t before = Get<Clock>().Frame();
    SendToBackground(10);
    EXPECT_EQ(*answeredIn, before + 1);
}

// A room is in a package that only start-up opens: the driver says so, rather than starting on a black screen.
TEST_F(Journey, AFirstSceneThatNeedsTheStartUpIsRefusedWithTheScenesThatCanStart) {
    Options().firstScene = "Quorrin";
    try {
        GetGame();
        ADD_FAILURE() << "the game started";
    } catch (const play::OptionError& error) {
        // The option's, not that of the command that started the game.
        EXPECT_EQ(error.option, "--scene");
        // A sentence of its own, which the line that tells of --help follows.
        EXPECT_THAT(error.what(), testing::AllOf(testing::HasSubstr("Quorrin"), testing::HasSubstr("KitGallery"),
                                                 testing::HasSubstr("Splash"), testing::EndsWith(".")));
    }
    Options().firstScene = "KitGallery";
    Until("Collect");
}

// As a window's edge is dragged: to any size from the least that a window may be, written as the help says.
TEST_F(Journey, AResizeTakesTheSizeAsWrittenAndNoLessThanAWindowMayBe) {
    for (const char* line : {"resize 479x600", "resize 600x269", "resize 1024", "resize 1024x", "resize x768",
                             "resize 1024x768x2", "resize -1024x768", "resize 9000x768"}) {
        EXPECT_THROW(Execute(line), play::PlayError) << line;
    }
    Execute("resize 480x270");
    EXPECT_EQ(GetGame().GetEngine().Get<Screen>().Size(), Vec2(480, 270));
}

}  // namespace
}  // namespace plexo::test

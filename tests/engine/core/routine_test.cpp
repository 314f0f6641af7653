#include <gmock/gmock.h>

#include "tests/support/engine_test.h"

namespace plexo::test {
namespace {

using testing::ElementsAre;

struct RoutineTest : EngineTest {
    void Mark() { frames.push_back(clock.Frame()); }

    Routine EveryWait() {
        Mark();
        co_await Wait::EndOfFrame();
        Mark();
        co_await Wait::EndOfFrame();
        Mark();
        co_await After(Wait::NextFrame());
        co_await After(Wait::Seconds(1));
        co_await Wait::Until([this] { return clock.Frame() >= 70; });
        Mark();
        co_await Wait::For(RoutineHandle());
        Mark();
    }

    Routine After(Wait wait) {
        co_await wait;
        Mark();
    }

    Routine StopSelf() {
        co_await Wait::NextFrame();
        handle.Stop();
        Mark();
    }

    Routine Throw() {
        co_await Wait::NextFrame();
        throw std::runtime_error("broken");
    }

    Routine ThenMark(Routine inner) {
        co_await inner;
        Mark();
    }

    Clock& clock = engine->Get<Clock>();
    Routines& routines = engine->Get<Routines>();
    RoutineHandle handle;
    std::vector<std::int64_t> frames;
};

TEST_F(RoutineTest, EachWaitEndsInItsFrame) {
    handle = routines.Start(this, EveryWait());
    Step(80);
    EXPECT_THAT(frames, ElementsAre(0, 1, 2, 3, 63, 70, 70));
    EXPECT_FALSE(handle.IsRunning());
}

TEST_F(RoutineTest, APauseHoldsGameTimeButNotRealTime) {
    clock.SetTimeScale(0);
    routines.Start(this, After(Wait::Seconds(0.5)));
    routines.Start(this, After(Wait::RealSeconds(0.5)));
    Step(60);
    clock.SetTimeScale(1);
    Step(60);
    EXPECT_THAT(frames, ElementsAre(30, 90));
}

TEST_F(RoutineTest, EndsWhenStoppedFromInsideOrWithItsOwner) {
    handle = routines.Start(this, ThenMark(StopSelf()));
    auto owner = std::make_unique<Object>();
    routines.Start(owner.get(), After(Wait::NextFrame()));
    owner.reset();
    Step(3);
    EXPECT_THAT(frames, ElementsAre(1));
}

TEST_F(RoutineTest, AnExceptionEndsOnlyItsRoutine) {
    routines.Start(this, ThenMark(Throw()));
    routines.Start(this, After(Wait::NextFrame()));
    Step(3);
    EXPECT_THAT(frames, ElementsAre(1));
    EXPECT_THAT(TakeFaults(), ElementsAre("runtime_error: broken"));
}

}  // namespace
}  // namespace plexo::test

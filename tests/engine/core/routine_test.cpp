/*
 * Tests when coroutine routines resume, what ends them and how they take results from background
 * threads. The fixture's routines call Mark to record the current frame, so a test starts some of
 * them, steps the engine and compares the list of frames. A routine that is stopped or loses its
 * owner simply leaves no further mark. Work run in the background reports through `threads` and
 * `caught`, which are written on the routine's side.
 */
#include <gmock/gmock.h>

#include <future>
#include <thread>

#include "tests/support/engine_test.h"

namespace plexo::test {
namespace {

using testing::ElementsAre;

struct RoutineTest : EngineTest {
    // Tests here step frames while work is blocked on `release`, so stepping must not wait for
    // background work to finish.
    RoutineTest() { awaitBackground = false; }

    void Mark() { frames.push_back(clock.Frame()); }

    Routine EveryWait() {
        Mark();
        // Ends in the frame being stepped, so the marks read 0 before any step, then 1 and 2.
        co_await Wait::EndOfFrame();
        Mark();
        co_await Wait::EndOfFrame();
        Mark();
        co_await After(Wait::NextFrame());
        co_await After(Wait::Seconds(1));
        co_await Wait::Until([this] { return clock.Frame() >= 70; });
        Mark();
        // An empty handle counts as finished, so this wait ends in the same frame and 70 is marked
        // twice.
        co_await Wait::For(RoutineHandle());
        Mark();
    }

    Routine After(Wait wait) {
        co_await wait;
        Mark();
    }

    Routine StopSelf() {
        co_await Wait::NextFrame();
        // `handle` is the outer routine, which is waiting on this one. Stopping takes hold at the
        // next suspension: the Mark below still runs, the outer one doesn't.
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

    /// Work held until `release` is set, which tells the thread that it ran on.
    Routine OnAnotherThread() {
        threads.push_back(
            co_await engine->Get<Background>().Run<std::thread::id>([gate = release.get_future().share()] {
                gate.wait();
                return std::this_thread::get_id();
            }));
        // Runs after the wait, so it records the thread that resumes the routine, not the one that
        // did the work.
        threads.push_back(std::this_thread::get_id());
        Mark();
    }

    Routine ThrowOnAnotherThread() {
        try {
            co_await engine->Get<Background>().Run<void>([] { throw std::runtime_error("disk full"); });
        } catch (const std::runtime_error& error) {
            caught = error.what();
        }
        const int answer = co_await engine->Get<Background>().Run<int>([] { return 42; });
        caught += fmt::format(", then {}", answer);
        // Not caught here, so it ends the routine and turns up among the faults.
        co_await engine->Get<Background>().Run<void>([] { throw std::runtime_error("unheard of"); });
    }

    Routine Later() {
        co_await engine->Get<Background>().Run<void>([] {});
        caught = "later";
    }

    Clock& clock = engine->Get<Clock>();
    Routines& routines = engine->Get<Routines>();
    std::promise<void> release;
    std::vector<std::thread::id> threads;
    std::string caught;
    RoutineHandle handle;
    std::vector<std::int64_t> frames;
};

TEST_F(RoutineTest, EachWaitEndsInItsFrame) {
    handle = routines.Start(this, EveryWait());
    Step(80);
    // 0 comes from Start itself, which runs up to the first wait. One second from frame 3 ends at
    // 63, and the condition holds at 70.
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
    // Half a second is 30 frames. The real wait ends at 30; the game wait begins to count only
    // after frame 60 and ends at 90.
    EXPECT_THAT(frames, ElementsAre(30, 90));
}

TEST_F(RoutineTest, EndsWhenStoppedFromInsideOrWithItsOwner) {
    handle = routines.Start(this, ThenMark(StopSelf()));
    auto owner = std::make_unique<Object>();
    routines.Start(owner.get(), After(Wait::NextFrame()));
    owner.reset();
    Step(3);
    // The one mark is from StopSelf, after it stopped its caller. The routine whose owner went
    // before the step adds none.
    EXPECT_THAT(frames, ElementsAre(1));
}

TEST_F(RoutineTest, AnExceptionEndsOnlyItsRoutine) {
    routines.Start(this, ThenMark(Throw()));
    routines.Start(this, After(Wait::NextFrame()));
    Step(3);
    // The exception passes through ThenMark and ends it before its mark; the other routine still
    // resumes.
    EXPECT_THAT(frames, ElementsAre(1));
    EXPECT_THAT(TakeFaults(), ElementsAre("runtime_error: broken"));
}

TEST_F(RoutineTest, WorkInTheBackgroundHandsItsResultBackInALaterFrame) {
    routines.Start(this, OnAnotherThread());
    Step(10);
    EXPECT_THAT(frames, ElementsAre()) << "the routine waits for the work";
    release.set_value();
    RunUntil([&] { return !frames.empty(); });
    ASSERT_EQ(threads.size(), 2);
    EXPECT_NE(threads[0], std::this_thread::get_id());
    EXPECT_EQ(threads[1], std::this_thread::get_id());
    // Ten frames went by before the release, so the result can only arrive in a later one.
    EXPECT_GT(frames[0], 10);
}

TEST_F(RoutineTest, WhatWorkInTheBackgroundThrowsIsThrownInItsRoutine) {
    routines.Start(this, ThrowOnAnotherThread());
    RunUntil([&] { return !caught.empty(); });
    // Waits by condition, since the number of frames that the work takes isn't fixed.
    RunUntil([&] { return caught.ends_with("42"); });
    EXPECT_EQ(caught, "disk full, then 42");
    std::vector<std::string> faults;
    RunUntil([&] {
        // Gathers what each poll returns, so the fault that ends the loop is still there for the
        // check below.
        std::ranges::move(TakeFaults(), std::back_inserter(faults));
        return !faults.empty();
    });
    EXPECT_THAT(faults, ElementsAre("runtime_error: unheard of"));
}

TEST_F(RoutineTest, ARoutineThatEndsWhileItsWorkRunsNeverHearsOfIt) {
    auto owner = std::make_unique<Object>();
    routines.Start(owner.get(), OnAnotherThread());
    Step();
    // The work is already under way and still finishes after the release; only its way back to the
    // routine is cut.
    owner.reset();
    release.set_value();
    // Work is handed back in order, so this comes after the other.
    routines.Start(this, Later());
    RunUntil([&] { return caught == "later"; });
    Step(2);
    EXPECT_THAT(threads, ElementsAre());
    EXPECT_THAT(frames, ElementsAre());
}

}  // namespace
}  // namespace plexo::test

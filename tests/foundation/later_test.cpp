/*
 * Checks work that happens later: countdowns, callouts, queued work, stored signals and managed
 * routines. Apart from the plain formatting of times, the tests start something, move time on with
 * Step for frames or Run for seconds, and then look at counters, texts or nodes.
 */
#include <thread>

#include "engine/graphics/image.h"
#include "engine/text/text.h"
#include "foundation/count_down_popup.h"
#include "foundation/main_thread_dispatcher.h"
#include "foundation/show_remaining_time.h"
#include "foundation/signal_container.h"
#include "tests/foundation/foundation_fixture.h"

namespace plexo::test {
namespace {

using Mode = ShowRemainingTime::Mode;

class CountdownTest : public FoundationTest {
protected:
    CountdownTest() {
        countdown->OnEndedHandler.Add(this, [this] { ++ends; });
        countdown->OnAlertHandler.Add(this, [this] { ++alerts; });
    }

    void Count(double seconds) {
        const double end = Get<Clock>().RealTime() + seconds;
        // The alert is due one second before the end, and 4 seconds make a full bar whatever is
        // counted.
        countdown->Configure(text, end, end - 1, Mode::MinutesAndSeconds, bar, 4);
    }

    const Handle<Text> text = Build("{name: Time, components: [Text]}").GetComponent<Text>();
    const Handle<Image> bar = Build("{name: Bar, components: [Image]}").GetComponent<Image>();
    const std::shared_ptr<ShowRemainingTimeWithBar> countdown = scope.Create<ShowRemainingTimeWithBar>();
    int ends = 0;
    int alerts = 0;
};

TEST_F(CountdownTest, WritesEachModeAndNeverAMinusSign) {
    EXPECT_EQ(ShowRemainingTime::FormatTime(3725.9, Mode::HoursMinutesAndSeconds), "01:02:05");
    EXPECT_EQ(ShowRemainingTime::FormatTime(3725, Mode::HoursAndMinutes), "01:02");
    EXPECT_EQ(ShowRemainingTime::FormatTime(3725, Mode::MinutesAndSeconds), "02:05");
    EXPECT_EQ(ShowRemainingTime::FormatTime(-75, Mode::MinutesAndSeconds), "00:00");
    // Held at INT32_MAX seconds, which is 596523 hours and 14 minutes.
    EXPECT_EQ(ShowRemainingTime::FormatTime(1e18, Mode::HoursAndMinutes), "596523:14");
}

TEST_F(CountdownTest, RunsWhilePausedAndEndsOnceThoughConfiguredTwice) {
    Get<Clock>().SetTimeScale(0);
    Count(1);
    // Replaces the first count, whose end would have fallen within the 1.5 seconds run next. After
    // those, 2.5 seconds are left: written as 00:02, and 2.5 / 4 fills the bar to 0.625.
    Count(4);
    Run(1.5);
    EXPECT_EQ(text->GetText(), "00:02");
    EXPECT_NEAR(bar->FillAmount(), 0.625, 0.01);
    Run(2);
    EXPECT_EQ(alerts, 1);
    EXPECT_EQ(ends, 0);
    Run(5);
    EXPECT_EQ(alerts, 1);
    EXPECT_EQ(ends, 1);
    EXPECT_EQ(bar->FillAmount(), 0);
}

TEST_F(CountdownTest, ItsEndListenerMayStartItAgain) {
    // Restarts from inside its own end, so ends fall at about 2 and 4 seconds of the 5 run, and
    // Stop is needed to break the chain.
    countdown->OnEndedHandler.Add(this, [this] { Count(2); });
    Count(2);
    Run(5);
    countdown->Stop();
    Run(5);
    EXPECT_EQ(ends, 2);
}

using LaterTest = FoundationTest;

TEST_F(LaterTest, ASecondCalloutEndsTheFirst) {
    Node& first = Build("{name: First, active: false, components: [Image]}");
    Node& second = Build("{name: Second, active: false, components: [Image]}");
    const Handle<Image> button = Build("{name: Button, components: [Image]}").GetComponent<Image>();
    auto& helper = Get<CountDownPopupDisplayHelperView>();

    helper.DisplayCountDownPopup(first, button, 1);
    Step();
    EXPECT_TRUE(first.IsActiveSelf());
    helper.DisplayCountDownPopup(second, button, 3);
    // This goes past the first callout's single second. The button is shared, so the replaced
    // callout must not enable it when its time would have been up.
    Run(2);
    EXPECT_FALSE(first.IsActiveSelf());
    EXPECT_TRUE(second.IsActiveSelf());
    EXPECT_FALSE(button->IsEnabled());
    Run(2);
    EXPECT_FALSE(second.IsActiveSelf());
    EXPECT_TRUE(button->IsEnabled());
}

TEST_F(LaterTest, WorkFromAnotherThreadRunsInOrderAndNeverAfterARestart) {
    const std::shared_ptr<MainThreadQueue> queue = Get<MainThreadDispatcher>().Instance();
    std::string ran;
    // Joined before Step, so the order is settled and ran is touched by one thread at a time. Work
    // queued from running work goes to the back and still runs in the same Step.
    std::thread([&] {
        queue->Enqueue([&] {
            queue->Enqueue([&] { ran += "nested "; });
            ran += "first ";
        });
        queue->Enqueue([&] { ran += "second "; });
    }).join();
    Step();
    EXPECT_EQ(ran, "first second nested ");

    queue->Enqueue([] { throw std::runtime_error("bad reward"); });
    queue->Enqueue([&] { ran = "next frame"; });
    Step();
    EXPECT_EQ(TakeFaults().size(), 1u);
    Step();

    // Disposing of the scope drops what is already waiting as well as what is queued afterwards.
    // The queue object itself lives on through the shared pointer held here.
    queue->Enqueue([&] { scope.Dispose(); });
    queue->Enqueue([&] { ran = "left over"; });
    Step();
    queue->Enqueue([&] { ran = "too late"; });
    Step();
    EXPECT_EQ(ran, "next frame");
}

struct PrizeSignal : Signal<Long, std::string> {};

TEST_F(LaterTest, ASignalContainerFiresItsPayloadUntilTheSignalIsGone) {
    scope.Declare<PrizeSignal>();
    std::string heard;
    Get<PrizeSignal>().Add(this, [&](Long amount, const std::string& unit) { heard += std::to_string(amount) + unit; });

    const SignalContainer prize(Handle(Get<PrizeSignal>()), 5, "c");
    prize.Fire();
    prize.Fire();
    scope.Dispose();
    Step();
    prize.Fire();
    EXPECT_EQ(heard, "5c5c");
}

TEST_F(LaterTest, ManagedRoutinesBeginAtTheFramesEndAndAllButTheUnstoppableCanBeStopped) {
    const auto count = [](int* steps) -> Routine {
        for (;; ++*steps) co_await Wait::NextFrame();
    };
    int managed = 0;
    int unstoppable = 0;
    Get<ICoroutineManager>().StartCoroutine(this, count(&managed));
    Get<ICoroutineManager>().StartCoroutineUnstoppable(this, count(&unstoppable));
    Step(3);
    // Starting at the frame's end puts managed one behind. Once stopped it stands still while the
    // other gains three more, hence the 4 below.
    EXPECT_EQ(managed, unstoppable - 1);
    Get<ICoroutineManager>().StopAllCoroutines();
    Step(3);
    EXPECT_EQ(managed, unstoppable - 4);
}

}  // namespace
}  // namespace plexo::test

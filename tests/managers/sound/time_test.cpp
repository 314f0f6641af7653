/*
 * Checks routines, delayed tasks and room pauses frame by frame. A task carries a signal and a
 * text, and the listener added by the fixture notes the text when the task fires, so the order of
 * the notes is the order of firing.
 */
#include "managers/routines/coroutine_manager.h"
#include "managers/scenes/pause_manager.h"
#include "managers/scenes/task_manager.h"
#include "tests/managers/sound/sound_fixture.h"

namespace plexo::test {
namespace {

using testing::ElementsAre;

struct NoteAction : Signal<std::string> {};

class TimeTest : public SoundFixture {
protected:
    TimeTest() {
        note.Add(this, [this](const std::string& text) { notes.push_back(text); });
    }

    SignalContainer Task(std::string text) { return SignalContainer(Handle<NoteAction>(note), std::move(text)); }

    // The text is taken by value because the routine goes on after the caller's argument is gone.
    Routine Twice(std::string text) {
        notes.push_back(text);
        co_await Wait::Seconds(1);
        notes.push_back(text);
    }

    NoteAction note;
    ITaskManager& tasks = Project().Resolve<ITaskManager>();
};

TEST_F(TimeTest, RoutinesBeginAtTheFramesEndAndStopTogether) {
    auto& coroutines = Project().Resolve<ICoroutineManager>();
    coroutines.StartCoroutine(this, Twice("registered"));
    coroutines.StartCoroutine(this, Twice("stopped")).Stop();
    coroutines.StartCoroutineUnstoppable(this, Twice("unstoppable"));
    // The unstoppable routine has begun within the call, the registered one not yet.
    EXPECT_THAT(Notes(), ElementsAre("unstoppable"));
    Step();
    coroutines.StopAllCoroutines();
    Run(2);
    EXPECT_THAT(Notes(), ElementsAre("registered", "unstoppable"));
}

TEST_F(TimeTest, DueTasksFireOneAFrameWhateverTheirHandlersDo) {
    const auto first = tasks.EnqueueTask(Task("a"), 0.002);
    tasks.EnqueueTask(Task("b"), 0.002);
    const auto cancelled = tasks.EnqueueTask(Task("never"), 0.003);
    note.Add(this, [&](const std::string& text) {
        if (text != "a") return;
        // A task that is already firing can no longer be cancelled, but one still waiting can.
        EXPECT_FALSE(tasks.CancelTask(first));
        EXPECT_TRUE(tasks.CancelTask(cancelled));
        // Due before "b", so it overtakes it although it was added later.
        tasks.EnqueueTask(Task("earlier"), 0.001);
        // The fault is recorded once and does not keep the remaining tasks from firing.
        throw std::runtime_error("fault");
    });
    Step(2);
    EXPECT_THAT(Notes(), ElementsAre("a", "earlier"));
    Step(5);
    EXPECT_THAT(Notes(), ElementsAre("b"));
    EXPECT_EQ(TakeFaults().size(), 1u);
}

TEST_F(TimeTest, AWaitingTaskGetsAFrameOfItsOwn) {
    Step();
    // The first fires at once and the others wait for a frame each; a task passed with false does
    // not queue behind them.
    for (const char* text : {"a", "b", "c"}) tasks.ExecuteTaskInmediately(Task(text), true);
    tasks.ExecuteTaskInmediately(Task("now"), false);
    EXPECT_THAT(Notes(), ElementsAre("a", "now"));
    Step();
    EXPECT_THAT(Notes(), ElementsAre("b"));
    Step();
    EXPECT_THAT(Notes(), ElementsAre("c"));
}

TEST_F(TimeTest, ARoomStaysPausedUntilEveryAgentResumes) {
    auto& pause = Project().Resolve<PauseGameAction>();
    auto& resume = Project().Resolve<ResumeGameAction>();
    pause.Fire(PauseAgent::PINORA);
    EXPECT_EQ(engine->Get<Clock>().TimeScale(), 1) << "outside a room";

    Container& room = NewContainer();
    BindPauseControllers(room);
    room.Start();
    Play("fx");
    Play("count", SoundType::UnPausable);
    tasks.EnqueueTask(Task("task"), 0.5);
    // WINDOW pauses twice but resumes once below, so agents are not counted by calls. SETTINGS
    // never paused, and its resume changes nothing.
    for (const auto agent : {PauseAgent::WINDOW, PauseAgent::WINDOW, PauseAgent::HELP}) pause.Fire(agent);
    resume.Fire(PauseAgent::SETTINGS);
    resume.Fire(PauseAgent::WINDOW);
    // Longer than the sounds and the task need, yet only the unpausable sound ends.
    Run(3);
    EXPECT_THAT(Notes(), ElementsAre("count"));
    resume.Fire(PauseAgent::HELP);
    // The task had 0.5 seconds to go and the sound a whole one, hence their order.
    Run(1.1);
    EXPECT_THAT(Notes(), ElementsAre("task", "fx"));
}

}  // namespace
}  // namespace plexo::test

/*
 * Runs coroutines in steps, from one wait to the next. `Start` records a run and resumes it at
 * once; a `Wait` that suspends leaves its address and frame in the run, and control falls back to
 * `Routines::Resume`, which notes when the wait began. Two passes per frame then pick the runs to
 * go on with, one for timed and tested waits, one for the end of the frame. A routine awaiting
 * another hands control straight to it and gets it back when that one ends. Finished runs leave
 * the list in the second pass.
 */
#include "engine/core/routine.h"

#include <algorithm>
#include <optional>

#include "engine/core/async_operation.h"
#include "engine/core/clock.h"
#include "engine/core/loop.h"

namespace plexo::engine {

struct detail::RoutineRun {
    std::optional<Routine> root;
    Life owner;
    bool stopped = false;

    /// The innermost routine, and what it waits for; the wait lives in that routine's frame.
    Routine::Frame current;
    const Wait* wait = nullptr;
    double due = 0;
    std::int64_t frame = 0;
    std::int64_t endOfFramePass = 0;

    // An owner that is destroyed but not yet freed does not end the run.
    bool IsOver() const { return stopped || owner.IsFreed(); }
};

using detail::RoutineRun;

Routine::~Routine() {
    if (_frame) _frame.destroy();
}

std::coroutine_handle<> Routine::await_suspend(Frame caller) {
    promise_type& promise = _frame.promise();
    promise.caller = caller;
    promise.run = caller.promise().run;
    // A run that was stopped during this step does not enter the inner routine; control returns to
    // `Resume` with no wait set.
    if (promise.run->IsOver()) return std::noop_coroutine();
    return _frame;
}

void Routine::await_resume() const {
    if (_frame.promise().error) std::rethrow_exception(_frame.promise().error);
}

std::coroutine_handle<> Routine::promise_type::ResumeCaller::await_suspend(Frame frame) noexcept {
    const promise_type& promise = frame.promise();
    // An error reaches the caller even in a stopped run, so that it can travel up to the root. The
    // root has no caller and returns to `Resume`.
    if (promise.caller && (promise.error || !promise.run->IsOver())) return promise.caller;
    return std::noop_coroutine();
}

bool RoutineHandle::IsRunning() const {
    return _run && !_run->IsOver();
}

void RoutineHandle::Stop() const {
    if (_run) _run->stopped = true;
}

Wait::Wait(Kind kind, double seconds, std::function<bool()> condition)
    : _kind(kind), _seconds(seconds), _condition(std::move(condition)) {}

Wait Wait::NextFrame() {
    return Wait(Kind::RealSeconds);
}

Wait Wait::EndOfFrame() {
    return Wait(Kind::EndOfFrame);
}

Wait Wait::Seconds(double seconds) {
    return Wait(Kind::Seconds, seconds);
}

Wait Wait::RealSeconds(double seconds) {
    return Wait(Kind::RealSeconds, seconds);
}

Wait Wait::Until(std::function<bool()> condition) {
    return Wait(Kind::Condition, 0, std::move(condition));
}

Wait Wait::For(std::shared_ptr<const AsyncOperation> operation) {
    // A null operation counts as ended, so awaiting it does not suspend.
    return Wait(Kind::Ended, 0, [operation = std::move(operation)] { return !operation || operation->IsDone(); });
}

Wait Wait::For(RoutineHandle routine) {
    return Wait(Kind::Ended, 0, [routine = std::move(routine)] { return !routine.IsRunning(); });
}

void Wait::await_suspend(Routine::Frame frame) {
    RoutineRun& run = *frame.promise().run;
    run.current = frame;
    run.wait = this;
}

Routines::Routines(Loop& loop, const Clock& clock) : _loop(loop), _clock(clock) {
    loop.On(Phase::Routines).Add(this, &Routines::ResumeDue);
    loop.On(Phase::EndOfFrame).Add(this, &Routines::ResumeAtEndOfFrame);
}

Routines::~Routines() {
    for (const auto& run : _runs) {
        run->stopped = true;
        // Handles may keep the run itself longer, so the coroutine is destroyed here. Inner
        // routines held in its frame go with it.
        run->root.reset();
    }
}

RoutineHandle Routines::Start(const Object* owner, Routine routine) {
    const RoutineHandle handle = Prepare(owner, std::move(routine));
    Begin(handle);
    return handle;
}

// `Begin` must follow before the next pass, because the passes read `wait`, which is null until
// the first step has run.
RoutineHandle Routines::Prepare(const Object* owner, Routine routine) {
    RoutineHandle handle;
    handle._run = _runs.emplace_back(std::make_shared<RoutineRun>());
    RoutineRun& run = *handle._run;
    run.owner = owner->GetLife();
    run.current = routine._frame;
    run.current.promise().run = &run;
    run.root = std::move(routine);
    return handle;
}

void Routines::StopAll(const Object* owner) {
    for (const auto& run : _runs) {
        if (run->owner == owner->GetLife()) run->stopped = true;
    }
}

void Routines::Resume(RoutineRun& run) {
    run.wait = nullptr;
    run.current.resume();
    // No new wait means that the root ended or threw, or that a stopped run went no further.
    // `await_resume` rethrows the root's stored error for `Guard` to report.
    if (!run.wait) {
        run.stopped = true;
        _loop.Guard([&] { run.root->await_resume(); });
        return;
    }
    // `Seconds(0.5)` awaited at game time 2 is due at 2.5. Tested waits have zero seconds and
    // ignore this value.
    run.due = run.wait->_seconds + (run.wait->_kind == Wait::Kind::Seconds ? _clock.Time() : _clock.RealTime());
    run.frame = _clock.Frame();
    run.endOfFramePass = _endOfFramePass;
}

bool Routines::IsDue(const RoutineRun& run) const {
    // Sixty steps of a sixtieth fall a hair short of one second.
    constexpr double kRounding = 1e-7;
    // The over test comes first because a finished run has a null `wait`. The frame test holds
    // back a wait of zero seconds, such as `NextFrame`, until the next frame.
    if (run.IsOver() || run.frame == _clock.Frame()) return false;
    switch (run.wait->_kind) {
        case Wait::Kind::EndOfFrame: return false;
        case Wait::Kind::Seconds: return _clock.Time() + kRounding >= run.due;
        case Wait::Kind::RealSeconds: return _clock.RealTime() + kRounding >= run.due;
        case Wait::Kind::Condition:
        case Wait::Kind::Ended: return run.wait->_condition();
    }
    return false;
}

// Both passes go by index, because a step may start more routines.
void Routines::ResumeDue() {
    for (std::size_t i = 0; i < _runs.size(); ++i) {
        RoutineRun& run = *_runs[i];
        try {
            // The condition tested in `IsDue` may itself stop the run, hence the second look.
            if (IsDue(run) && !run.IsOver()) Resume(run);
        } catch (...) {
            run.stopped = true;
            _loop.ReportCurrentException();
        }
    }
}

void Routines::ResumeAtEndOfFrame() {
    // A run that began waiting after pass 4 carries a 4 and is resumed in pass 5. If it waits for
    // the end of the frame again during that pass, it carries a 5 and is left for pass 6.
    ++_endOfFramePass;
    for (std::size_t i = 0; i < _runs.size(); ++i) {
        RoutineRun& run = *_runs[i];
        if (!run.IsOver() && run.wait->_kind == Wait::Kind::EndOfFrame && run.endOfFramePass < _endOfFramePass) {
            Resume(run);
        }
    }

    std::erase_if(_runs, [this](const std::shared_ptr<RoutineRun>& run) {
        // Destroying the coroutine runs the destructors of its locals, so this is put off until
        // the loop collects, when `_runs` is no longer being erased from.
        if (run->IsOver()) _loop.Free([run] { run->root.reset(); });
        return run->IsOver();
    });
}

}  // namespace plexo::engine

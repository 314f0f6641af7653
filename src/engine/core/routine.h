#pragma once

#include <coroutine>
#include <exception>
#include <functional>
#include <memory>
#include <vector>

#include "engine/core/object.h"

namespace plexo::engine {

class AsyncOperation;
class Clock;
class Loop;

namespace detail {
struct RoutineRun;
}

/// A coroutine resumed by the frame loop. It does nothing until it is started or awaited by another routine.
///
///     Routine Blink(float seconds) {
///         co_await Wait::Seconds(seconds);
///         co_await FadeOut();
///     }
///
/// A routine takes its arguments by value and is never a capturing lambda: both would be gone by its second step.
class [[nodiscard]] Routine {
public:
    struct promise_type;
    using Frame = std::coroutine_handle<promise_type>;

    struct promise_type {
        struct ResumeCaller : std::suspend_always {
            std::coroutine_handle<> await_suspend(Frame frame) noexcept;
        };

        Routine get_return_object() { return Routine(Frame::from_promise(*this)); }
        std::suspend_always initial_suspend() { return {}; }
        ResumeCaller final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception() { error = std::current_exception(); }

        detail::RoutineRun* run = nullptr;
        Frame caller;
        std::exception_ptr error;
    };

    Routine(Routine&& other) noexcept : _frame(std::exchange(other._frame, {})) {}
    Routine& operator=(Routine other) noexcept {
        std::swap(_frame, other._frame);
        return *this;
    }
    ~Routine();

    bool await_ready() const { return false; }
    std::coroutine_handle<> await_suspend(Frame caller);
    void await_resume() const;

private:
    friend class Routines;

    explicit Routine(Frame frame) : _frame(frame) {}

    Frame _frame;
};

/// Refers to a started routine without keeping it running. An empty handle is a routine that has ended.
class RoutineHandle {
public:
    RoutineHandle() = default;

    bool IsRunning() const;
    explicit operator bool() const { return IsRunning(); }
    /// No further step runs. A routine that stops itself goes on to its next wait.
    void Stop() const;

    bool operator==(const RoutineHandle&) const = default;

private:
    friend class Routines;

    std::shared_ptr<detail::RoutineRun> _run;
};

/// What a routine can wait for, besides another routine.
class [[nodiscard]] Wait {
public:
    static Wait NextFrame();
    /// The end of this frame, after drawing; awaited there, the end of the next.
    static Wait EndOfFrame();
    /// Game time, and at least until the next frame.
    static Wait Seconds(double seconds);
    static Wait RealSeconds(double seconds);
    /// Tested once a frame, beginning with the next.
    static Wait Until(std::function<bool()> condition);
    /// These two do not wait at all for something that has ended.
    static Wait For(std::shared_ptr<const AsyncOperation> operation);
    static Wait For(RoutineHandle routine);

    bool await_ready() const { return _kind == Kind::Ended && _condition(); }
    void await_suspend(Routine::Frame frame);
    void await_resume() const {}

private:
    friend class Routines;
    enum class Kind { EndOfFrame, Seconds, RealSeconds, Condition, Ended };

    explicit Wait(Kind kind, double seconds = 0, std::function<bool()> condition = {});

    Kind _kind;
    double _seconds;
    std::function<bool()> _condition;
};

/// Resumes routines, in the order they were started. An exception ends its routine and is reported by the loop.
class Routines final : public Object {
public:
    Routines(Loop& loop, const Clock& clock);
    ~Routines() override;

    /// Runs the first step inside the call. The routine ends with its owner.
    RoutineHandle Start(const Object* owner, Routine routine);
    void StopAll(const Object* owner);

    /// Start in two halves, for a caller that needs the handle before the first step runs.
    RoutineHandle Prepare(const Object* owner, Routine routine);
    void Begin(const RoutineHandle& prepared) { Resume(*prepared._run); }

private:
    void Resume(detail::RoutineRun& run);
    bool IsDue(const detail::RoutineRun& run) const;
    void ResumeDue();
    void ResumeAtEndOfFrame();

    Loop& _loop;
    const Clock& _clock;
    std::vector<std::shared_ptr<detail::RoutineRun>> _runs;
    std::int64_t _endOfFramePass = 0;
};

}  // namespace plexo::engine

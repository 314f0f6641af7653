#pragma once

#include "engine/core/clock.h"
#include "managers/routines/coroutine_manager.h"

namespace plexo::engine {
class Image;
class Text;
}  // namespace plexo::engine

namespace plexo::foundation {

/// Writes a countdown into a text once a frame, also while the game is paused. A view holds one as a member.
class ShowRemainingTime : public Object {
public:
    enum class Mode { MinutesAndSeconds, HoursAndMinutes, HoursMinutesAndSeconds };

    /// Each is raised once for a configuration. A listener may configure the countdown again.
    Event<> OnEndedHandler;
    Event<> OnAlertHandler;

    /// Both times are moments of Clock::RealTime, not durations. Replaces a countdown that is running.
    void Configure(Handle<Text> text, double endTime, double alertTime, Mode mode);
    void Stop() { _tick.Stop(); }

    /// Each part has two digits; a time that has passed shows zeros.
    static std::string FormatTime(double seconds, Mode mode);

protected:
    virtual void UpdateTime();
    double Remaining() const { return _endTime - _clock->RealTime(); }

private:
    Routine Tick();

    Inject<Clock> _clock;
    Inject<ICoroutineManager> _coroutines;
    Handle<Text> _text;
    Mode _mode = Mode::MinutesAndSeconds;
    double _endTime = 0;
    double _alertTime = 0;
    bool _isAlertCalled = false;
    RoutineHandle _tick;
};

/// Also fills a bar with the share of the wait that is left.
class ShowRemainingTimeWithBar final : public ShowRemainingTime {
public:
    void Configure(Handle<Text> text, double endTime, double alertTime, Mode mode, Handle<Image> fillBar,
                   float totalSeconds);

private:
    void UpdateTime() override;

    Handle<Image> _fillBar;
    float _totalWaitTime = 0;
};

}  // namespace plexo::foundation

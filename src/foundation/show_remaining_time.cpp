/*
 * Runs a countdown as a coroutine that rewrites a text at the end of each frame and raises the
 * ended and alert events. Configure stores the moments and starts the routine; UpdateTime is
 * virtual, so the bar variant redraws through the same loop.
 */
#include "foundation/show_remaining_time.h"

#include "engine/graphics/image.h"
#include "engine/text/text.h"
#include "foundation/exceptions.h"
#include "platform/base/numbers.h"

namespace plexo::foundation {

void ShowRemainingTime::Configure(Handle<Text> text, double endTime, double alertTime, Mode mode) {
    Stop();
    _text = std::move(text);
    _endTime = endTime;
    _alertTime = alertTime;
    _mode = mode;
    _isAlertCalled = false;
    UpdateTime();
    _tick = _coroutines->StartCoroutine(this, Tick());
}

std::string ShowRemainingTime::FormatTime(double seconds, Mode mode) {
    // Clamped at both ends: zero or less gives 0, and a value that doesn't fit gives the largest
    // Int. For 3725 the parts are 1, 2 and 5, so the modes print "02:05", "01:02" and "01:02:05";
    // the first drops the hours.
    const Int total = seconds > 0 ? TryCast<Int>(seconds).value_or(std::numeric_limits<Int>::max()) : 0;
    const Int hours = total / 3600;
    const Int minutes = total % 3600 / 60;
    switch (mode) {
        case Mode::MinutesAndSeconds: return fmt::format("{:02}:{:02}", minutes, total % 60);
        case Mode::HoursAndMinutes: return fmt::format("{:02}:{:02}", hours, minutes);
        case Mode::HoursMinutesAndSeconds: return fmt::format("{:02}:{:02}:{:02}", hours, minutes, total % 60);
    }
    throw PresentationLayerException("ShowRemainingTime: Unknown time format " + EnumName(mode));
}

void ShowRemainingTime::UpdateTime() {
    if (_text) _text->SetText(FormatTime(Remaining(), _mode));
}

Routine ShowRemainingTime::Tick() {
    for (;;) {
        co_await Wait::EndOfFrame();
        UpdateTime();
        if (Remaining() < 0) {
            // Before the event, or it would stop the countdown that a listener starts.
            Stop();
            OnEndedHandler.Fire();
        }
        // The flag is set only once the alert time has passed, as `&&` skips the exchange before
        // that.
        if (_alertTime < _clock->RealTime() && !std::exchange(_isAlertCalled, true)) OnAlertHandler.Fire();
    }
}

void ShowRemainingTimeWithBar::Configure(Handle<Text> text, double endTime, double alertTime, Mode mode,
                                         Handle<Image> fillBar, float totalSeconds) {
    // Set before the base call, which draws at once through the overridden UpdateTime and needs
    // both.
    _fillBar = std::move(fillBar);
    _totalWaitTime = totalSeconds;
    ShowRemainingTime::Configure(std::move(text), endTime, alertTime, mode);
}

void ShowRemainingTimeWithBar::UpdateTime() {
    ShowRemainingTime::UpdateTime();
    // With 15 of 60 seconds left the bar gets 0.25. The total is the divisor, so it must not be
    // zero.
    if (_fillBar) _fillBar->SetFillAmount(static_cast<float>(Remaining()) / _totalWaitTime);
}

}  // namespace plexo::foundation

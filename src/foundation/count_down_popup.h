#pragma once

#include "engine/core/clock.h"
#include "managers/routines/coroutine_manager.h"

namespace plexo::foundation {

/// Shows a callout over a button for a while, with the button switched off. One at a time: the next ends the last.
class CountDownPopupDisplayHelperView final : public Object {
public:
    /// `endTime` is a moment of game time, not a duration.
    void DisplayCountDownPopup(Handle<Node> callout, Handle<Component> button, double endTime) {
        DestroyCoroutine();
        _callout = std::move(callout);
        _button = std::move(button);
        _display = _coroutines->StartCoroutine(this, Display(endTime));
    }

    /// Ends the display early, if there is one.
    void DestroyCoroutine() {
        _display.Stop();
        Show(false);
        _callout = nullptr;
        _button = nullptr;
    }

private:
    Routine Display(double endTime) {
        Show(true);
        while (_clock->Time() < endTime) co_await Wait::EndOfFrame();
        DestroyCoroutine();
    }

    void Show(bool shown) const {
        if (_callout) _callout->SetActive(shown);
        if (_button) _button->SetEnabled(!shown);
    }

    Inject<Clock> _clock;
    Inject<ICoroutineManager> _coroutines;
    Handle<Node> _callout;
    Handle<Component> _button;
    RoutineHandle _display;
};

}  // namespace plexo::foundation

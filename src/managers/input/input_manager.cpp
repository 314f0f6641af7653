#include "managers/input/input_manager.h"

namespace plexo::managers {
namespace {

bool IsOver(const TouchInfo& touch) {
    return touch.touchPhase == TouchPhase::Ended || touch.touchPhase == TouchPhase::Canceled;
}

}  // namespace

void InputManager::CleanEvents() {
    OnTouchDown.Clear();
    OnTouching.Clear();
    OnTouchUp.Clear();
}

void InputManager::OnInjected() {
    _loop->OnPause.Add(this, &InputManager::RepeatTouchUps);
    // A button may send a request from the very handler that hears the touch, and the request must count it. A press
    // that the list of touches no longer follows, as after a start, does not count.
    _pointers->OnTouches.Add(this, [this] {
        if (_interpreter->FollowsAnyTouch()) _lastTouch->UpdateLastTouchTime();
    });
}

void InputManager::Tick() {
    // A copy, since a listener may clear the touches.
    for (const TouchInfo& touch : std::vector(_interpreter->Touches())) {
        _lastTouch->UpdateLastTouchTime();
        const bool began = touch.touchPhase == TouchPhase::Began;
        _loop->FireGuarded(began ? OnTouchDown : IsOver(touch) ? OnTouchUp : OnTouching, touch);
    }
}

void InputManager::RepeatTouchUps() {
    for (const TouchInfo& touch : std::vector(_interpreter->Touches())) {
        if (IsOver(touch)) _loop->FireGuarded(OnTouchUp, touch);
    }
}

}  // namespace plexo::managers

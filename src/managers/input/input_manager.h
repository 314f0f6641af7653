#pragma once

#include "managers/input/input_interpreter.h"
#include "managers/input/last_touch_clock.h"

namespace plexo::managers {

/// Tells of every touch anywhere on the screen, whatever is under it.
class InputManager final : public Object, public ITickable {
public:
    Event<TouchInfo> OnTouchDown;
    /// Each frame between the first and the last.
    Event<TouchInfo> OnTouching;
    /// Also for a cancelled touch.
    Event<TouchInfo> OnTouchUp;

    /// Drops every listener.
    void CleanEvents();

private:
    void OnInjected() override;
    void Tick() override;
    void RepeatTouchUps();

    Inject<Loop> _loop;
    Inject<InputInterpreter> _interpreter;
    Inject<PointerSystem> _pointers;
    Inject<LastTouchClock> _lastTouch;
};

}  // namespace plexo::managers

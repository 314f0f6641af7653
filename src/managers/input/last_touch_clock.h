#pragma once

#include "engine/core/clock.h"
#include "platform/base/numbers.h"
#include "plexo.h"

namespace plexo::managers {

/// How long the player has been idle, which every request tells the server. It runs on while the game is paused.
class LastTouchClock final : public Object {
public:
    void UpdateLastTouchTime() { _lastTouchTime = _clock->UnscaledTime(); }

    /// Stays at the largest Int after about 25 days.
    Int MillisecondsSinceLastTouch() const {
        return TryCast<Int>((_clock->UnscaledTime() - _lastTouchTime) * 1000).value_or(std::numeric_limits<Int>::max());
    }

private:
    Inject<Clock> _clock;
    double _lastTouchTime = 0;
};

}  // namespace plexo::managers

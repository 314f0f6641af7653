/*
 * Advance moves real time by all that has passed, unscaled time by a capped step, and game time by
 * that step times the scale.
 */
#include "engine/core/clock.h"

#include <algorithm>

namespace plexo::engine {

Clock::WallTime Clock::Now() const {
    return _start + std::chrono::duration_cast<WallTime::duration>(std::chrono::duration<double>(_realTime));
}

void Clock::SetTimeScale(float scale) {
    _timeScale = std::max(scale, 0.0f);
}

// At scale 0.5, 2 seconds add 2, 1/3 and 1/6.
void Clock::Advance(double seconds) {
    constexpr double kLongestStep = 1.0 / 3;
    const double step = std::min(seconds, kLongestStep);
    ++_frame;
    _realTime += seconds;
    _unscaledTime += step;
    _time += step * _timeScale;
    _unscaledDeltaTime = static_cast<float>(step);
    _deltaTime = static_cast<float>(step * _timeScale);
}

}  // namespace plexo::engine

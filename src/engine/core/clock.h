#pragma once

#include <chrono>
#include <cstdint>

#include "engine/core/object.h"

namespace plexo::engine {

/// The only source of time, in seconds since the engine was made. It moves once a frame, by what the host says has
/// passed, so a test that steps the engine owns time altogether.
class Clock final : public Object {
public:
    using WallTime = std::chrono::system_clock::time_point;

    explicit Clock(WallTime start) : _start(start) {}

    /// Game time: follows the time scale and stands still while the game is paused.
    double Time() const { return _time; }
    float DeltaTime() const { return _deltaTime; }
    /// As game time, but ignoring the time scale. Neither leaps after a long stall.
    double UnscaledTime() const { return _unscaledTime; }
    float UnscaledDeltaTime() const { return _unscaledDeltaTime; }
    /// All the time that has passed, stalls and time in the background included.
    double RealTime() const { return _realTime; }
    WallTime Now() const;
    std::int64_t Frame() const { return _frame; }

    float TimeScale() const { return _timeScale; }
    /// Counts from the next frame.
    void SetTimeScale(float scale);

    void Advance(double seconds);

private:
    WallTime _start;
    double _time = 0;
    double _unscaledTime = 0;
    double _realTime = 0;
    float _deltaTime = 0;
    float _unscaledDeltaTime = 0;
    float _timeScale = 1;
    std::int64_t _frame = 0;
};

}  // namespace plexo::engine

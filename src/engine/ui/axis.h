#pragma once

#include "engine/core/math.h"

namespace plexo::engine {

enum class Axis { Horizontal, Vertical };

inline constexpr Axis kAxes[] = {Axis::Horizontal, Axis::Vertical};

constexpr float Along(Axis axis, Vec2 v) {
    return axis == Axis::Horizontal ? v.x : v.y;
}

/// `v` with its part along the axis replaced.
constexpr Vec2 WithAlong(Axis axis, Vec2 v, float value) {
    return axis == Axis::Horizontal ? Vec2{value, v.y} : Vec2{v.x, value};
}

}  // namespace plexo::engine

/*
 * Reads colours from text and builds, measures and inverts 2D transforms. A transform is two axes
 * and an origin; `From` folds turn and scale into the axes, and `Degrees` and `Scale` read them
 * back out.
 */
#include "engine/core/math.h"

#include <charconv>
#include <cstdint>
#include <numbers>

namespace plexo::engine {
namespace {

constexpr float kRadiansPerDegree = std::numbers::pi_v<float> / 180;

float Determinant(const Transform& t) {
    return t.xAxis.x * t.yAxis.y - t.xAxis.y * t.yAxis.x;
}

}  // namespace

std::optional<Color> Color::Parse(std::string_view text) {
    if ((text.size() != 7 && text.size() != 9) || text[0] != '#') return std::nullopt;
    std::uint32_t bits = 0;
    const char* const end = text.data() + text.size();
    // Parsing stops at the first character that is no hex digit, so "#12G456" ends early and is
    // refused.
    if (std::from_chars(text.data() + 1, end, bits, 16).ptr != end) return std::nullopt;
    // Six digits get an opaque alpha: FF8000 becomes FF8000FF.
    if (text.size() == 7) bits = bits << 8 | 0xFF;
    const auto channel = [bits](int shift) { return static_cast<float>(bits >> shift & 0xFF) / 255; };
    return Color{channel(24), channel(16), channel(8), channel(0)};
}

Transform Transform::From(Vec2 position, float degrees, Vec2 scale) {
    if (degrees == 0) return {{scale.x, 0}, {0, scale.y}, position};
    const float cos = std::cos(degrees * kRadiansPerDegree);
    const float sin = std::sin(degrees * kRadiansPerDegree);
    return {Vec2{cos, sin} * scale.x, Vec2{-sin, cos} * scale.y, position};
}

Rect Transform::Apply(const Rect& rect) const {
    const Vec2 size = rect.Size();
    // Absolute values add up both axes' reach: a 4 by 2 rectangle turned by 90 degrees becomes 2
    // by 4.
    return Rect::Around(Apply(rect.Centre()), {std::abs(xAxis.x * size.x) + std::abs(yAxis.x * size.y),
                                               std::abs(xAxis.y * size.x) + std::abs(yAxis.y * size.y)});
}

std::optional<Transform> Transform::Inverse() const {
    const float determinant = Determinant(*this);
    if (!std::isnormal(determinant)) return std::nullopt;
    Transform inverse{Vec2{yAxis.y, -xAxis.y} / determinant, Vec2{-yAxis.x, xAxis.x} / determinant, {}};
    // Needs the inverse axes set above, since the move is undone in the turned and scaled space.
    inverse.origin = -inverse.ApplyToDirection(origin);
    return inverse;
}

// A mirrored space is told as a negative x scale, the usual way to flip a picture.
float Transform::Degrees() const {
    // A negative x scale leaves the y axis alone: 30 degrees with scale (-1, 1) reads as 30 here,
    // but the x axis would give -150.
    return std::atan2(-yAxis.x, yAxis.y) / kRadiansPerDegree;
}

Vec2 Transform::Scale() const {
    return {Determinant(*this) < 0 ? -xAxis.Length() : xAxis.Length(), yAxis.Length()};
}

}  // namespace plexo::engine

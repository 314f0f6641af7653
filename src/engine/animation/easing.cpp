/*
 * Turns a fraction of time into a fraction of the way. Eased settles both ends, Linear and Step
 * itself, then builds the rest from one ease-in curve per shape: Out is that curve turned about
 * the middle, and InOut joins two half-size copies.
 */
#include "engine/animation/easing.h"

#include <cmath>
#include <numbers>

namespace plexo::engine {
namespace {

constexpr float kPi = std::numbers::pi_v<float>;

/// In the order of Ease, where each comes as In, Out and InOut.
enum class Shape { Sine, Quad, Cubic, Quart, Quint, Expo, Circ, Back, Elastic, Bounce };

float BounceOut(float t) {
    // A parabola resting on `floor` at `centre`; neighbours meet at 1, as at t = 1 / 2.75, where
    // the second gives 0.25 + 0.75.
    const auto arc = [t](float centre, float floor) {
        return 7.5625f * (t - centre / 2.75f) * (t - centre / 2.75f) + floor;
    };
    if (t < 1 / 2.75f) return arc(0, 0);
    if (t < 2 / 2.75f) return arc(1.5f, 0.75f);
    if (t < 2.5f / 2.75f) return arc(2.25f, 0.9375f);
    return arc(2.625f, 0.984375f);
}

float In(Shape shape, float t, float overshoot) {
    switch (shape) {
        case Shape::Sine: return 1 - std::cos(t * kPi / 2);
        case Shape::Quad: return t * t;
        case Shape::Cubic: return t * t * t;
        case Shape::Quart: return t * t * t * t;
        case Shape::Quint: return t * t * t * t * t;
        // Starts at about 0.001 rather than 0, so Eased has to settle the ends itself.
        case Shape::Expo: return std::exp2(10 * (t - 1));
        case Shape::Circ: return 1 - std::sqrt(1 - t * t);
        case Shape::Back: return t * t * ((overshoot + 1) * t - overshoot);
        case Shape::Elastic: return -std::exp2(10 * (t - 1)) * std::sin((t - 1.075f) * 2 * kPi / 0.3f);
        case Shape::Bounce: return 1 - BounceOut(1 - t);
    }
    return t;
}

}  // namespace

float Eased(Ease ease, float t) {
    // Negated so that NaN gives 0 too.
    if (!(t > 0)) return 0;
    if (t >= 1) return 1;
    if (ease == Ease::Linear) return t;
    if (ease == Ease::Step) return 0;

    // A tenth beyond the way, whether the curve has all of the time or half.
    constexpr float kOvershoot = 1.70158f;
    constexpr float kHalfOvershoot = 2.5949094f;
    // Relies on both enums keeping their order: InOutQuad has index 5, so 5 / 3 picks Quad and 5 %
    // 3 picks InOut.
    const int index = static_cast<int>(ease) - static_cast<int>(Ease::InSine);
    const auto shape = static_cast<Shape>(index / 3);
    if (index % 3 == 0) return In(shape, t, kOvershoot);
    if (index % 3 == 1) return 1 - In(shape, 1 - t, kOvershoot);
    return t < 0.5f ? In(shape, 2 * t, kHalfOvershoot) / 2 : 1 - In(shape, 2 - 2 * t, kHalfOvershoot) / 2;
}

}  // namespace plexo::engine

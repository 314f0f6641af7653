#include "managers/scroll/tween_type.h"

#include <numbers>

#include "engine/animation/easing.h"
#include "plexo.h"

namespace plexo::managers {
namespace {

/// The first curve of each family, in TweenType's order. Both enumerations go on with "out" and "in and out".
constexpr std::array kFamilies{Ease::InQuad, Ease::InCubic, Ease::InQuart,  Ease::InQuint, Ease::InSine,
                               Ease::InExpo, Ease::InCirc,  Ease::InBounce, Ease::InBack,  Ease::InElastic};

float Spring(float t) {
    const float swing = std::sin(std::numbers::pi_v<float> * t * (0.2f + 2.5f * t * t * t)) * std::pow(1 - t, 2.2f);
    return (t + swing) * (1 + 1.2f * (1 - t));
}

float Progress(TweenType type, float t) {
    if (type == TweenType::Immediate) return 1;
    if (type == TweenType::Linear) return t;
    if (type == TweenType::Spring) return Spring(t);
    const int curve = static_cast<int>(type) - static_cast<int>(TweenType::EaseInQuad);
    return Eased(static_cast<Ease>(static_cast<int>(kFamilies.at(curve / 3)) + curve % 3), t);
}

}  // namespace

float TweenValue(TweenType type, float start, float end, float t) {
    return Lerp(start, end, Progress(type, Clamp01(t)));
}

}  // namespace plexo::managers

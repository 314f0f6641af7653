#pragma once

namespace plexo::engine {

// clang-format off
enum class Ease {
    Linear,
    /// Holds the start until the very end.
    Step,
    InSine, OutSine, InOutSine,
    InQuad, OutQuad, InOutQuad,
    InCubic, OutCubic, InOutCubic,
    InQuart, OutQuart, InOutQuart,
    InQuint, OutQuint, InOutQuint,
    InExpo, OutExpo, InOutExpo,
    InCirc, OutCirc, InOutCirc,
    InBack, OutBack, InOutBack,
    InElastic, OutElastic, InOutElastic,
    InBounce, OutBounce, InOutBounce,
};
// clang-format on

/// How far along the way is at time `t`: exactly 0 up to 0, exactly 1 from 1 on, and possibly beyond in between.
float Eased(Ease ease, float t);

}  // namespace plexo::engine

#pragma once

#include "engine/audio/sound.h"
#include "plexo.h"

namespace plexo::rewards {

/// The times are seconds.
struct GamificationBarConfiguration {
    /// Of a fill from empty to whole; no fill is shorter than the minimum.
    Float experienceAnimationPlayingTime = 0;
    Float minExperienceAnimationPlayingTime = 0;
    Float collectAnimationTime = 0;
    Asset<Sound> levelUpExperienceBarClip;
    Asset<Sound> collectSound;

    void Describe(Fields& fields) {
        fields.Required("experienceAnimationPlayingTime", experienceAnimationPlayingTime);
        fields.Required("minExperienceAnimationPlayingTime", minExperienceAnimationPlayingTime);
        fields.Required("collectAnimationTime", collectAnimationTime);
        fields.Required("levelUpExperienceBarClip", levelUpExperienceBarClip);
        fields.Required("collectSound", collectSound);
    }
};

}  // namespace plexo::rewards

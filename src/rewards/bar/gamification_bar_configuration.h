#pragma once

#include "engine/audio/sound.h"
#include "plexo.h"

namespace plexo::rewards {

/// Content: "GamificationBarConfiguration", bound by the bar's installer. The times are seconds.
struct GamificationBarConfiguration {
    /// Of a fill from empty to whole; no fill is shorter than the minimum.
    Float experienceAnimationPlayingTime = 0;
    Float minExperienceAnimationPlayingTime = 0;
    Float collectAnimationTime = 0;
    /// Of the mega-pack button's chest and ticket; no bar of this game carries that button yet.
    Float megapackButtonChestAnimationTime = 0;
    Float megapackButtonTicketAnimationTime = 0;
    Asset<Sound> levelUpExperiencenBarClip;
    Asset<Sound> collectSound;

    void Describe(Fields& fields) {
        fields.Required("experienceAnimationPlayingTime", experienceAnimationPlayingTime);
        fields.Required("minExperienceAnimationPlayingTime", minExperienceAnimationPlayingTime);
        fields.Required("collectAnimationTime", collectAnimationTime);
        fields.Required("megapackButtonChestAnimationTime", megapackButtonChestAnimationTime);
        fields.Required("megapackButtonTicketAnimationTime", megapackButtonTicketAnimationTime);
        fields.Required("levelUpExperiencenBarClip", levelUpExperiencenBarClip);
        fields.Required("collectSound", collectSound);
    }
};

}  // namespace plexo::rewards

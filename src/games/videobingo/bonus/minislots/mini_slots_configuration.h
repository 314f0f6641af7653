#pragma once

#include <map>
#include <string>

#include "engine/audio/sound.h"
#include "foundation/asset_bundle_scene_info.h"

namespace plexo::games::videobingo {

/// The machine that plays over each card with a mystery prize. Times are in seconds.
struct MiniSlotsAnimationConfig : AssetBundleSceneInfo {
    Asset<Sound> music;
    Asset<Sound> slotsLoop;
    Asset<Sound> loopFadeout;
    Asset<Sound> resumeMusic;
    /// By the name of the animation event that plays it.
    std::map<std::string, Asset<Sound>> eventSounds;
    Float loopAnimationDuration = 3;
    Float resumeStartDelay = 7;
    Float resumeEndDelay = 2;

    void Describe(Fields& fields) {
        AssetBundleSceneInfo::Describe(fields);
        fields.Required("music", music);
        fields.Required("slotsLoop", slotsLoop);
        fields.Required("loopFadeout", loopFadeout);
        fields.Required("resumeMusic", resumeMusic);
        fields.Required("loopEnded", eventSounds["SlotStop"]);
        fields.Required("resumeCardWin", eventSounds["CardWin"]);
        fields.Required("resumeMultiplier", eventSounds["Multiplier"]);
        fields.Required("resumeBonusWin", eventSounds["BonusWin"]);
        fields.Optional("loopAnimationDuration", loopAnimationDuration);
        fields.Optional("resumeStartDelay", resumeStartDelay);
        fields.Optional("resumeEndDelay", resumeEndDelay);
    }
};

/// What the mini-slots' installer binds.
struct VideoBingoMiniSlotsBonusConfiguration {
    MiniSlotsAnimationConfig bonus;

    void Describe(Fields& fields) { fields.Required("bonus", bonus); }
};

}  // namespace plexo::games::videobingo

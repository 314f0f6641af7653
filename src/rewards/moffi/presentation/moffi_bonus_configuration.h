// Where the catch bonus's animations live, and its sounds and delay.
#pragma once

#include "engine/audio/sound.h"
#include "foundation/asset_bundle_scene_info.h"
#include "foundation/configuration.h"
#include "plexo.h"

namespace plexo::rewards {

/// The moments of a catch: where the mascot appears, and what a touch and a prize show.
enum class MoffiBonusType {
    Appear,
    AppearOutsideMask,
    AppearGameChooser,
    Bone,
    Medal,
    MedalCell,
    MedalReels,
    RunDireva,
    RunVB,
    RunWorld,
    Collect,
    Touch,
};

struct MoffiBonusConfiguration {
    static constexpr std::size_t kTypes = static_cast<std::size_t>(MoffiBonusType::Touch) + 1;

    /// By MoffiBonusType; content gives one for each.
    std::array<AbDynamicSceneInfo, kTypes> assetBundleInfos;
    Asset<Sound> warningMoffi;
    Asset<Sound> loopShowMoffi;
    Asset<Sound> touchMoffi;
    Asset<Sound> prizeMoffi;
    /// Real seconds between the warning and the mascot's appearance.
    Long timeBetweenWarningAndSowMoffi = 0;

    void Describe(Fields& fields);

    /// Throws std::out_of_range, naming the parameter and the value, for a value that is no moment.
    const AbDynamicSceneInfo& GetAssetBundleInfo(MoffiBonusType moffiBonusType) const;
};

/// Content: "MoffiAddConfiguration", bound by the catch bonus's installer: the popup that presents the mascot.
struct MoffiAddConfiguration {
    /// Of the module LevelUp.
    TemplateName prefabName;
    SortingLayer sortingLayer = SortingLayer::Popup;

    void Describe(Fields& fields) {
        fields.Required("prefabName", prefabName);
        fields.Required("sortingLayer", sortingLayer);
    }
};

}  // namespace plexo::rewards

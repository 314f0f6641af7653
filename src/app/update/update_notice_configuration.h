#pragma once

#include "foundation/asset_bundle_scene_info.h"

namespace plexo::app {

/// Content: "UpdateAppNotificationConfiguration", bound by the application's installer. It describes the lobby's
/// update tab, and how long the tab first stays open.
struct UpdateAppNotificationConfiguration : AbDynamicSceneInfo {
    Int secondsInitialAnimation = 4;

    void Describe(Fields& fields) {
        AbDynamicSceneInfo::Describe(fields);
        fields.Optional("secondsInitialAnimation", secondsInitialAnimation);
    }

    const AbDynamicSceneInfo& GetAssetBundleInfo() const { return *this; }
};

}  // namespace plexo::app

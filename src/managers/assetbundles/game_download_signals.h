#pragma once

#include "foundation/module_type.h"
#include "managers/scenes/load_scenes_data.h"
#include "plexo.h"

namespace plexo::engine {
class Sprite;
}

namespace plexo::managers {

struct DownloadProgressPoco {
    Long totalBytesToDownload = 0;
    Long totalBytesDownloaded = 0;

    bool operator==(const DownloadProgressPoco&) const = default;
};

struct DownloadGamePoco {
    SceneName targetSceneName = SceneName::Splash;
};

/// The payload of the download window.
struct DownloadGameWindowPoco {
    Asset<Sprite> loaderTexture;
    bool hasCommonGameDownloaded = false;
    bool hasGameDownloaded = false;
    ModuleType moduleType = ModuleType::None;
    /// The change of scene to make afterwards.
    LoadScenesData loadScenesData;
};

struct GameDownloadAction : Signal<DownloadGamePoco> {};
struct GameDownloadCancelAction : Signal<> {};
/// The download window has been created, or destroyed.
struct StartDownloadGameAction : Signal<> {};
struct EndDownloadGameAction : Signal<> {};

/// Downloads what IAssetBundleModel lists, from where it stands.
struct DownloadAssetBundlesAction : Signal<> {};
/// The disconnection icon's countdown has ended.
struct ShowDownloadBundlesRetryPopupAction : Signal<> {};
struct RetryAssetBundleDownloadAction : Signal<> {};

struct UpdateDownloadProgressNotification : Signal<DownloadProgressPoco> {};
struct AssetBundleDownloadEndedNotification : Signal<> {};
struct AbortGameDownloadByMaintenanceNotification : Signal<> {};

}  // namespace plexo::managers

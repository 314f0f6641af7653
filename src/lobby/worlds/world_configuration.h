#pragma once

#include <optional>

#include "foundation/asset_bundle_scene_info.h"
#include "foundation/scene_name.h"

namespace plexo::lobby {

struct WorldConfiguration {
    /// The template of the download window.
    std::string gameDownloadingPrefab;
    /// A sound in the packages of the world's scene.
    std::string music;
    // The templates of the game chooser's rows.
    AbDynamicSceneInfo gameItemConfig;
    AbDynamicSceneInfo separatorItemConfig;
    AbDynamicSceneInfo eventItemConfig;
    /// A world without one shows no promotions.
    std::optional<AbDynamicSceneInfo> promotionItemConfig;

    void Describe(Fields& fields);
};

/// The world that stands behind the download of each kind of game.
struct GameLoadersConfiguration {
    WorldConfiguration slotsGameConfiguration;
    WorldConfiguration vbGameConfiguration;

    void Describe(Fields& fields);
    /// Throws std::out_of_range for a scene that is no game.
    const WorldConfiguration& GetSceneConfiguration(SceneType type) const;
};

/// What this build has for a room of the server.
struct GameServerData {
    std::string serverGameName;
    SceneName sceneName = SceneName::Splash;
    SceneName loaderSceneName = SceneName::Splash;
    // Sprites of the module CommonApplication.
    std::string gameChooserImageName;
    std::string gameChooserBigImageName;

    void Describe(Fields& fields);
};

struct GameServerDataConfiguration {
    std::vector<GameServerData> gameServerData;

    void Describe(Fields& fields);
    /// Null for an unknown name.
    const GameServerData* Find(std::string_view gameName) const;
};

}  // namespace plexo::lobby

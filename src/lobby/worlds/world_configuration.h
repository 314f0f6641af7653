#pragma once

#include <optional>

#include "foundation/asset_bundle_scene_info.h"
#include "foundation/configuration.h"
#include "foundation/scene_name.h"

namespace plexo::lobby {

/// Content: one for each kind of world, "SlotsWorldConfiguration" and "VideoBingoWorldConfiguration", bound by the
/// world's scene and, for the download of a game of its kind, by the lobby's installer.
struct WorldConfiguration {
    /// The template of the download window, of the module CommonApplication, and its layer.
    TemplateName gameDownloadingPrefab;
    SortingLayer sortingLayer = SortingLayer::Window;
    /// A sound in the packages of the world's scene.
    SoundClip music;
    // The templates of the game chooser's rows.
    AbDynamicSceneInfo gameItemConfig;
    AbDynamicSceneInfo separatorItemConfig;
    AbDynamicSceneInfo eventItemConfig;
    /// A world without one shows no promotions.
    std::optional<AbDynamicSceneInfo> promotionItemConfig;

    void Describe(Fields& fields);
};

/// The world that stands behind the download of each kind of game. Content: "GameLoadersConfiguration", bound by the
/// lobby's installer.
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

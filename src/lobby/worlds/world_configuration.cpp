/*
 * Names the fields under which the worlds' and games' content is read, and looks up entries in
 * what was read. Downloads pick a world's configuration by the kind of game scene, and room lists
 * pick a game by its server name. The game list rejects duplicate names as it is described, so a
 * lookup by name has one possible result.
 */
#include "lobby/worlds/world_configuration.h"

#include <algorithm>

namespace plexo::lobby {

void WorldConfiguration::Describe(Fields& fields) {
    fields.Required("gameDownloadingPrefab", gameDownloadingPrefab);
    fields.Required("sortingLayer", sortingLayer);
    fields.Required("music", music);
    fields.Required("gameItemConfig", gameItemConfig);
    fields.Required("separatorItemConfig", separatorItemConfig);
    fields.Required("eventItemConfig", eventItemConfig);
    fields.Optional("promotionItemConfig", promotionItemConfig);
}

void GameLoadersConfiguration::Describe(Fields& fields) {
    fields.Required("slotsGameConfiguration", slotsGameConfiguration);
    fields.Required("vbGameConfiguration", vbGameConfiguration);
}

const WorldConfiguration& GameLoadersConfiguration::GetSceneConfiguration(SceneType type) const {
    // Only the two game scene types have a world behind them; the type of any other scene ends in
    // the throw.
    if (type == SceneType::SlotsGame) return slotsGameConfiguration;
    if (type == SceneType::VideobingoGame) return vbGameConfiguration;
    throw std::out_of_range(EnumName(type) + " is no kind of game");
}

void GameServerData::Describe(Fields& fields) {
    fields.Required("serverGameName", serverGameName);
    fields.Required("scene", sceneName);
    fields.Required("loaderScene", loaderSceneName);
    fields.Required("image", gameChooserImageName);
    fields.Required("bigImage", gameChooserBigImageName);
}

void GameServerDataConfiguration::Describe(Fields& fields) {
    fields.Required("games", gameServerData);
    for (const GameServerData& game : gameServerData) {
        // Find returns the first entry of a name, so an entry that is not its own result repeats
        // an earlier one. With the names A, B, A, the third finds the first and fails. The check
        // must follow the line that fills the vector.
        if (Find(game.serverGameName) != &game) fields.Fail(game.serverGameName + " is listed twice");
    }
}

const GameServerData* GameServerDataConfiguration::Find(std::string_view gameName) const {
    const auto found = std::ranges::find(gameServerData, gameName, &GameServerData::serverGameName);
    // The pointer leads into the vector itself, so it holds only as long as the configuration
    // lives and its list is not changed.
    return found == gameServerData.end() ? nullptr : &*found;
}

}  // namespace plexo::lobby

/*
 * Joins the rooms that the server lists with the games that this build's configuration knows, by
 * name. A room with a matching entry becomes one shared presentation object in a RoomList, which
 * is then searched by name. The events window's model loads the configuration anew for each list
 * it is given and replaces its own list as a whole.
 */
#include "lobby/worlds/room_list.h"

#include <algorithm>

#include "foundation/exceptions.h"
#include "platform/base/log.h"

namespace plexo::lobby {

RoomGamePresentationPoco GetRoomGamePresentationPoco(const RoomInfoDomainPoco& room, const GameServerData& game) {
    // A beta room is exempt from the version check. For the others, a minimum version above the
    // installed one hides the room's own state: NEW becomes NEED_UPDATE, while BETA stays BETA.
    const bool needsUpdate = room.gameState != GameState::BETA && Version::Installed() < room.minVersion;
    return {.roomName = room.roomName,
            .isLocked = !room.unlocked,
            .price = room.price,
            .hasEvent = room.event.has_value(),
            .eventName = room.event ? room.event->name : "",
            .eventType = room.event ? room.event->type : "",
            .world = room.world,
            .gameState = needsUpdate ? GameState::NEED_UPDATE : room.gameState,
            .gameScene = game.sceneName,
            .loaderScene = game.loaderSceneName};
}

Asset<GameServerDataConfiguration> LoadGameServerData(const IAssetBundleManager& packages) {
    return packages.GetAssetFromCommonAssetBundle<GameServerDataConfiguration>(
        AssetBundleTypes::WithoutVariant, ModuleType::CommonApplication, kGameServerDataConfigurationName);
}

RoomList::RoomList(const std::vector<RoomInfoDomainPoco>& rooms, const GameServerDataConfiguration& configuration) {
    for (const RoomInfoDomainPoco& room : rooms) {
        // Find points into the configuration, but the names and scenes are copied out of it, so
        // the list does not depend on the configuration once it is built.
        if (const GameServerData* game = configuration.Find(room.roomName)) {
            _games.push_back(std::make_shared<RoomGamePresentationPoco>(GetRoomGamePresentationPoco(room, *game)));
        }
    }
}

RoomGame RoomList::GetRoomGame(std::string_view gameName) const {
    const auto found = std::ranges::find(_games, gameName, &RoomGamePresentationPoco::roomName);
    if (found != _games.end()) return *found;
    Log::Warning("The game {} dosent exist in RoomGame List _roomGames", gameName);
    return nullptr;
}

void EventWindowGamesListModel::SetEventsWindowListItems(const std::vector<RoomInfoDomainPoco>& rooms) {
    // A missing configuration throws before _list is touched, so the former list stays in use.
    const auto configuration = LoadGameServerData(*_packages);
    if (!configuration) throw AssetBundleException(fmt::format("{} not found in AB", kGameServerDataConfigurationName));
    _list = RoomList(rooms, *configuration);
}

}  // namespace plexo::lobby

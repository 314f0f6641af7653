#pragma once

#include "lobby/worlds/rooms.h"
#include "lobby/worlds/world_configuration.h"
#include "managers/assetbundles/asset_bundle_manager.h"

namespace plexo::lobby {

inline constexpr char kGameServerDataConfigurationName[] = "GameServerDataConfiguration";

/// Null when the common packages lack it.
Asset<GameServerDataConfiguration> LoadGameServerData(const IAssetBundleManager& packages);

RoomGamePresentationPoco GetRoomGamePresentationPoco(const RoomInfoDomainPoco& room, const GameServerData& game);

/// The games of a room list.
class RoomList {
public:
    RoomList() = default;
    /// Rooms that the configuration does not know are left out.
    RoomList(const std::vector<RoomInfoDomainPoco>& rooms, const GameServerDataConfiguration& configuration);

    const std::vector<RoomGame>& Games() const { return _games; }
    /// Null, with a warning in the log, for an unknown name.
    RoomGame GetRoomGame(std::string_view gameName) const;

private:
    std::vector<RoomGame> _games;
};

/// The games that the events window lists, from both worlds.
class IEventWindowGamesListModel {
public:
    virtual void SetEventsWindowListItems(const std::vector<RoomInfoDomainPoco>& rooms) = 0;
    virtual RoomGame GetRoomGame(std::string_view gameName) const = 0;

protected:
    ~IEventWindowGamesListModel() = default;
};

class EventWindowGamesListModel final : public Object, public IEventWindowGamesListModel {
public:
    void SetEventsWindowListItems(const std::vector<RoomInfoDomainPoco>& rooms) override;
    RoomGame GetRoomGame(std::string_view gameName) const override { return _list.GetRoomGame(gameName); }

private:
    Inject<IAssetBundleManager> _packages;
    RoomList _list;
};

}  // namespace plexo::lobby

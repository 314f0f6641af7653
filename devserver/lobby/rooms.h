// The rooms that the lobby lists. A game adds its own from its folder, so none is listed that cannot be played:
//
//     const ListedRoom kBrastelle({.name = "Brastelle_Base", .world = World::Slots, .place = 3, .price = 60});
#pragma once

#include "devserver/core/server.h"

namespace plexo::devserver {

enum class World { Slots, VideoBingo };

struct Room {
    std::string name;
    World world = World::Slots;
    /// Smaller places come first in the list.
    int place = 0;
    /// In tickets. A room without a price is open to all.
    std::int64_t price = 0;
    bool isNew = false;
};

/// A constant of this type in any source file lists the room on every server.
class ListedRoom {
public:
    explicit ListedRoom(Room room);
};

/// As the games list them, whatever a server has changed.
const std::vector<Room>& ListedRooms();
/// Throws when it is not among those.
const Room& RoomNamed(std::string_view name);

/// The entries of "roomsInfo" for both worlds, in order.
Json::Array RoomsInfo(Server& server, Player player);

/// Sets members of a room's entry on this server, as the command `room` does: "gameState", "minVersion", "price" or
/// "event". With a "world" it also lists a room that no game has.
void ChangeRoom(Server& server, std::string_view name, const Json& members);

}  // namespace plexo::devserver

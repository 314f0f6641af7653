/*
 * Builds the lobby's list of rooms and sells the locked ones for tickets. Games add their rooms to
 * one listing for the whole process, while each server keeps its changes in shared state and each
 * player's purchases are in that player's own state. RoomsInfo lays the three over one another on
 * each call, and the routes here filter or search its result, so a change shows at the next
 * request.
 */
#include "devserver/lobby/rooms.h"

#include <algorithm>
#include <map>

namespace plexo::devserver {
namespace {

/// Shared: what has been changed of each room. A player's: the rooms bought.
constexpr char kRoomsState[] = "rooms";

std::vector<Room>& Listing() {
    // Built on first use, because ListedRoom constants in other source files may be constructed
    // before the globals of this one.
    static std::vector<Room> rooms;
    return rooms;
}

Json EntryOf(const Room& room) {
    return Json::Object{{"gameName", room.name}, {"world", room.world == World::Slots ? "slot" : "vb"},
                        {"minVersion", "1.0.0"}, {"event", nullptr},
                        {"price", room.price},   {"gameState", room.isNew ? "NEW" : "ACTIVE"}};
}

// Replaces whole members: a nested object is overwritten and not merged, and members that are not
// named stay as they were.
void Merge(Json& target, const Json& members) {
    for (const Json::Member& member : members.AsObject()) target.Set(member.key, member.value);
}

Json::Array::iterator FindEntry(Json::Array& entries, const std::string& name) {
    return std::ranges::find(entries, name, [](const Json& entry) { return entry.At("gameName").AsString(); });
}

Json::Array RoomsOfWorld(Call& call, std::string_view world) {
    if (world != "slot" && world != "vb") throw std::invalid_argument("There is no such world");
    Json::Array rooms = RoomsInfo(call.server, call.Caller());
    std::erase_if(rooms, [&](const Json& room) { return room.At("world").AsString() != world; });
    return rooms;
}

Response LobbyWorld(Call& call) {
    return Json::Object{{"roomsInfo", RoomsOfWorld(call, call.Param(0))}};
}

/// The rooms that carry an event, grouped by its type.
Response WorldLobbyEventsDescription(Call& call) {
    // Refused before the mapping below, which would otherwise let "slot" through as a valid world.
    if (call.Param(0) == "slot") throw std::invalid_argument("Here that world is called slots");
    std::map<std::string, Json::Array> namesByType;
    for (const Json& room : RoomsOfWorld(call, call.Param(0) == "slots" ? "slot" : call.Param(0))) {
        const Json& event = room.At("event");
        if (!event.IsNull()) namesByType[event.At("type").AsString()].push_back(room.At("gameName"));
    }
    Json events = Json::Array();
    for (const auto& [type, names] : namesByType) events.Push(Json::Object{{"type", type}, {"gameNames", names}});
    return Json::Object{{"eventsInfo", events}};
}

/// The client sends copies of a slow request, so a room that is already open costs nothing.
Response UnlockGame(Call& call) {
    const Player player = call.Caller();
    Json::Array rooms = RoomsOfWorld(call, call.Param(0));
    const auto room = FindEntry(rooms, call.Param(1));
    if (room == rooms.end()) throw std::invalid_argument("There is no such room in that world");
    if (!room->At("unlocked").AsBool()) {
        // Takes the price with this server's changes applied. Spending comes first, so if it
        // throws, the room is not marked as bought.
        player.Spend({.tickets = room->At("price").AsInteger()});
        player.State(kRoomsState).Set(call.Param(1), true);
    }
    return Json::Object{{"balance", player.Wallet().ToJson()}};
}

const Feature kRooms([](Routes& routes) {
    routes.Get("lobbyWorld", LobbyWorld);
    routes.Get("WorldLobbyEventsDescription", WorldLobbyEventsDescription);
    routes.Get("UnlockGame", UnlockGame);
    routes.Control("room NAME OBJECT", [](Server& server, Arguments& arguments) {
        const std::string name = arguments.Word();
        ChangeRoom(server, name, arguments.Value());
        return Json();
    });
});

}  // namespace

ListedRoom::ListedRoom(Room room) {
    Listing().push_back(std::move(room));
    // Sorted at each addition, since the order in which constants of different source files are
    // constructed is not fixed. Rooms of equal place go by name.
    std::ranges::sort(Listing(), {}, [](const Room& listed) { return std::tie(listed.place, listed.name); });
}

const std::vector<Room>& ListedRooms() {
    return Listing();
}

const Room& RoomNamed(std::string_view name) {
    const auto room = std::ranges::find(Listing(), name, &Room::name);
    if (room == Listing().end()) throw std::invalid_argument("There is no room " + std::string(name));
    return *room;
}

Json::Array RoomsInfo(Server& server, Player player) {
    Json::Array entries;
    for (const Room& room : Listing()) entries.push_back(EntryOf(room));
    for (const Json::Member& change : server.Players().SharedState(kRoomsState).AsObject()) {
        if (const auto entry = FindEntry(entries, change.key); entry != entries.end()) {
            Merge(*entry, change.value);
        } else if (change.value.Find("world")) {
            // A change to an unlisted name counts only if it gives a "world". Such a room starts
            // from the defaults, with price 0, and goes to the end of the list whatever its name.
            Merge(entries.emplace_back(EntryOf({change.key})), change.value);
        }
    }
    for (Json& entry : entries) {
        // The presence of the key is what counts, not its value. This runs after the changes are
        // merged, so a room listed at 60 tickets and changed to 0 is open to everyone, and a
        // change cannot set "unlocked" itself.
        const bool isBought = player.State(kRoomsState).Find(entry.At("gameName").AsString());
        entry.Set("unlocked", isBought || entry.At("price").AsInteger() == 0);
    }
    return entries;
}

void ChangeRoom(Server& server, std::string_view name, const Json& members) {
    Json& changes = server.Players().SharedState(kRoomsState);
    const Json* const earlier = changes.Find(name);
    // Builds on the earlier change, so setting "price" and later "event" keeps both.
    Json change = earlier ? *earlier : Json(Json::Object());
    Merge(change, members);
    changes.Set(name, std::move(change));
}

}  // namespace plexo::devserver

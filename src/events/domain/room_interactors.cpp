/*
 * Fetches a world's rooms and its outstanding events over REST and turns the JSON answers into
 * domain records. Each response struct lists its JSON fields in Describe, and a Map function,
 * handed to Send with the struct's type, checks and converts it. The facade chains the two calls:
 * the events are asked for only once the rooms have come, and EndedHandler gets both together.
 */
#include "events/domain/room_interactors.h"

#include "platform/base/log.h"
#include "server/rest/mapping.h"

namespace plexo::events {
namespace {

using lobby::GameTypeQueryString;
using lobby::RoomsResponseVo;

// Adds no fields of its own, only the JSON names for those it inherits.
struct EventRoomsInfoResponseDto : EventDomainPoco {
    void Describe(JsonFields& fields) {
        fields("name", name);
        fields("type", type);
        fields("nextDraw", nextDraw);
    }
};

struct EventsRoomsInfoResponseDto {
    std::string gameName;
    std::string world;
    std::string minVersion;
    bool unlocked = false;
    std::optional<EventRoomsInfoResponseDto> event;
    Long price = 0;
    /// A state's name; anything else but null cannot be read as one.
    Json gameState;

    void Describe(JsonFields& fields) {
        fields("gameName", gameName);
        fields("world", world);
        fields("minVersion", minVersion);
        fields("unlocked", unlocked);
        fields("event", event);
        fields("price", price);
        fields("gameState", gameState);
    }
};

struct RoomsInfoResponseDto {
    // Optional, so that a list that is absent can be told from an empty one, which maps to no
    // rooms.
    std::optional<std::vector<EventsRoomsInfoResponseDto>> roomsInfo;

    void Describe(JsonFields& fields) { fields("roomsInfo", roomsInfo); }
};

RoomsResponseVo MapRooms(const RoomsInfoResponseDto& dto) {
    RoomsResponseVo rooms;
    for (const EventsRoomsInfoResponseDto& room : Required(dto.roomsInfo)) {
        // A state of the wrong kind, such as a number, fails the whole answer, while an unknown
        // name costs only its own room.
        if (!room.gameState.IsNull() && !room.gameState.IsString()) {
            throw DtoToVoMapperException(
                fmt::format("The room {} has a state that is not a name: {}", room.gameName, room.gameState.Dump()));
        }
        const std::string stateName = room.gameState.IsString() ? room.gameState.AsString() : "";
        // One that this build does not know, perhaps newer than it, is no reason to refuse the others.
        const auto state = ParseEnum<lobby::GameState>(stateName, true);
        if (!state) {
            Log::Warning("The room {} is left out: its state is '{}'", room.gameName, stateName);
            continue;
        }
        // A minVersion that cannot be parsed counts as the installed version, so it does not keep
        // the room from the answer.
        rooms.roomInfo.push_back({room.gameName, room.world,
                                  Version::Parse(room.minVersion).value_or(Version::Installed()), room.unlocked,
                                  room.price, *state, room.event});
    }
    return rooms;
}

struct EventsInfoDto : EventsInfoDataLayerPoco {
    void Describe(JsonFields& fields) {
        fields("type", type);
        fields("gameNames", gameNames);
    }
};

struct WorldLobbyEventsResponseDto {
    std::optional<std::vector<EventsInfoDto>> eventsInfo;

    void Describe(JsonFields& fields) { fields("eventsInfo", eventsInfo); }
};

std::vector<EventsInfoDataLayerPoco> MapEvents(const WorldLobbyEventsResponseDto& dto) {
    const std::vector<EventsInfoDto>& events = Required(dto.eventsInfo);
    // Copies only the base part of each element. Nothing is lost while EventsInfoDto has no fields
    // of its own.
    return {events.begin(), events.end()};
}

}  // namespace

void DoRoomInfoInteractor::Interact(const RestRequestVo& request) {
    Send<RoomsInfoResponseDto>(request, MapRooms);
}

void WorldLobbyEventsDescriptionInteractor::Interact(const RestRequestVo& request) {
    Send<WorldLobbyEventsResponseDto>(request, MapEvents);
}

void DoGameChooserInfoFacadeInteractor::Interact(const GameTypeQueryString& world) {
    // A request made while either call is running is dropped without an answer.
    if (IsBusy()) return;
    // The world is captured by value, since it came by reference and the answer may arrive after
    // this method has returned.
    _rooms.Call(
        this, {HttpRequestMethod::Get, _endPoints->Casino().lobbyWorld, {EnumName(world)}},
        [this, world](const RoomsResponseVo& rooms) { AddEvents(world, rooms); },
        &DoGameChooserInfoFacadeInteractor::RaiseError, &DoGameChooserInfoFacadeInteractor::AbortedHandler);
}

void DoGameChooserInfoFacadeInteractor::AddEvents(GameTypeQueryString world, RoomsResponseVo rooms) {
    // This endpoint has the slots world in the plural.
    const std::string name = world == GameTypeQueryString::slot ? "slots" : "vb";
    // The closure keeps the rooms until the events arrive. If this call fails, the error is raised
    // and the rooms are not delivered.
    _events.Call(
        this, {HttpRequestMethod::Get, _endPoints->Common().events.worldLobbyEventsDescription, {name}},
        [this, rooms](const std::vector<EventsInfoDataLayerPoco>& events) { EndedHandler({rooms.roomInfo, events}); },
        &DoGameChooserInfoFacadeInteractor::RaiseError, &DoGameChooserInfoFacadeInteractor::AbortedHandler);
}

}  // namespace plexo::events

// The rooms of a world: as the server lists them, and as the lobby offers them.
#pragma once

#include <memory>
#include <optional>

#include "app/version.h"
#include "events/domain/event_records.h"
#include "foundation/scene_name.h"

namespace plexo::lobby {

/// The names are the server's for the two worlds.
enum class GameTypeQueryString { vb, slot };

enum class GameState { DUMMY, ACTIVE, BETA, NEW, INACTIVE, NEED_UPDATE };

struct RoomInfoDomainPoco {
    std::string roomName;
    std::string world;
    Version minVersion = Version::Installed();
    bool unlocked = false;
    /// In tickets.
    Long price = 0;
    GameState gameState = GameState::DUMMY;
    std::optional<events::EventDomainPoco> event;
};

struct RoomsResponseVo {
    std::vector<RoomInfoDomainPoco> roomInfo;
    std::vector<events::EventsInfoDataLayerPoco> eventsInfo;
};

/// A room that this build has a game for. Left as it is, it is the filler of an unfinished page.
struct RoomGamePresentationPoco {
    std::string roomName;
    bool isLocked = true;
    Long price = 0;
    bool hasEvent = false;
    std::string eventName;
    std::string eventType;
    std::string world;
    GameState gameState = GameState::DUMMY;
    SceneName gameScene = SceneName::Splash;
    SceneName loaderScene = SceneName::Splash;
};

/// Shared, so that an unlock reaches the list that it came from.
using RoomGame = std::shared_ptr<RoomGamePresentationPoco>;

}  // namespace plexo::lobby

// What the server says of timed prize events.
#pragma once

#include <string>
#include <vector>

#include "plexo.h"

namespace plexo::events {

enum class EventType { SKYLUNE, BOTIN };
/// The names are also the labels that the player sees.
enum class EventSize { XS, S, M, L, XL };
enum class EventPrizeType { RED, BLUE, YELLOW, GREEN };
enum class BetSizeType { High, Medium, Low, NoSize };

struct EventPrizeInfoResponseVo {
    EventPrizeType type = EventPrizeType::RED;
    /// At the next draw.
    Long prize = 0;
    /// The least that plays for it.
    Long bet = 0;
    /// At the start of the draw period.
    Long initialPrize = 0;

    bool operator==(const EventPrizeInfoResponseVo&) const = default;
};

/// One size of an event, with a prize of each colour, the largest first.
struct EventPrizesResponseVo {
    EventSize eventSize = EventSize::XS;
    std::vector<EventPrizeInfoResponseVo> prizes;
    /// In game time, as Clock::Time counts it.
    Float nextDraw = 0;
    /// Of one draw period, in milliseconds.
    Long eventDuration = 0;
};

/// The smallest first. None is without prizes.
using EventSizes = std::vector<EventPrizesResponseVo>;

struct EventInfoResponseVo {
    std::string name;
    std::string roomName;
    EventType type = EventType::SKYLUNE;
    /// The bet with which the room is played outside the event.
    Long noEventBet = 0;
    Long maxUserBet = 0;
    EventSizes prizes;
};

/// The event that runs in a room of a room list.
struct EventDomainPoco {
    std::string name;
    std::string type;
    Long nextDraw = 0;
};

/// One outstanding event of a world, and the rooms that take part in it.
struct EventsInfoDataLayerPoco {
    std::string type;
    std::vector<std::string> gameNames;
};

}  // namespace plexo::events

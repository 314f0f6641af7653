// An event's description on the wire. Answers and pushes carry the same sizes.
#pragma once

#include "events/domain/event_records.h"
#include "platform/json/json_mapping.h"

namespace plexo::events {

struct EventPrizeInfoResponseDto : EventPrizeInfoResponseVo {
    void Describe(JsonFields& fields);
};

struct EventPrizesResponseDto {
    EventSize eventSize = EventSize::XS;
    std::vector<EventPrizeInfoResponseDto> prizes;
    /// Milliseconds from now.
    Long nextDraw = 0;
    Long eventDuration = 0;

    void Describe(JsonFields& fields);
};

struct EventInfoResponseDto {
    std::string name;
    std::string roomName;
    EventType type = EventType::SKYLUNE;
    Long noEventBet = 0;
    Long maxUserBet = 0;
    std::vector<EventPrizesResponseDto> prizes;

    void Describe(JsonFields& fields);
};

/// A push is trusted to list each size's prizes in order.
enum class PrizeOrder { LargestFirst, AsReceived };

/// `now` is the game time. Throws for no sizes, a size without prizes, and an unknown colour.
EventSizes MapEventSizes(const std::vector<EventPrizesResponseDto>& sizes, double now, PrizeOrder order);
EventInfoResponseVo MapEventInfo(const EventInfoResponseDto& dto, double now);

}  // namespace plexo::events

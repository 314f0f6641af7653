/*
 * Names the JSON fields of an event's description and maps the parsed records to the domain's.
 * MapEventSizes does the checking and ordering for whole descriptions, through MapEventInfo, and
 * for callers that have only the sizes.
 */
#include "events/data/event_dtos.h"

#include <algorithm>

#include "foundation/exceptions.h"

namespace plexo::events {

void EventPrizeInfoResponseDto::Describe(JsonFields& fields) {
    fields("type", type);
    fields("prize", prize);
    fields("bet", bet);
    fields("initialPrize", initialPrize);
}

void EventPrizesResponseDto::Describe(JsonFields& fields) {
    fields("eventSize", eventSize);
    fields("prizes", prizes);
    fields("nextDraw", nextDraw);
    fields("eventDuration", eventDuration);
}

void EventInfoResponseDto::Describe(JsonFields& fields) {
    fields("name", name);
    fields("roomName", roomName);
    fields("type", type);
    fields("noEventBet", noEventBet);
    fields("maxUserBet", maxUserBet);
    fields("prizes", prizes);
}

EventSizes MapEventSizes(const std::vector<EventPrizesResponseDto>& sizes, double now, PrizeOrder order) {
    if (sizes.empty()) throw DtoToVoMapperException("The event has no sizes");
    EventSizes mapped;
    for (const EventPrizesResponseDto& size : sizes) {
        if (size.prizes.empty()) throw DtoToVoMapperException("A size of the event has no prizes");
        // Compares with the first and last colour of the enum, so a colour added outside that span
        // would be refused until this changes.
        const auto isOfNoColour = [](const auto& prize) {
            return prize.type < EventPrizeType::RED || prize.type > EventPrizeType::GREEN;
        };
        if (std::ranges::any_of(size.prizes, isOfNoColour)) throw DtoToVoMapperException("A prize has no known colour");
        // Copies only the base part of each record, which holds all four fields.
        std::vector<EventPrizeInfoResponseVo> prizes(size.prizes.begin(), size.prizes.end());
        if (order == PrizeOrder::LargestFirst) {
            std::ranges::stable_sort(prizes, std::greater(), &EventPrizeInfoResponseVo::prize);
        }
        // Added up as double and narrowed last. With now at 100 and a delay of 2500 ms, the draw
        // is at 102.5.
        const auto nextDraw = static_cast<Float>(now + static_cast<double>(size.nextDraw) / 1000);
        mapped.push_back({size.eventSize, std::move(prizes), nextDraw, size.eventDuration});
    }
    // Taking the front is valid because sizes without prizes have thrown above. Sizes are compared
    // by their first prize, which under AsReceived is whichever the sender put first.
    std::ranges::stable_sort(mapped, {}, [](const EventPrizesResponseVo& size) { return size.prizes.front().prize; });
    return mapped;
}

EventInfoResponseVo MapEventInfo(const EventInfoResponseDto& dto, double now) {
    return {dto.name,       dto.roomName,   dto.type,
            dto.noEventBet, dto.maxUserBet, MapEventSizes(dto.prizes, now, PrizeOrder::LargestFirst)};
}

}  // namespace plexo::events

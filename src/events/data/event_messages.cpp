/*
 * Parses two kinds of push into private structs and converts them to domain records. A draw's
 * result is read leniently: an amount or credits left out only drop that part. An event's
 * description is all or nothing, since one empty size yields no result, while a size that is
 * present but invalid throws in MapEventSizes.
 */
#include "events/data/event_messages.h"

#include "events/data/event_dtos.h"
#include "server/rest/mapping.h"

namespace plexo::events {
namespace {

struct PrizeDataPoco {
    EventPrizeType type = EventPrizeType::RED;
    // Optional, so that an amount left out can be told from a real 0.
    std::optional<Long> prize;

    void Describe(JsonFields& fields) {
        fields("type", type);
        fields("prize", prize);
    }
};

struct EventResultSkyluneMessageBrokerInfo {
    std::string eventName;
    bool exit = false;
    std::optional<BalanceResponseDto> balance;
    std::vector<PrizeDataPoco> prizes;
    std::optional<PrizeDataPoco> wonPrize;

    void Describe(JsonFields& fields) {
        fields("eventName", eventName);
        fields("exit", exit);
        fields("balance", balance);
        fields("prizes", prizes);
        fields("wonPrize", wonPrize);
    }
};

struct EventSkyluneMessageBrokerInfo {
    std::string eventName;
    EventType eventType = EventType::SKYLUNE;
    std::string roomName;
    std::vector<std::optional<EventPrizesResponseDto>> prizes;

    void Describe(JsonFields& fields) {
        fields("eventName", eventName);
        fields("eventType", eventType);
        fields("roomName", roomName);
        fields("prizes", prizes);
    }
};

}  // namespace

EventResultSkyluneMessageBrokerVo ReadEventResult(const push::MessageBrokerResponseVo& message) {
    const auto info = message.GetData<EventResultSkyluneMessageBrokerInfo>();
    // Returns before the other members are looked at, so they keep their defaults even if the push
    // filled them.
    if (info.exit) return {info.eventName, true};

    // A colour whose amount it does not tell shows none rather than 0.
    std::vector<EventPrizeInfoResponseVo> prizes;
    // If red comes with 500 and blue without an amount, the result lists red alone. The list can
    // therefore be shorter than the one received, or empty.
    for (const PrizeDataPoco& prize : info.prizes) {
        if (prize.prize) prizes.push_back({prize.type, *prize.prize});
    }
    // Only the credits of its balance are read; without them the win is shown all the same.
    std::optional<BalanceResponseVo> balance;
    if (info.balance && info.balance->credits) balance = BalanceResponseVo{.credits = *info.balance->credits};
    std::optional<PrizeDomainPoco> won;
    // A colour without its amount counts as no known win, the same as when the prize is absent.
    if (info.wonPrize && info.wonPrize->prize) won = PrizeDomainPoco{info.wonPrize->type, *info.wonPrize->prize};
    return {info.eventName, false, balance, std::move(prizes), won};
}

std::optional<EventInfoResponseVo> ReadEventPrizes(const push::MessageBrokerResponseVo& message, double now) {
    const auto info = message.GetData<EventSkyluneMessageBrokerInfo>();
    std::vector<EventPrizesResponseDto> sizes;
    for (const std::optional<EventPrizesResponseDto>& size : info.prizes) {
        // A shorter list would pass for the complete event, so a single gap gives up the whole
        // message.
        if (!size) return std::nullopt;
        sizes.push_back(*size);
    }
    // Must come before the mapping, which throws for an empty list; here that is an ordinary
    // "nothing yet".
    if (sizes.empty()) return std::nullopt;
    // The two bets are not in this push and stay 0. The sizes are still sorted; only the prizes
    // within each keep their order.
    return EventInfoResponseVo{.name = info.eventName,
                               .roomName = info.roomName,
                               .type = info.eventType,
                               .prizes = MapEventSizes(sizes, now, PrizeOrder::AsReceived)};
}

}  // namespace plexo::events

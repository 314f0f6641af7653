// The two pushes that carry an event's data. Reading one throws when it does not fit.
#pragma once

#include "events/domain/event_records.h"
#include "push/push_message.h"
#include "server/session/balance.h"

namespace plexo::events {

struct PrizeDomainPoco {
    EventPrizeType type = EventPrizeType::RED;
    Long prize = 0;

    bool operator==(const PrizeDomainPoco&) const = default;
};

struct EventResultSkyluneMessageBrokerVo {
    std::string eventName;
    /// Nothing was won, and nothing below is set.
    bool exit = false;
    /// Only its credits are read: the push need not give the rest. None where it tells no credits.
    std::optional<BalanceResponseVo> balance;
    std::vector<EventPrizeInfoResponseVo> prizes;
    /// None where the push does not tell the colour won and its amount.
    std::optional<PrizeDomainPoco> wonPrize;

    bool operator==(const EventResultSkyluneMessageBrokerVo&) const = default;
};

EventResultSkyluneMessageBrokerVo ReadEventResult(const push::MessageBrokerResponseVo& message);

/// Without the two bets. Nothing while the message lacks a size. `now` is the game time.
std::optional<EventInfoResponseVo> ReadEventPrizes(const push::MessageBrokerResponseVo& message, double now);

}  // namespace plexo::events

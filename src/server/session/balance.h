#pragma once

#include <optional>

#include "plexo.h"

namespace plexo::platform {
class JsonFields;
}

namespace plexo::server {

/// The player's four counters, all of them as the server holds them.
struct BalanceDomainLayerPoco {
    Long credits = 0;
    Long tickets = 0;
    Long xps = 0;
    Long vips = 0;

    bool operator==(const BalanceDomainLayerPoco&) const = default;
};

/// The balance as an answer gives it. A counter that the answer leaves out, or sends as null, is absent: it is not
/// the player's 0. What the game writes of it reads back the same.
struct BalanceDataLayerPoco {
    std::optional<Long> credits;
    std::optional<Long> tickets;
    std::optional<Long> xps;
    std::optional<Long> vips;

    void Describe(JsonFields& fields);
    bool operator==(const BalanceDataLayerPoco&) const = default;

    /// It tells all four counters.
    bool IsWhole() const { return credits && tickets && xps && vips; }
    /// Each counter that it tells, and for the others those given.
    BalanceDomainLayerPoco Over(const BalanceDomainLayerPoco& kept) const {
        return {credits.value_or(kept.credits), tickets.value_or(kept.tickets), xps.value_or(kept.xps),
                vips.value_or(kept.vips)};
    }
};

using BalanceResponseDto = BalanceDataLayerPoco;
using BalanceResponseVo = BalanceDomainLayerPoco;
/// The counters of a balance that an answer told, each on its own. The game takes each that it tells and keeps the
/// figure it shows for each that it leaves out, and asks the server for the balance where it is not whole: no figure
/// passes as 0, and none that came is dropped for want of another.
using ToldBalance = BalanceDataLayerPoco;

/// Where a balance stands in the order in which the server ran what it granted. An answer's stands at the number of the
/// copy that brought it (the registry's `AnswerBeingRead`): the server runs copies in the order in which they come, so
/// it holds what every copy sent before granted. A push carries no such number: it stands after the copies sent before
/// it came and before those sent after (one that was out as it came may have been run before it or after), and two
/// pushes stand in the order in which they came.
struct BalanceOrder {
    Long copy = 0;
    /// 0 for an answer; for a push, its number among the pushes heard.
    Long push = 0;

    auto operator<=>(const BalanceOrder&) const = default;
};

/// What an answer tells of its balance: nothing where it has none.
ToldBalance MapBalance(const std::optional<BalanceResponseDto>& dto);
/// The whole balance, where the answer cannot be read without it: throws DtoToVoMapperException when it leaves out
/// any counter.
BalanceResponseVo RequiredBalance(const std::optional<BalanceResponseDto>& dto);

}  // namespace plexo::server

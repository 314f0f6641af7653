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

/// Where an answer told a balance, which it keeps wherever and whenever it is stored.
struct ToldAt {
    BalanceOrder order;
    /// The last copy sent as the answer was heard: one numbered above it was sent after it came, and the server ran it
    /// after this one.
    Long heardAfter = 0;
    /// Told by a request that only reads the balance (a user detail, the looks, the lobby). The server may have run it
    /// before or after a copy that was out at the same time, so it never outdates what such a copy told.
    bool readsOnly = false;

    bool operator==(const ToldAt&) const = default;
};

/// The balance as an answer gives it. A counter that the answer leaves out, or sends as null, is absent: it is not
/// the player's 0. What the game writes of it reads back the same.
struct BalanceDataLayerPoco {
    std::optional<Long> credits;
    std::optional<Long> tickets;
    std::optional<Long> xps;
    std::optional<Long> vips;

    /// Where the answer that told it was read, if it came in one. It is no part of the figures.
    std::optional<ToldAt> at;

    void Describe(JsonFields& fields);
    /// The same figures, wherever they were told.
    bool operator==(const BalanceDataLayerPoco& other) const {
        return credits == other.credits && tickets == other.tickets && xps == other.xps && vips == other.vips;
    }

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

/// What an answer tells of its balance, nothing where it has none, with where it was told when an answer is being read.
ToldBalance MapBalance(const std::optional<BalanceResponseDto>& dto);
/// The whole balance, where the answer cannot be read without it: throws DtoToVoMapperException when it leaves out
/// any counter.
BalanceResponseVo RequiredBalance(const std::optional<BalanceResponseDto>& dto);

}  // namespace plexo::server

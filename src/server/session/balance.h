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
};

using BalanceResponseDto = BalanceDataLayerPoco;
using BalanceResponseVo = BalanceDomainLayerPoco;

/// The whole balance, or none when the answer has none or leaves out any of its counters. No figure passes as 0:
/// where none comes, the game keeps what it shows and asks the server, as for an answer without its balance.
std::optional<BalanceResponseVo> MapBalance(const std::optional<BalanceResponseDto>& dto);
/// The same where the answer cannot be read without it: throws DtoToVoMapperException when it gives none.
BalanceResponseVo RequiredBalance(const std::optional<BalanceResponseDto>& dto);

}  // namespace plexo::server

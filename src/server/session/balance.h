#pragma once

#include "plexo.h"

namespace plexo::platform {
class JsonFields;
}

namespace plexo::server {

/// The player's four counters.
struct BalanceDomainLayerPoco {
    Long credits = 0;
    Long tickets = 0;
    Long xps = 0;
    Long vips = 0;

    void Describe(JsonFields& fields);
    bool operator==(const BalanceDomainLayerPoco&) const = default;
};

// A balance has one shape in every layer. In a DTO make it optional and map it with Required: one that is missing
// must never pass as four zeros.
using BalanceResponseDto = BalanceDomainLayerPoco;
using BalanceDataLayerPoco = BalanceDomainLayerPoco;
using BalanceResponseVo = BalanceDomainLayerPoco;

}  // namespace plexo::server

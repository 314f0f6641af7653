#pragma once

#include <cstdint>

namespace plexo::foundation {

using Bool = bool;
using Int = std::int32_t;
/// Credits, tickets, bets and every other amount.
using Long = std::int64_t;
using Float = float;
using Double = double;

/// Stands where a layer's contract wants a type and there is no data.
struct Nothing {
    bool operator==(const Nothing&) const = default;
};
using NothingRequestVo = Nothing;
using NothingResponseVo = Nothing;
using NothingResponseDto = Nothing;

}  // namespace plexo::foundation

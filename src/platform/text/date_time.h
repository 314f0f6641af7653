#pragma once

#include <chrono>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace plexo::platform {

/// A moment in UTC.
using DateTime = std::chrono::sys_time<std::chrono::milliseconds>;

inline constexpr std::string_view kIsoDateTime = "yyyy-MM-ddTHH:mm:ssZ";

/// Throws std::out_of_range outside the years 1 to 9999.
DateTime FromUnixMilliseconds(std::int64_t milliseconds);
std::int64_t ToUnixMilliseconds(DateTime time);

/// Runs of y, M, d, H, m and s are numbers padded to the run's length ("yy" is the year's last two digits), "fff" is
/// the milliseconds, and all else is copied.
std::string FormatDateTime(DateTime time, std::string_view pattern = kIsoDateTime);

/// ISO 8601: "2024-02-29", then optionally a time with fractions and "Z" or an offset. No zone means UTC.
std::optional<DateTime> ParseDateTime(std::string_view text);

/// What to add to a moment to read it as the clock on the user's wall.
std::chrono::seconds LocalOffset(DateTime time);

}  // namespace plexo::platform

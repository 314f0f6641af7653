#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace plexo::platform {

/// The longest text of an address: an IPv6 address with an IPv4 tail, in full.
inline constexpr std::size_t kLongestIpAddress = 45;

/// The address as the system writes it back: an IPv4 dotted quad without leading zeros, or an IPv6 address in its
/// shortest form, in lower case. Nothing for anything else, also for blanks around an address and for a zone after
/// one, which no public address has.
std::optional<std::string> CanonicalIpAddress(std::string_view text);

}  // namespace plexo::platform

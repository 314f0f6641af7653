#pragma once

#include <string_view>

namespace plexo::platform {

/// An IPv4 dotted quad without leading zeros, or an IPv6 address with or without a zone. White space may surround it.
bool IsIpAddress(std::string_view text);

}  // namespace plexo::platform

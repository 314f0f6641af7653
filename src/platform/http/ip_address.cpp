/*
 * Brings an IP address to one spelling by parsing it with inet_pton and writing it back with
 * inet_ntop.
 */
#include "platform/http/ip_address.h"

#include <arpa/inet.h>

#include <array>

namespace plexo::platform {

std::optional<std::string> CanonicalIpAddress(std::string_view text) {
    if (text.empty() || text.size() > kLongestIpAddress) return std::nullopt;
    const std::string address(text);
    // inet_pton stops at the first zero byte, so whatever follows one would go unnoticed.
    if (address.find('\0') != std::string::npos) return std::nullopt;

    in6_addr parsed{};
    const int family = address.find(':') == std::string::npos ? AF_INET : AF_INET6;
    if (inet_pton(family, address.c_str(), &parsed) != 1) return std::nullopt;
    std::array<char, INET6_ADDRSTRLEN> written{};
    if (!inet_ntop(family, &parsed, written.data(), written.size())) return std::nullopt;
    return std::string(written.data());
}

}  // namespace plexo::platform

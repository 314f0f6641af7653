#include "platform/http/ip_address.h"

#include <arpa/inet.h>

#include <string>

#include "platform/text/strings.h"

namespace plexo::platform {

bool IsIpAddress(std::string_view text) {
    std::string address(Trim(text));
    if (address.find('\0') != std::string::npos) return false;

    in6_addr parsed{};
    if (inet_pton(AF_INET, address.c_str(), &parsed) == 1) return true;
    if (const std::size_t zone = address.find('%'); zone != std::string::npos && zone + 1 < address.size())
        address.resize(zone);
    return inet_pton(AF_INET6, address.c_str(), &parsed) == 1;
}

}  // namespace plexo::platform

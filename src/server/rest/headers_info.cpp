/*
 * Builds a request's headers from the stored fields, the version constant and the touch clock,
 * leaving out those without a value.
 */
#include "server/rest/headers_info.h"

#include "foundation/global_constants.h"
#include "server/rest/rest_configuration.h"

namespace plexo::server {

WwwHeaders HeadersInfo::BuildHeaders() const {
    using namespace RestHeadersConfiguration;

    WwwHeaders headers;
    const auto add = [&](std::string_view name, std::string_view value) {
        if (!value.empty()) headers.Add(name, value);
    };
    add(kAuthorization, bearerToken);
    add(kPlatform, platform);
    add(kDeviceModel, deviceModel);
    add(kManufacturerId, manufacturerDeviceId);
    add(kVersion, GlobalConstants::kApplicationVersion);
    // The time is read at this moment, so headers kept for a later request would understate it.
    add(kMillisecondsSinceLastTouch, std::to_string(_lastTouch->MillisecondsSinceLastTouch()));
    return headers;
}

}  // namespace plexo::server

#pragma once

#include <string>
#include <string_view>

#include "platform/json/json_mapping.h"

namespace plexo::app {

/// Where the installation came from, as the anonymous login tells the server.
struct ReferralPoco {
    std::string type = "default";
    std::string reference = "1";

    void Describe(platform::JsonFields& fields) {
        fields("type", type);
        fields("reference", reference);
    }
    bool operator==(const ReferralPoco&) const = default;
};

/// Reads the deployment's install referrer, "type=ads&reference=c7", encoded up to twice. Anything else gives the
/// default.
ReferralPoco GetReferrer(std::string_view installReferrer);

}  // namespace plexo::app

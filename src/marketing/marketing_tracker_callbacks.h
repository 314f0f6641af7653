#pragma once

#include "platform/tracking/tracking.h"
#include "plexo.h"

namespace plexo::marketing {

/// Where the attribution service's answers arrive. It is bound above the project, and so outlives a restart.
class MarketingTrackerCallbacks final : public Object {
public:
    Event<AttributionSource> OnAttributionChanged;
    /// Carries a promo's key across the restart that a link opened in a room leads to.
    std::string pendingPromoKeyToBeRedeemed;
};

/// The undecoded value of a link's first parameter of that name; nothing when it is missing or empty.
std::optional<std::string> FindLinkParameter(std::string_view link, std::string_view name);

}  // namespace plexo::marketing

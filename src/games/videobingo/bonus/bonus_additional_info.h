#pragma once

#include "platform/json/json_mapping.h"
#include "plexo.h"

namespace plexo::games::videobingo {

/// What the server adds to a bonus game that is starting or being restored.
struct BonusAdditionalInfoPoco {
    /// What the mini-slots have added to each card with a mystery prize, in card order.
    std::vector<Long> multiplierPrizes;

    void Describe(JsonFields& fields) { fields("multiplierPrizes", multiplierPrizes); }
};

}  // namespace plexo::games::videobingo

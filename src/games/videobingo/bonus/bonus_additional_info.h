#pragma once

#include "platform/json/json_mapping.h"
#include "plexo.h"

namespace plexo::games::videobingo {

/// What the server adds to a bonus game that is starting or being restored.
struct BonusAdditionalInfoPoco {
    std::optional<Long> miniJackpotValue;
    /// One for each row of the pyramid that has been played.
    std::vector<Long> prizes;
    /// The cells of those rows that were not picked.
    std::vector<Long> grays;
    /// What the mini-slots have added to each card with a mystery prize, in card order.
    std::vector<Long> multiplierPrizes;

    void Describe(JsonFields& fields) {
        fields("miniJackpotValue", miniJackpotValue);
        fields("prizes", prizes);
        fields("grays", grays);
        fields("multiplierPrizes", multiplierPrizes);
    }
};

}  // namespace plexo::games::videobingo

#pragma once

#include "games/videobingo/bonus/selection/item_view_value.h"

namespace plexo::games::videobingo {

/// From how many whole bets on a prize is celebrated as medium, and as hot.
struct ZolvaniGrades {
    Int minPrizeForMediumAnimation = 0;
    Int minPrizeForHotAnimation = 0;

    WinAnimationType Of(Long value, Long bet) const {
        if (bet <= 0 || value / bet < minPrizeForMediumAnimation) return WinAnimationType::Mild;
        return value / bet < minPrizeForHotAnimation ? WinAnimationType::Medium : WinAnimationType::Hot;
    }
};

}  // namespace plexo::games::videobingo

#pragma once

#include "platform/base/numbers.h"
#include "plexo.h"

namespace plexo::games::videobingo {

/// One card that has won a mystery prize.
struct MiniSlotsViewValue {
    Int cardId = 0;
    /// What the multiplier adds to the card's prize.
    Long bonusWin = 0;
    Int multiplier = 1;

    Long CardStartingPrize() const { return multiplier >= 2 ? bonusWin / (multiplier - 1) : 0; }
    Long StartingPrizeAddedBonusWin() const { return CheckedAdd(bonusWin, CardStartingPrize()); }
};

}  // namespace plexo::games::videobingo

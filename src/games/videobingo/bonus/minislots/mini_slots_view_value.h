#pragma once

#include "plexo.h"

namespace plexo::games::videobingo {

/// One card that has won a mystery prize.
struct MiniSlotsViewValue {
    Int cardId = 0;
    /// What the multiplier adds to the card's prize.
    Long bonusWin = 0;
};

}  // namespace plexo::games::videobingo

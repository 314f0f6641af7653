#pragma once

#include "games/videobingo/bonus/bonus_signals.h"

namespace plexo::games::videobingo {

enum class ItemState {
    /// Hidden, and can be picked.
    Idle,
    /// Picked, and ends the bonus without a prize.
    Exit,
    /// Never picked, and shown at the end.
    Ghost,
    Win,
    /// Picked before the bonus was interrupted.
    AlreadyWon,
};

enum class WinAnimationType { Hot, Medium, Mild };

struct ItemViewValue {
    /// Its position on the board.
    Int id = 0;
    Long value = 0;
    ItemState itemState = ItemState::Idle;
    WinAnimationType winAnimation = WinAnimationType::Mild;
};

/// An item is showing its prize, so the marker may catch up.
struct SelectionBonusUpdateCurrentWonAction : Signal<> {};

}  // namespace plexo::games::videobingo

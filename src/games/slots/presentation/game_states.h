#pragma once

namespace plexo::games::slots {

/// What the room is doing, which decides what a press does.
enum class GameStates {
    Idle,
    Spinning,
    /// The reels have been told to stop at once.
    Fastplay,
    Recount,
    /// Nothing enters it; it keeps the values of those after it.
    MarkingPrize,
    BonusSpinning,
    /// Between two free spins.
    BonusIdle,
    BonusTransition,
    BonusRespinTransition,
    /// The whole win of a bonus is being counted.
    BonusLastRecount,
    Request,
    PlayingEnterBonusSound,
    FullScreenAnimation,
};

enum class GameModes {
    /// Manual play.
    Idle,
    Auto,
    Bonus,
    /// The reels show an earlier spin: after a login, or the one that started the bonus just ended.
    Restoration,
};

enum class WinAnimationType { SmallWin, MediumWin, BigWin, None };

}  // namespace plexo::games::slots

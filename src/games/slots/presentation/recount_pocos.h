// A recount: the won counter and the credits counter running up to their new values.
#pragma once

#include "engine/audio/sound.h"
#include "games/slots/presentation/game_states.h"
#include "plexo.h"

namespace plexo::games::slots {

struct SlotsWonRecountPoco {
    Long currentWonValue = 0;
    Long wonValue = 0;
    bool hasWonAnimation = false;
    GameModes gameMode = GameModes::Idle;

    // The recount model fills the rest.
    bool resetWon = false;
    bool hasFullScreenAnimation = false;
    /// Exactly one counter moves the game on: this one in free games and for an autoplay win, else the credits.
    bool endsRecount = false;
    Asset<Sound> recountSound;
};

struct SlotsCreditsRecountPoco {
    Long currentCredits = 0;
    Long newCredits = 0;
    bool hasCreditsAnimation = false;
    GameModes gameMode = GameModes::Idle;
    bool lastFreeGamesSpin = false;
    /// The win that grades the count and that a full-screen prize shows, where it is not what the bar counts: the free
    /// games' whole win, which a balance shown meanwhile may hold in part or whole.
    std::optional<Long> wonShown;

    /// The recount model fills it.
    Asset<Sound> recountSound;

    Long WonShown() const { return wonShown.value_or(newCredits - currentCredits); }
};

struct SlotsRecountPoco {
    SlotsWonRecountPoco won;
    SlotsCreditsRecountPoco credits;
    /// Per line.
    Long bet = 0;
};

struct SlotsWinAnimationPoco {
    WinAnimationType animationType = WinAnimationType::None;
    SlotsCreditsRecountPoco credits;
    SlotsWonRecountPoco won;

    bool HasToShowBigPrice() const {
        return credits.hasCreditsAnimation &&
               (animationType == WinAnimationType::MediumWin || animationType == WinAnimationType::BigWin);
    }
};

}  // namespace plexo::games::slots

#pragma once

#include <optional>

#include "devserver/slots/machine.h"

namespace plexo::devserver::slots {

/// A series of free games. Nothing of it is paid until it is over.
struct Bonus {
    /// For the base spin that has won it.
    static Bonus WonBy(const Stop& stop);

    /// Counts a spin of the free games' reels.
    void PlayFreeGame(const Machine& machine, const Stop& stop);
    /// Plays the pending respin, which uses up no free game.
    Stop PlayRespin(const Machine& machine);
    bool IsOver() const { return gamesLeft == 0 && !respinFrom; }

    int gamesLeft = 0;
    /// In bets per line, with the base spin's win.
    std::int64_t won = 0;
    /// Where the reels stand, while a respin is owed.
    std::optional<Positions> respinFrom;
};

}  // namespace plexo::devserver::slots

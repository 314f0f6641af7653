// Two pots that all rooms and players share. They grow with time and with every stake.
#pragma once

#include <array>

#include "devserver/core/server.h"

namespace plexo::devserver::bingo {

struct Jackpot {
    const char* name;
    /// A bingo by this ball wins it, and those listed before it.
    int limitBall;
    /// It never holds less.
    std::int64_t floor;
};

inline constexpr std::array<Jackpot, 2> kJackpots{{{"BASE30", 30, 250'000}, {"BANK", 25, 1'000'000}}};
/// A lower stake wins its share of a pot.
inline constexpr std::int64_t kFullJackpotStake = 400;

/// Throws for an unknown name.
const Jackpot& JackpotNamed(std::string_view name);
std::int64_t JackpotValue(Server& server, const Jackpot& jackpot);
void SetJackpotValue(Server& server, const Jackpot& jackpot, std::int64_t value);
void FeedJackpots(Server& server, std::int64_t stake);

struct JackpotWin {
    std::string name;
    std::int64_t credits = 0;
};

/// Takes out of the pots what a bingo at that ball, counted from 1, wins at this stake.
JackpotWin TakeJackpots(Server& server, int ball, std::int64_t stake);

}  // namespace plexo::devserver::bingo

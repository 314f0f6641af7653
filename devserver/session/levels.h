// Levels and experience. The wallet's "xps" count within the current level; once they fill it, a level-up is pending,
// and every answer carries it until the player redeems it.
#pragma once

#include <array>

#include "devserver/core/accounts.h"

namespace plexo::devserver {

/// The bets of a line or a card that rooms offer. Every highest bet is one of them.
inline constexpr std::array<std::int64_t, 12> kBetLadder{1, 2, 5, 10, 20, 50, 100, 200, 500, 1000, 2000, 5000};

struct Level {
    std::int64_t number = 1;

    std::int64_t XpsToNext() const;
    std::int64_t MaxBetSlots() const;
    std::int64_t MaxBetVideoBingo() const;
    /// What reaching it pays.
    Balance Reward() const;
};

Level LevelOf(Player player);
void SetLevel(Player player, Level level);

/// The experience for `stake` credits played; `factor` is that of a power-up.
void AwardExperience(Player player, std::int64_t stake, std::int64_t factor = 1);

/// "gamificationData" of a spin, a bingo play or an extra ball. Ask once the wallet has been settled.
Json GamificationData(Player player);
/// "gamificationInfo" of the lobby's "userInfo".
Json GamificationInfo(Player player);

}  // namespace plexo::devserver

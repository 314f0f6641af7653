// The bonus games that follow the end of a bet: the mini-slots for the mystery prizes, then the title's own.
#pragma once

#include "devserver/bingo/game.h"
#include "devserver/core/server.h"

namespace plexo::devserver::bingo {

struct BonusPick {
    std::int64_t won = 0;
    /// The answer's "values" and "additionalInfo".
    std::vector<std::int64_t> values;
    Json additionalInfo;
    bool endsBonus = false;
};

struct BonusGame {
    /// What the client knows it by.
    std::string_view id;
    /// Keeps what it needs between picks in `game.bonuses.state`, which starts as null.
    BonusPick (*pick)(Server& server, Game& game, int position);
};

struct Title {
    std::string_view room;
    std::string_view bonus;
};

/// Throws for an unknown room.
const Title& TitleOf(std::string_view room);

/// Lists the games that the cards have won.
void QueueBonuses(const Title& title, Game& game);
/// Plays one pick of the first of them, and takes that game off the list if the pick ends it.
BonusPick PickBonus(Server& server, Game& game, int position);

}  // namespace plexo::devserver::bingo

// The bonus games that follow the end of a bet: the mini-slots for the mystery prizes, and the title's own.
#pragma once

#include "devserver/bingo/game.h"
#include "devserver/core/server.h"

namespace plexo::devserver::bingo {

struct BonusPick {
    /// What it pays.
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
    /// Adds what the client needs to start or restore it, if anything.
    void (*describe)(const Game& game, Json& info) = nullptr;
};

struct Title {
    std::string_view room;
    std::string_view bonus;
    /// Now and then it comes instead.
    std::string_view rareBonus = {};
};

/// Throws for an unknown room.
const Title& TitleOf(std::string_view room);

/// Lists the games that the cards have won.
void QueueBonuses(Server& server, const Title& title, Game& game);
/// What goes with the first of them to the client, for all of them.
Json BonusInfo(const Game& game);
/// What a title's login adds for its bonus game; null for most.
Json AdditionalGameInfo(const Title& title);
/// Plays one pick of the first of them, and takes that game off the list if the pick ends it.
BonusPick PickBonus(Server& server, Game& game, int position);

}  // namespace plexo::devserver::bingo

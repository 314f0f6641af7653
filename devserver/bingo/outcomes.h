// Everything that is left to chance, unless a control command has ordered it. docs/bingo.md lists the orders.
#pragma once

#include "devserver/bingo/game.h"
#include "devserver/core/server.h"

namespace plexo::devserver::bingo {

/// A game with its base balls drawn and its phase decided. `wished` are the balls of a demonstration.
Game NextGame(Server& server, const Cards& cards, std::int64_t bet, const Json* wished = nullptr);

/// Nothing for the wild ball.
std::optional<int> NextExtraBall(Server& server, const Game& game);

/// After an extra ball or the wild ball: offers another or ends the game.
void DecideWhatFollows(Server& server, Game& game);

}  // namespace plexo::devserver::bingo

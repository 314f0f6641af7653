// The pieces of the answers that several routes share.
#pragma once

#include "devserver/bingo/game.h"

namespace plexo::devserver::bingo {

Json CardsToJson(const Cards& cards);
Json PrizeDefinitionsToJson();
Json JackpotsProportionalToJson();

/// Every prize and near win after so many of the game's balls.
Json PrizesToJson(const Game& game, std::size_t ballCount);
/// One set for each ball, from the first that has anything to show.
Json GameStatusToJson(const Game& game);
/// The phase and the offer as the login and the play spell them.
Json FirstOfferToJson(const Game& game);
/// What the answers for an extra ball and for the wild ball share.
Json BoughtBallToJson(const Game& game);

}  // namespace plexo::devserver::bingo

/*
 * Works out what a game's state means: which slots are free, what one more ball would add and what
 * a sale costs. The Describe methods name the fields for the JSON mapping, so a new field that has
 * to be kept must be added there as well.
 */
#include "devserver/bingo/game.h"

#include <algorithm>
#include <numeric>

namespace plexo::devserver::bingo {

void Offer::PutOnSale() {
    // A free ball stays free.
    if (price == 0) return;
    // A sale price of 0 would read as no sale.
    price = std::max<std::int64_t>(price, 2);
    // Rounds down, so 15 becomes 7. A price of 1 was raised to 2 and sells for 1.
    salePrice = price / 2;
    salePerCent = 50;
}

void Offer::Describe(JsonFields& fields) {
    fields("price", price);
    fields("salePrice", salePrice);
    fields("salePerCent", salePerCent);
}

void Bonuses::Describe(JsonFields& fields) {
    fields("ids", ids);
    fields("positions", positions);
    fields("values", values);
    fields("state", state);
    fields("mysteryWins", mysteryWins);
    fields("wonByPicks", wonByPicks);
    fields("won", won);
}

bool Game::IsFree(int slot) const {
    return slot >= 0 && slot < kExtraBalls && std::ranges::find(slots, slot) == slots.end();
}

int Game::FirstFreeSlot() const {
    int slot = 0;
    while (slot < kExtraBalls && !IsFree(slot)) ++slot;
    // Equals kExtraBalls when the row is full. The bound in the loop matters, as IsFree is false
    // for every slot past the end.
    return slot;
}

// Compares the cards with and without the ball on a copy, so the game is unchanged.
std::int64_t Game::GainOf(int ball) const {
    Balls more = balls;
    more.push_back(ball);
    return Picture::Of(cards, more).Worth() - Now().Worth();
}

// At least one ball must remain, as the maximum of an empty range is undefined.
int Game::BestBall() const {
    return std::ranges::max(Remaining(balls), {}, [this](int ball) { return GainOf(ball); });
}

void Game::Describe(JsonFields& fields) {
    fields("cards", cards);
    fields("bet", bet);
    fields("phase", phase);
    fields("balls", balls);
    fields("slots", slots);
    fields("wildSlot", wildSlot);
    fields("offer", offer);
    fields("hadExtras", hadExtras);
    fields("isOrdered", isOrdered);
    fields("borrowed", borrowed);
    fields("jackpot", jackpot);
    fields("jackpotWin", jackpotWin);
    fields("jackpotBall", jackpotBall);
    fields("jackpotCard", jackpotCard);
    fields("bonuses", bonuses);
}

void Room::Describe(JsonFields& fields) {
    fields("cards", cards);
    fields("bet", bet);
    fields("game", game);
}

}  // namespace plexo::devserver::bingo

// What a room keeps for a player. Amounts are in credits.
#pragma once

#include "devserver/bingo/paytable.h"
#include "platform/json/json_mapping.h"

namespace plexo::devserver::bingo {

using platform::Json;
using platform::JsonFields;

/// The price of the next extra ball.
struct Offer {
    static constexpr std::int64_t kNoSale = -1;

    std::int64_t price = 0;
    std::int64_t salePrice = kNoSale;
    int salePerCent = 0;

    std::int64_t ToPay() const { return salePrice == kNoSale ? price : salePrice; }
    /// At half price, unless it is free.
    void PutOnSale();
    void Describe(JsonFields& fields);
};

/// The bonus games that a game has won, and how far the first has come.
struct Bonuses {
    std::vector<std::string> ids;
    std::vector<int> positions;
    /// What each of those picks has shown, which is before the cards' multiplier.
    std::vector<std::int64_t> values;
    /// The running game's own.
    Json state;
    /// What the mini-slots have added to each mystery prize.
    std::vector<std::int64_t> mysteryWins;
    /// By the running game, and by those that are over.
    std::int64_t wonByPicks = 0;
    std::int64_t won = 0;

    void Describe(JsonFields& fields);
};

/// One play, from its draw until its last bonus game.
struct Game {
    enum class Phase {
        /// An extra ball is on offer.
        Extras,
        /// The player has the wild ball to place.
        Wild,
        /// No more balls come, and the win waits for the end of the bet.
        Over,
        /// The cards' win has been paid.
        Bonus,
    };

    Cards cards;
    std::int64_t bet = 0;
    Phase phase = Phase::Over;
    Balls balls;
    /// Where in the row each extra ball lies.
    std::vector<int> slots;
    int wildSlot = 0;
    Offer offer;
    bool hadExtras = false;
    /// Its draw was ordered, and from then on nothing special happens by chance.
    bool isOrdered = false;
    /// Extra balls paid out of the win.
    std::int64_t borrowed = 0;

    std::string jackpot;
    std::int64_t jackpotWin = 0;
    int jackpotBall = 0;
    int jackpotCard = 0;

    Bonuses bonuses;

    Picture PictureAfter(std::size_t ballCount) const { return Picture::Of(cards, std::span(balls).first(ballCount)); }
    Picture Now() const { return Picture::Of(cards, balls); }
    /// By the cards, less what was borrowed.
    std::int64_t Won() const { return Now().Value() * bet + jackpotWin - borrowed; }
    bool HasBallsToCome() const { return phase == Phase::Extras || phase == Phase::Wild; }
    bool IsFree(int slot) const;
    int FirstFreeSlot() const;

    /// What one more ball would add, in bets.
    std::int64_t GainOf(int ball) const;
    /// The first of those that would add most.
    int BestBall() const;

    void Describe(JsonFields& fields);
};

struct Room {
    /// Empty until the first deal.
    Cards cards;
    /// The last one played; 0 before.
    std::int64_t bet = 0;
    std::optional<Game> game;

    void Describe(JsonFields& fields);
};

}  // namespace plexo::devserver::bingo

/*
 * Decides the draw of a game, its extra balls and the offers between them, by chance or as ordered
 * through the server's outcomes. NextGame makes the draw and the first offer; after an extra ball,
 * which NextExtraBall chooses, DecideWhatFollows makes the next one. Both kinds of offer go
 * through MakeOffer, which sets the phase along with the price. Once a draw was ordered, isOrdered
 * keeps later chance events out, though single balls and offers can still be ordered.
 */
#include "devserver/bingo/outcomes.h"

#include <algorithm>
#include <cmath>

#include "devserver/bingo/jackpots.h"

namespace plexo::devserver::bingo {
namespace {

constexpr double kWildChance = 0.03;
constexpr double kFreeChance = 0.08;
constexpr double kSaleChance = 0.12;
/// Over what a ball is expected to win; it pays for the free ones and the sales.
constexpr double kMarkUp = 1.2;
constexpr int kMostTries = 1000;

/// What a draw must be like.
struct Order {
    std::string win;
    int card = 0;
    int pattern = 0;
    /// The ball that completes the win, from 1; without one, any.
    std::optional<int> at;
    /// On the next card. Only a draw with one gets extra balls.
    std::string near;
    bool wild = false;

    void Describe(JsonFields& fields) {
        fields("win", win);
        fields("card", card);
        fields("pattern", pattern);
        fields("at", at);
        fields("near", near);
        fields("wild", wild);
    }
};

// A jackpot's name asks for a bingo exactly at its limit, so "BANK" means ball 25. Any name not
// known here is taken for a prize, and PrizeNamed looks it up later.
Order Named(const std::string& name) {
    if (name == "lose") return {};
    if (name == "near") return {.near = "Pyramid"};
    if (name == "wild") return {.near = "Pyramid", .wild = true};
    const auto jackpot = std::ranges::find(kJackpots, name, &Jackpot::name);
    if (jackpot != kJackpots.end()) return {.win = "Bingo", .at = jackpot->limitBall};
    return {.win = name};
}

Balls Shuffled(Dice& dice, Balls balls) {
    dice.Shuffle(balls);
    return balls;
}

/// These first, and the rest by chance.
Balls DrawBeginningWith(Dice& dice, Balls balls) {
    const Balls rest = Shuffled(dice, Remaining(balls));
    // Remaining leaves out the balls given, so the two add up to 60 only if those are different
    // and in range. For {5, 5} it is 2 + 59 = 61.
    if (balls.size() > kBaseBalls || balls.size() + rest.size() != kNumbers)
        throw std::invalid_argument("A draw has up to 30 different balls from 1 to 60");
    balls.insert(balls.end(), rest.begin(), rest.end());
    balls.resize(kBaseBalls);
    return balls;
}

/// Fills a draw with balls that win nothing and bring no major prize near. It may fall short.
Balls FilledWithBlanks(Dice& dice, const Cards& cards, Balls balls) {
    const Picture wanted = Picture::Of(cards, balls);
    for (const int ball : Shuffled(dice, Remaining(balls))) {
        if (balls.size() == kBaseBalls) break;
        balls.push_back(ball);
        const Picture picture = Picture::Of(cards, balls);
        // A ball that changes the wins or the major nears is taken back, so the picture stays as
        // the needed balls made it.
        if (picture.Wins() != wanted.Wins() || picture.MajorNears() != wanted.MajorNears()) balls.pop_back();
    }
    return balls;
}

Balls OrderedDraw(Dice& dice, const Cards& cards, const Order& order) {
    const Balls winning = order.win.empty()
                              ? Balls()
                              : NumbersUnder(cards.at(order.card), PrizeNamed(order.win).patterns.at(order.pattern));
    Balls needed = winning;
    if (!order.near.empty()) {
        const Balls near = NumbersUnder(cards.at((order.card + 1) % kCards), PrizeNamed(order.near).patterns.front());
        // All but one of the pattern's numbers, which leaves the next card one ball short of the
        // prize.
        needed.insert(needed.end(), near.begin(), near.end() - 1);
    }
    const int last = order.at.value_or(kBaseBalls);
    // A pattern cannot be complete before as many balls have come as it has numbers.
    if (last < std::ssize(winning) || last > kBaseBalls) throw std::invalid_argument("No win can come at that ball");

    // The filling depends on the shuffle and may get stuck, so it is tried again with another one,
    // up to a limit.
    for (int tries = 0; tries < kMostTries; ++tries) {
        Balls balls = FilledWithBlanks(dice, cards, needed);
        if (balls.size() != kBaseBalls) continue;
        // Without an ordered place, the win may be complete at any ball.
        if (!order.at || winning.empty()) return Shuffled(dice, balls);

        // The winning balls lead the list. One goes to the ordered place, and the others anywhere before it.
        std::span<int> others = std::span(balls).subspan(winning.size());
        dice.Shuffle(others);
        // Moves the first winning ball to place `last` and the ones after it one place forward.
        // For 25 it lands at index 24, and the other winning balls are among the 24 before it, so
        // the win is complete at that ball and no sooner.
        std::rotate(balls.begin(), balls.begin() + 1, balls.begin() + last);
        std::span<int> before = std::span(balls).first(last - 1);
        dice.Shuffle(before);
        return balls;
    }
    throw std::invalid_argument("No draw gives that");
}

/// What the next ball is expected to win, with its chance of being the wild ball.
std::int64_t FairPrice(const Game& game) {
    const Balls remaining = Remaining(game.balls);
    double total = 0;
    double best = 0;
    for (const int ball : remaining) {
        const double gain = game.GainOf(ball);
        total += gain;
        best = std::max(best, gain);
    }
    // With 30 balls left, of which one gains 100 bets and the others none, the average is 3.33 and
    // the best 100. That makes 6.23 bets expected, 7.48 with the mark-up, and a price of 75 at a
    // bet of 10.
    const double expected = std::lerp(total / remaining.size(), best, kWildChance);
    // At least 1, because a price of 0 means a free ball.
    return std::max<std::int64_t>(std::ceil(expected * kMarkUp * game.bet), 1);
}

std::string ChanceOffer(Dice& dice) {
    if (dice.Chance(kFreeChance)) return "free";
    // Asked only if the ball is not free, so a sale comes in 0.92 * 0.12, or about 11 of 100
    // offers.
    return dice.Chance(kSaleChance) ? "sale" : "priced";
}

void MakeOffer(Game& game, const std::string& kind) {
    // Clears the last price and sale first. For "free" nothing more is set, as the default price
    // is 0.
    game.offer = {};
    game.phase = kind == "none" ? Game::Phase::Over : kind == "wild" ? Game::Phase::Wild : Game::Phase::Extras;
    // Once true it stays true, even when a later offer is "none".
    game.hadExtras |= game.HasBallsToCome();
    game.wildSlot = game.FirstFreeSlot();

    if (kind == "priced" || kind == "sale") {
        game.offer.price = FairPrice(game);
        if (kind == "sale") game.offer.PutOnSale();
    } else if (kind != "none" && kind != "wild" && kind != "free") {
        throw std::invalid_argument("No such offer: " + kind);
    }
}

std::string NextOffer(Server& server, const Game& game) {
    if (const std::optional<Json> ordered = server.TakeOutcome("offer")) return ordered->AsString();
    // Extra balls are offered only while a major prize is near, unless an offer was ordered.
    if (game.Now().MajorNears() == 0) return "none";
    return game.isOrdered ? "priced" : ChanceOffer(server.Random());
}

}  // namespace

Game NextGame(Server& server, const Cards& cards, std::int64_t bet, const Json* wished) {
    // A wish from the caller goes first and leaves the server's ordered outcome in store for a
    // later game.
    const std::optional<Json> outcome = wished ? std::optional(*wished) : server.TakeOutcome("bingo");
    Game game{.cards = cards, .bet = bet, .isOrdered = outcome.has_value()};
    // An array gives the first balls of the draw, and chance adds the rest. Without an outcome the
    // list is empty and all 30 come by chance.
    if (!outcome || outcome->IsArray()) {
        game.balls = DrawBeginningWith(server.Random(), outcome ? platform::FromJson<Balls>(*outcome) : Balls());
        MakeOffer(game, NextOffer(server, game));
        return game;
    }

    const Order order = outcome->IsString() ? Named(outcome->AsString()) : platform::FromJson<Order>(*outcome);
    game.balls = OrderedDraw(server.Random(), cards, order);
    // A draw without a near prize ends at once and does not use up an ordered offer.
    MakeOffer(game, order.wild ? "wild" : order.near.empty() ? "none" : NextOffer(server, game));
    return game;
}

// An empty result means the wild ball. An ordered game gets one only if "wild" is ordered.
std::optional<int> NextExtraBall(Server& server, const Game& game) {
    Dice& dice = server.Random();
    // Shuffled, so that the front is a random ball and "miss" finds a random one among those that
    // gain nothing.
    const Balls remaining = Shuffled(dice, Remaining(game.balls));
    const std::optional<Json> ordered = server.TakeOutcome("ball");
    if (!ordered) return !game.isOrdered && dice.Chance(kWildChance) ? std::nullopt : std::optional(remaining.front());

    if (*ordered == Json("wild")) return std::nullopt;
    if (*ordered == Json("hit")) return game.BestBall();
    const auto found = std::ranges::find_if(remaining, [&](int ball) {
        return *ordered == Json("miss") ? game.GainOf(ball) == 0 : *ordered == Json(ball);
    });
    // The ordered number has been drawn already or does not exist, or every ball left would gain
    // something.
    if (found == remaining.end()) throw std::invalid_argument("No ball is left for " + ordered->Dump());
    return *found;
}

// The last extra ball must be in slots before this is called, since a full row ends the offers.
void DecideWhatFollows(Server& server, Game& game) {
    MakeOffer(game, game.slots.size() == kExtraBalls ? "none" : NextOffer(server, game));
}

}  // namespace plexo::devserver::bingo

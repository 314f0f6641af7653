/*
 * Builds the JSON pieces of the bingo answers from the paytable, the jackpots and a Game.
 * PrizesToJson is the common core: GameStatusToJson replays it ball by ball, and BoughtBallToJson
 * uses it for all balls so far. Prizes refer to cards and patterns by index, so both must be
 * listed in the order in which Picture::Of counts them.
 */
#include "devserver/bingo/wire.h"

#include "devserver/bingo/jackpots.h"

namespace plexo::devserver::bingo {
namespace {

// Undoes Shape, with one string for each row: the Pyramid becomes "00100", "01110" and "11111".
Json PatternToJson(Cells pattern) {
    Json rows;
    for (int row = 0; row < kRows; ++row) {
        std::string cells;
        for (int column = 0; column < kColumns; ++column) cells += pattern >> (row * kColumns + column) & 1 ? '1' : '0';
        rows.Push(cells);
    }
    return Json::Object{{"patterns", rows}};
}

Json PrizeToJson(std::string_view id, std::int64_t win, int card, int pattern = 0, bool isNear = false) {
    return Json::Object{{"pp", isNear}, {"id", id}, {"win", win}, {"cId", card}, {"pIdx", pattern}};
}

}  // namespace

// A card's id is the size of the list before it is added, so ids start from 0 and match the `cId`
// of the prizes.
Json CardsToJson(const Cards& cards) {
    Json::Array list;
    for (const std::vector<int>& card : cards)
        list.push_back(Json::Object{{"numbers", platform::ToJson(card)}, {"id", list.size()}});
    return list;
}

// A mystery counts as a bonus too, so isBonus is true for both kinds. The jackpot prize is told by
// its address, as the first entry of the table.
Json PrizeDefinitionsToJson() {
    Json list;
    for (const Prize& prize : Paytable()) {
        Json patterns;
        for (const Cells pattern : prize.patterns) patterns.Push(PatternToJson(pattern));
        list.Push(Json::Object{{"prizeName", prize.id},
                               {"prizeValue", prize.value},
                               {"isJackpot", &prize == &Paytable().front()},
                               {"isBonus", prize.kind != Prize::Kind::Plain},
                               {"isMistery", prize.kind == Prize::Kind::Mystery},
                               {"prizePattern", patterns}});
    }
    return list;
}

Json JackpotsProportionalToJson() {
    Json list;
    for (const Jackpot& jackpot : kJackpots) {
        list.Push(Json::Object{{"name", jackpot.name},
                               {"maxBet", kFullJackpotStake},
                               {"maxDen", 1.0},
                               {"proportionalActive", true},
                               {"limitBall", jackpot.limitBall}});
    }
    return list;
}

Json PrizesToJson(const Game& game, std::size_t ballCount) {
    Json::Array list;
    // A jackpot's record clears the card's bonus label in the client, so it goes before the bonus.
    if (!game.jackpot.empty() && std::cmp_greater_equal(ballCount, game.jackpotBall))
        list.push_back(PrizeToJson(game.jackpot, game.jackpotWin, game.jackpotCard));
    // Table values are multiplied by the bet, so a Line at a bet of 25 gives 4 * 25 = 100, while
    // `jackpotWin` above is sent as it stands. Near patterns carry what they would pay.
    for (const Hit& hit : game.PictureAfter(ballCount).hits)
        list.push_back(PrizeToJson(hit.prize->id, hit.prize->value * game.bet, hit.card, hit.pattern, hit.isNear));
    return list;
}

Json GameStatusToJson(const Game& game) {
    Json::Array sets;
    for (std::size_t count = 1; count <= game.balls.size(); ++count) {
        const Json prizes = PrizesToJson(game, count);
        // After the first set, empty ones are kept too, so that sets stay in step with balls. If
        // ball 12 of 30 is the first with a record, there are 19 sets, the last for ball 30.
        if (!sets.empty() || !prizes.AsArray().empty()) sets.push_back(Json::Object{{"prizes", prizes}});
    }
    return sets;
}

Json FirstOfferToJson(const Game& game) {
    return Json::Object{{"inExtraBall", game.HasBallsToCome()},
                        {"kwikball", game.phase == Game::Phase::Wild},
                        {"extraBallPrice", game.offer.price},
                        {"extraBallPriceDiscount", game.offer.salePrice},
                        {"extraBallPricePerCent", game.offer.salePerCent}};
}

// Needs at least one ball. While a bought wild ball waits for its number, `num` is still the ball
// before it.
Json BoughtBallToJson(const Game& game) {
    return Json::Object{{"inExtraBall", game.HasBallsToCome()},
                        {"kwikBall", game.phase == Game::Phase::Wild},
                        {"num", game.balls.back()},
                        {"price", game.offer.price},
                        {"priceDiscount", game.offer.salePrice},
                        {"pricePerCent", game.offer.salePerCent},
                        {"prix", Json::Object{{"prizes", PrizesToJson(game, game.balls.size())}}},
                        {"winCredits", game.Won()}};
}

}  // namespace plexo::devserver::bingo

/*
 * Checks bingo at two levels: the rules that turn cards and balls into hits and worth, and the
 * routes that a client calls. The rule tests use cards filled in number order, so the expected
 * patterns can be read off the numbers. The route tests enter the room and ask for cards in the
 * fixture's constructor, then queue an outcome with a control line before the request that uses
 * it. Money is checked as the change from the starting wallet.
 */
#include <gmock/gmock.h>

#include "devserver/bingo/outcomes.h"
#include "tests/devserver/game_routes.h"

namespace plexo::devserver::bingo {
namespace {

using testing::ElementsAre;

/// The first card holds 1 to 15, row after row.
Cards CardsInOrder() {
    Cards cards(kCards);
    // Taking 1 off first keeps a card's last number on it: with 15 cells, 15 gives 14 / 15 = 0 and
    // 16 gives 15 / 15 = 1.
    for (const int number : Remaining({})) cards[(number - 1) / kCells].push_back(number);
    return cards;
}

std::vector<std::string> Hits(const Balls& balls) {
    std::vector<std::string> names;
    for (const Hit& hit : Picture::Of(CardsInOrder(), balls).hits)
        names.push_back((hit.isNear ? "near " : "") + std::string(hit.prize->id));
    return names;
}

TEST(BingoPaytable, ALargerPatternTakesThePlaceOfThoseInside) {
    // The rows are 1 to 5, 6 to 10 and 11 to 15, so these balls are one short of the first row.
    EXPECT_THAT(Hits({1, 2, 3, 4}), ElementsAre("near Line"));
    EXPECT_THAT(Hits({1, 2, 3, 4, 5, 6, 8, 10, 11}), ElementsAre("Line"));
    // The first row is full and the third lacks just 13, which makes the double line near while
    // the single line still counts.
    EXPECT_THAT(Hits({1, 2, 3, 4, 5, 11, 12, 14, 15}), ElementsAre("near DoubleLine", "Line"));
    // The outer twelve cells include the full first and third rows, yet neither line is listed
    // beside the frame.
    EXPECT_THAT(Hits({1, 2, 3, 4, 5, 6, 10, 11, 12, 13, 14, 15}), ElementsAre("Frame"));
    EXPECT_THAT(Hits(CardsInOrder()[0]), ElementsAre("Bingo", "Bonus", "Mystery"));
}

TEST(BingoPaytable, TheDrawReturnsMostOfItsStakeAndOftenOffersBalls) {
    constexpr int kGames = 30'000;
    // A fixed seed makes the run repeatable, so the averages below cannot fail by chance from one
    // run to the next.
    Dice dice(1);
    const Cards cards = CardsInOrder();
    Balls balls = Remaining({});
    double worth = 0;
    int offers = 0;
    for (int played = 0; played < kGames; ++played) {
        dice.Shuffle(balls);
        const Picture picture = Picture::Of(cards, std::span(balls).first(kBaseBalls));
        worth += picture.Worth();
        offers += picture.MajorNears() > 0;
    }
    // The worth is summed over all cards, so dividing by cards and games gives the return for one
    // card's stake, accepted from 0.8 to 1.0.
    EXPECT_NEAR(worth / kCards / kGames, 0.9, 0.1);
    EXPECT_NEAR(static_cast<double>(offers) / kGames, 0.3, 0.1);
}

TEST(BingoOutcomes, EveryPrizeCanBeOrderedForAnyBall) {
    Server server;
    for (const Prize& prize : Paytable()) {
        for (const int at : {15, 30}) {
            server.QueueOutcome("bingo", Json::Object{{"win", prize.id}, {"card", 3}, {"at", at}});
            const Game game = NextGame(server, Deal(server.Random()), 1);
            const Hit wanted{&prize, 3};
            // Thirty of the sixty numbers are drawn whichever ball completes the prize.
            EXPECT_EQ(Remaining(game.balls).size(), 30);
            EXPECT_THAT(game.PictureAfter(at).hits, testing::Contains(wanted)) << prize.id;
            // Absent one ball earlier and present at the ordered one, so that exact ball completes
            // it.
            EXPECT_THAT(game.PictureAfter(at - 1).hits, testing::Not(testing::Contains(wanted))) << prize.id;
            // An ordered win must not bring wins on other cards along.
            EXPECT_THAT(game.Now().Wins(), testing::Each(testing::Field(&Hit::card, 3)));
        }
    }
}

class BingoRoutes : public GameRoutes {
protected:
    BingoRoutes() {
        Enter();
        Post("CardRequest");
    }

    Json Enter() { return Post("VBLoginRequest", Json::Object{{"roomName", "tivolina"}}); }
    // An empty outcome queues nothing. The stake is 10 on each of 4 cards, the 40 that the tests
    // below subtract.
    Json Play(const std::string& outcome) {
        if (!outcome.empty()) server.Control("next bingo " + outcome);
        return Post("vb/game/PlayRequest", Json::Object{{"bet", 10}, {"active", Json::Array(4, true)}});
    }
    Json Buy(int slot) { return Post("vb/game/ExtraBallRequest", Json::Object{{"extraBallPosition", slot}}); }
    Json Pick(int item) { return Post("vb/game/BonusRequest", Json::Object{{"bonusPosition", item}}); }
    Json EndBet() { return Post("vb/game/EndOfBetMessage"); }
    static bool IsRefused(const Json& answer) { return answer.Find("errorCode") != nullptr; }
    std::int64_t Gain() const { return player.Wallet().credits - 100'000; }
};

TEST_F(BingoRoutes, RequestsOutOfTurnAreRefusedAndCostNothing) {
    EXPECT_TRUE(IsRefused(Buy(0)));
    EXPECT_TRUE(IsRefused(EndBet()));
    const Json play = Play("near");
    // The bought ball turns out wild, and until its number is chosen a new play, new cards and
    // another ball are all refused.
    server.Control("next ball wild");
    Buy(2);
    const std::int64_t gain = Gain();

    EXPECT_TRUE(IsRefused(Play("")));
    EXPECT_TRUE(IsRefused(Post("CardRequest")));
    EXPECT_TRUE(IsRefused(Buy(3)));
    EXPECT_TRUE(IsRefused(Post("vb/game/WildBallRequest", Json::Object{{"num", play.At("balls").At(0)}})));
    server.Control("next offer priced");
    // Takes the first number not yet drawn; one already drawn was refused just above.
    Post("vb/game/WildBallRequest", Json::Object{{"num", Remaining(platform::FromJson<Balls>(play.At("balls")))[0]}});
    for (const int slot : {2, -1, 10}) EXPECT_TRUE(IsRefused(Buy(slot))) << slot;
    EXPECT_EQ(Gain(), gain);
}

TEST_F(BingoRoutes, AJackpotPaysTheStakesShareAndIsFollowedByBothBonuses) {
    server.Control("jackpot BASE30 500000");
    const Json play = Play("BANK");
    EXPECT_EQ(Number(play, "winJackpot"), 150'000);
    EXPECT_EQ(server.Control("jackpot BASE30"), Json(450'000));
    EXPECT_EQ(EndBet().At("nextBonus"), Json("MiniSlots"));
    const std::int64_t cards = 150'000 + 15'160;
    EXPECT_EQ(Gain(), cards - 40);

    server.Control("next bonus [5]");
    const Json spin = Pick(1);
    EXPECT_EQ(spin.At("values"), Json(Json::Array{240}));
    EXPECT_EQ(spin.At("nextBonus"), Json("RandomSelection"));
    server.Control("next bonus [20, 0, 5]");
    Pick(2);
    EXPECT_TRUE(IsRefused(Pick(2)));

    // Entering again in the middle of a bonus must restore it. The balance shown then lacks the
    // winnings, which are reported apart, although the wallet already holds the cards' win.
    const Json login = Enter();
    const Json& game = login.At("vbGameInfo");
    EXPECT_EQ(game.At("state"), Json("BONUS"));
    EXPECT_EQ(Number(game, "winCredits"), cards + 240);
    EXPECT_EQ(game.At("bonusValues"), Json(Json::Array{200}));
    EXPECT_EQ(Number(login, "balance"), 100'000 - 40);

    const Json last = Pick(0);
    // Values are multiplied by the bet of 10: the first pick took 20 as 200, and the last answer
    // shows the zero together with the 50 left behind.
    EXPECT_EQ(last.At("values"), Json(Json::Array{0, 50}));
    EXPECT_TRUE(last.At("isEndBonus").AsBool() && last.At("isLastBonus").AsBool());
    // The 440 is 240 from the spin and 200 from the first pick; the 50 revealed after the zero is
    // not paid.
    EXPECT_EQ(Gain(), cards + 440 - 40);
    EXPECT_EQ(Enter().At("vbGameInfo").At("state"), Json("NO_GAME"));
}

TEST_F(BingoRoutes, ThePowerUpHalvesEveryOfferWhileItLasts) {
    server.Control("power-up sales 1");
    Post("ActivatePowerUp", Json::Object{{"type", "sales"}, {"rarity", "1"}});
    const Json play = Play("near");
    EXPECT_EQ(Number(play, "extraBallPriceDiscount"), Number(play, "extraBallPrice") / 2);

    server.Control("next ball miss");
    EXPECT_EQ(Number(Buy(0), "pricePerCent"), 50);
    // The stake of 40 and the halved price are all that has been spent.
    EXPECT_EQ(Gain(), -40 - Number(play, "extraBallPriceDiscount"));
    server.Control("clock advance 301");
    server.Control("next ball miss");
    // After 301 seconds the power-up is over, and -1 tells that there is no discount.
    EXPECT_EQ(Number(Buy(1), "priceDiscount"), -1);
}

TEST_F(BingoRoutes, ABonusThatIsPassedOverIsStillPaid) {
    Play("Bonus");
    EndBet();
    const std::int64_t gain = Gain();
    server.Control("next bonus [20, 5, 0]");
    // Asking for cards leaves the unplayed bonus, which pays what comes before the zero: (20 + 5)
    // * 10 = 250.
    EXPECT_FALSE(IsRefused(Post("CardRequest")));
    EXPECT_EQ(Gain(), gain + 250);
}

}  // namespace
}  // namespace plexo::devserver::bingo

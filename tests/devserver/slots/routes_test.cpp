/*
 * Plays the slot games through their routes as a client does: it enters a title, spins, and plays
 * a bonus to its end. Results are ordered in advance where a test needs a certain one, and each
 * ordered result serves one draw, in turn. Every answer in the long run of spins is compared with
 * the strips sent on entering and with the player's wallet.
 */
#include <gmock/gmock.h>

#include "devserver/slots/titles.h"
#include "tests/devserver/game_routes.h"

namespace plexo::devserver::slots {
namespace {

constexpr std::int64_t kBet = 2;
// 50 lines at 2 credits each cost 100 a spin.
constexpr std::int64_t kStake = 50 * kBet;

class SlotRoutes : public GameRoutes {
protected:
    Json Enter(const std::string& title) {
        return Post("SlotLoginRequest", Json::Object{{"roomName", title + "_Base"}});
    }
    Json Spin() { return Post("SpinRequest", Json::Object{{"bet", kBet}, {"lineGroup", "50"}}); }
    void Order(const std::string& outcome) { server.Control("next slots " + outcome); }
    std::int64_t Credits() const { return player.Wallet().credits; }

    /// Checks a spin against the strips as a client would read them, and returns the sum of its prizes.
    static std::int64_t Verify(const Json& spin, const Json& reels) {
        const Json& symbols = spin.At("SymbolWindow").At("Symbols");
        for (std::size_t cell = 0; cell < 15; ++cell) {
            // The cells run down one reel after another: cell 7 is reel 2, row 1.
            const std::size_t top = spin.At("ResultPositions").At(cell / 3).AsInteger();
            // The row is added without wrapping round, so a reel as sent must also hold the
            // symbols that show below its last stop.
            EXPECT_EQ(symbols.At(cell), reels.At(cell / 3).At("symbols").At(top + cell % 3));
        }
        std::int64_t sum = 0;
        for (const char* list : {"LinePrizes", "ScatterPrizes"}) {
            for (const Json& prize : spin.At(list).AsArray()) sum += Number(prize, "won");
        }
        return sum;
    }
};

TEST_F(SlotRoutes, AnswersMatchTheStripsAndTheWalletAddsUp) {
    for (const Title& title : Titles()) {
        SCOPED_TRACE(title.name);
        const Json reels = Enter(title.name).At("reels");
        Order("bonus");
        Order("feature");
        for (int round = 0; round < 60; ++round) {
            // The balance with the stake taken and no win added, against which both checks below
            // are made.
            const std::int64_t paid = Credits() - kStake;
            const Json spin = Spin();
            std::int64_t won = Verify(spin, reels);
            ASSERT_EQ(Number(spin, "Won"), won);

            if (spin.At("HasBonus").AsBool()) {
                // While a bonus is open the spin's own win is held back; it is paid together with
                // the bonus.
                EXPECT_EQ(Number(spin, "Balance"), paid);
                // Free games turn on strips of their own, so their answers are compared with these
                // and not with the title's.
                const Json bonusReels = Post("BonusReels", Json::Object{{"bonusId", spin.At("NextBonus")}}).At("reels");
                Json answer;
                do {
                    answer = Post("BonusRequest");
                    won += Verify(answer.At("response"), bonusReels);
                    // "Won" in a bonus is a running total that starts with the win of the spin
                    // that opened it.
                    ASSERT_EQ(Number(answer.At("response"), "Won"), won);
                } while (!answer.At("isEndBonus").AsBool());
                EXPECT_EQ(Number(answer.At("response"), "FreeSpins"), 0);
            }
            ASSERT_EQ(Credits(), paid + won);
        }
    }
}

TEST_F(SlotRoutes, ABonusOutlastsTheSessionWithItsRetriggerAndRespin) {
    Enter("Quelmora");
    // The first goes to the spin, the second to the first free game, which wins more games, and
    // the third to the second free game, which announces a respin.
    for (const char* outcome : {"bonus", "bonus", "feature"}) Order(outcome);
    Spin();
    // Entering again returns what a client needs to take up the open bonus: null before its first
    // game, then the last answer.
    const auto restored = [&] { return Enter("Quelmora").At("gameInfo").At("restoreBonusAdditionalInfo"); };
    EXPECT_TRUE(restored().At("response").IsNull());
    EXPECT_TRUE(Spin().Find("errorCode")) << "no spin is sold during a bonus";

    // 8 games won, 1 just played and 5 more won make 12; the next game leaves 11.
    EXPECT_EQ(Number(Post("BonusRequest").At("response"), "FreeSpins"), 8 - 1 + 5);
    const Json announced = Post("BonusRequest").At("response");
    EXPECT_TRUE(announced.At("HasRespin").AsBool());
    EXPECT_EQ(Number(restored().At("response"), "won"), Number(announced, "Won"));

    const Json respin = Post("BonusRequest").At("response");
    EXPECT_EQ(Number(respin, "FreeSpins"), 11) << "it uses up no game";
    EXPECT_GE(std::ranges::count(respin.At("SymbolWindow").At("Symbols").AsArray(), Json("SW2")), 3);
}

TEST_F(SlotRoutes, RefusesWhatCannotBePlayedAndChargesNothing) {
    Enter("Vantorel");
    const std::int64_t before = Credits();
    // The last reel is asked to stop at 999, beyond its strip.
    const Json::Array offTheStrip{0, 0, 0, 0, 999};
    EXPECT_TRUE(Post("ZividSpin", Json::Object{{"bet", kBet}, {"lineGroup", "50"}, {"resultPositions", offTheStrip}})
                    .Find("errorCode"));
    EXPECT_TRUE(Post("SpinRequest", Json::Object{{"bet", kBet}, {"lineGroup", "1"}}).Find("errorCode"));
    // No bonus is open, so there is no game to play.
    EXPECT_TRUE(Post("BonusRequest").Find("errorCode"));
    EXPECT_EQ(Credits(), before);
}

}  // namespace
}  // namespace plexo::devserver::slots

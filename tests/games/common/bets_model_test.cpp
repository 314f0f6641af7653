/*
 * Exercises the bets model through its interface, on a ladder of 10, 20, 50 and 100 with a
 * multiplier of 50, so a bet of 10 stakes 500. The fixture subscribes to the list notification
 * before any login and keeps the latest rows, which lets the tests compare what the model reports
 * with what it offers to the player.
 */
#include "games/common/bets_model.h"

#include <gmock/gmock.h>

#include "foundation/exceptions.h"
#include "games/common/room_bindings.h"
#include "tests/support/engine_test.h"

namespace plexo::games {
namespace {

using testing::ElementsAre;

struct BetsModelTest : test::EngineTest {
    BetsModelTest() {
        BindBetsModel(Project());
        Project().Resolve<FillBetsNotification>().Add(this, [this](const BetListPoco& list) { rows = list.betsList; });
    }

    IBetsModel& Bets() { return Project().Resolve<IBetsModel>(); }
    void LogIn(Long bet, Long highest) { Bets().Initialize({10, 20, 50, 100}, bet, highest, 50); }

    /// The selected one is negative.
    std::vector<Long> Offered() const {
        // Folds the selection into the sign: {50, -20, 10} means three rows, highest first, with
        // 20 selected.
        std::vector<Long> bets;
        for (const BetItemPoco& row : rows) bets.push_back(row.selected ? -row.betValue : row.betValue);
        return bets;
    }

    std::vector<BetItemPoco> rows;
};

TEST_F(BetsModelTest, PlacesTheLoginsBetOnTheAllowedPartOfTheLadder) {
    // A bet above the limit drops to the highest allowed rung and one below the ladder rises to
    // 10. A bet of 35 lies between rungs: it is kept, takes the index of the rung below it (20,
    // index 1), and no row is selected. A limit of 3 still leaves the lowest rung on offer.
    const struct {
        Long given, highest, bet;
        Int index;
        std::vector<Long> offered;
    } cases[] = {
        {20, 50, 20, 1, {50, -20, 10}}, {1000, 50, 50, 2, {-50, 20, 10}}, {5, 100, 10, 0, {100, 50, 20, -10}},
        {35, 50, 35, 1, {50, 20, 10}},  {70, 70, 70, 2, {50, 20, 10}},    {50, 3, 10, 0, {-10}},
    };
    for (const auto& each : cases) {
        SCOPED_TRACE(testing::Message() << each.given << " up to " << each.highest);
        LogIn(each.given, each.highest);
        EXPECT_EQ(Bets().CurrentBet(), each.bet);
        EXPECT_EQ(Bets().CurrentBetIndex(), each.index);
        EXPECT_EQ(Offered(), each.offered);
        EXPECT_EQ(Bets().IsCurrentBetOnLadder(), std::ranges::min(each.offered) < 0);
    }
}

TEST_F(BetsModelTest, NeverLeavesTheLadder) {
    EXPECT_THROW(Bets().Initialize({}, 10, 10, 50), PresentationLayerException);
    Bets().SetMaxBet();
    EXPECT_EQ(Bets().Stake(), 0);

    LogIn(20, 100);
    // The argument is an index, held to the ends of the ladder: -3 gives the first rung, 10 * 50 =
    // 500, and 9 gives the last, 100 * 50 = 5000.
    Bets().SetBet(-3);
    EXPECT_EQ(Bets().Stake(), 500);
    Bets().SetBet(9);
    EXPECT_EQ(Bets().Stake(), 5000);
}

TEST_F(BetsModelTest, ANewLevelOffersMoreAndKeepsTheBet) {
    LogIn(20, 20);
    Bets().UpdateMaxBet(100, {});
    EXPECT_THAT(Offered(), ElementsAre(100, 50, -20, 10));

    // Cleared so that a second notification would show; repeating the same limit must send none.
    rows.clear();
    Bets().UpdateMaxBet(100, {});
    EXPECT_TRUE(rows.empty());
}

TEST_F(BetsModelTest, MarksEachRowWithTheLastSizeItsStakeReaches) {
    using enum events::EventPrizeType;
    using enum events::EventSize;
    LogIn(10, 100);
    // The rows stake 5000, 2500, 1000 and 500. The first reaches BLUE in M but not RED at 9000,
    // the second reaches RED in XS, and the last stays under the smallest bet of 1000, so it has
    // no mark.
    Bets().UpdateBetItemsWithSizes({{XS, {{.type = RED, .bet = 2500}, {.type = GREEN, .bet = 1000}}},
                                    {M, {{.type = RED, .bet = 9000}, {.type = BLUE, .bet = 5000}}}});

    std::vector<std::optional<BetSizeInfoPoco>> marks;
    for (const BetItemPoco& row : rows) marks.push_back(row.betSizeInfoPoco);
    EXPECT_THAT(marks, ElementsAre(BetSizeInfoPoco{M, BLUE}, BetSizeInfoPoco{XS, RED}, BetSizeInfoPoco{XS, YELLOW},
                                   std::nullopt));
}

}  // namespace
}  // namespace plexo::games

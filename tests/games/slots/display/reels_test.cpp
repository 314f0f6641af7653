/*
 * Follows a spin from server result to the plan that the reels play, then to the marking of
 * prizes. The fixture keeps the plan from the latest spin notification, so each check on it
 * concerns the last DoSpin. Its spin helper sets the strips, then the result positions, then
 * spins. The tests cover the general reels model, the Vantorel model whose landing window differs
 * from its final one, and the two models that mark prizes.
 */
#include <gmock/gmock.h>

#include "foundation/exceptions.h"
#include "games/slots/presentation/prizes/mark_prizes_model.h"
#include "games/slots/titles/vantorel/vantorel.h"
#include "tests/support/engine_test.h"

namespace plexo::test {
namespace {

using namespace games::slots;
using testing::Each;
using testing::ElementsAre;
using testing::SizeIs;

class SlotReels : public EngineTest {
protected:
    SlotReels() {
        Project().BindValue(SlotsGeneralGameConfiguration());
        Project().BindValue(VantorelConfiguration{3, {"Low"}, "W", "WS", "S"});
        Project().Resolve<SlotsSpinNotification>().Add(this,
                                                       [this](const PlaySpinAndBonusPoco& spin) { plan = spin.plan; });
    }

    /// Spins to a window, on strips that are no more than that window.
    void SpinTo(ReelsWindowModel& model, const ColumnSymbols& window, bool winsBonus = false) {
        ReelStrips strips;
        SlotsSpinResponseVo spin;
        for (const Symbols& column : window) {
            strips.push_back({column});
            // Each strip is exactly its column, so position 0 shows all of it.
            spin.resultPositions.push_back(0);
            // Lays the window out column after column: with three rows, cell 7 is column 2, row 1.
            std::ranges::copy(column, std::back_inserter(spin.symbolWindow.symbols));
        }
        spin.bonus.hasBonus = winsBonus;
        model.SetReels(strips);
        model.SetResultPositions(spin, "S");
        model.DoSpin(GameModes::Idle);
    }

    /// -1 for a silent column.
    std::vector<Int> ScatterSounds() const {
        std::vector<Int> sounds;
        for (const ReelPlan& reel : plan->reels)
            sounds.push_back(reel.scatterSound.hasSound ? reel.scatterSound.soundIndex : -1);
        return sounds;
    }

    const Symbols plain{"a", "b", "c"};
    const Symbols scatter{"a", "S", "c"};
    PlaySpinPtr plan;
};

TEST_F(SlotReels, ASpinGoesFromTheLastWindowToItsOwnAndOneThatDoesNotFitChangesNothing) {
    const auto model = Project().Create<ReelsWindowModel>();
    model->InitFirstReels(ReelStrips(5, {{"0", "1", "2", "3", "4", "5", "6", "7", "8", "9"}}));
    const auto spinTo = [&](std::vector<Int> positions) {
        SlotsSpinResponseVo spin;
        spin.resultPositions = std::move(positions);
        model->SetResultPositions(spin, "S");
        model->DoSpin(GameModes::Idle);
    };

    spinTo({7, 0, 0, 0, 0});
    // Too few positions, a window running past the end (8 to 10 on a strip of ten), a negative
    // start, and a value that would overflow if the window's height were added to it.
    for (const auto& positions : {std::vector{0, 0, 0, 0}, {0, 0, 0, 0, 8}, {-1, 0, 0, 0, 0}, {0, 0, 0, 0, INT_MAX}})
        EXPECT_THROW(spinTo(positions), SlotsException);
    spinTo({2, 0, 0, 0, 0});
    // The refused spins left the window at 7, 8, 9, so the next good spin starts from there.
    EXPECT_THAT(plan->reels[0].currentSymbols, ElementsAre("7", "8", "9"));
    EXPECT_THAT(plan->reels[0].newTargetSymbols, ElementsAre("2", "3", "4"));
    EXPECT_THAT(plan->reels[0].randomSymbols, SizeIs(5));
}

TEST_F(SlotReels, AScatterIsAnnouncedOnlyWhileABonusIsWithinReach) {
    const auto model = Project().Create<ReelsWindowModel>();
    SpinTo(*model, {scatter, plain, scatter, plain, scatter});
    EXPECT_THAT(ScatterSounds(), ElementsAre(0, -1, 1, -1, 2));
    EXPECT_THAT(plan->reels[0].randomSymbols, SizeIs(3)) << "all the filler that a short strip has";
    // Two scatters in the last two columns cannot become three, so even the first is silent.
    // Below, the one in column 0 sounds because others could still follow; by column 4 the total
    // can reach no more than two.
    SpinTo(*model, {plain, plain, plain, scatter, scatter});
    EXPECT_THAT(ScatterSounds(), Each(-1));
    SpinTo(*model, {scatter, plain, plain, plain, scatter});
    EXPECT_THAT(ScatterSounds(), ElementsAre(0, -1, -1, -1, -1));
}

TEST_F(SlotReels, LaterLapsSkipTheFirstFiller) {
    // The first lap gives 01234, each later one 1234, so ten symbols pass the end twice. A filler
    // of one symbol has nothing to skip to: it repeats, and every take is a lap.
    for (const auto& [filler, expected, laps] :
         {std::tuple{Symbols{"0", "1", "2", "3", "4"}, "0123412341", 2}, {{"0"}, "0000000000", 10}}) {
        ReelPlan reel{.randomSymbols = filler};
        std::string taken;
        while (taken.size() < 10) taken += reel.TakeRandomSymbol();
        EXPECT_EQ(taken, expected);
        EXPECT_EQ(reel.laps, laps);
    }
}

TEST_F(SlotReels, FallingWildsHideWhatIsToFall) {
    const auto model = Project().Create<VantorelReelsWindowModel>();
    std::vector<Int> falling;
    Project().Resolve<ShowVantorelNotification>().Add(this, [&](const std::vector<Int>& cells) { falling = cells; });
    const ColumnSymbols window{scatter, {"W", "b", "W"}, {"a", "WS", "c"}, plain, scatter};

    // The WS cell is settled differently from spin to spin: it lands as Low and ends as W, or
    // lands as S and ends as WS. Thirty spins are there to meet both outcomes, and the set drops
    // repeats.
    std::set<std::pair<std::string, std::string>> landsAndEnds;
    for (int spin = 0; spin < 30; ++spin) {
        SpinTo(*model, window);
        landsAndEnds.emplace(plan->reels[2].newTargetSymbols[1], model->FinalWindow()[2][1]);
    }
    model->ShowVantorel();
    // Cells 3 and 5 are the two W of column 1, and 7 is the WS in the middle of column 2.
    EXPECT_THAT(falling, ElementsAre(3, 5, 7));
    EXPECT_THAT(plan->reels[1].newTargetSymbols, ElementsAre("Low", "b", "Low"));
    EXPECT_THAT(plan->reels[1].currentSymbols, ElementsAre("W", "b", "W")) << "a spin starts from the final window";
    EXPECT_THAT(landsAndEnds, ElementsAre(std::pair("Low", "W"), std::pair("S", "WS")));

    // With a bonus won, the scatters fall instead: cells 1, 7 and 13. The outer two land as Low
    // and the WS as S, while the W cells land as they are. No column announces a scatter, and the
    // final window is the one given.
    SpinTo(*model, window, true);
    model->ShowVantorel();
    EXPECT_THAT(falling, ElementsAre(1, 7, 13));
    EXPECT_EQ(plan->NewTargetSymbols(),
              (ColumnSymbols{{"a", "Low", "c"}, window[1], scatter, plain, {"a", "Low", "c"}}));
    EXPECT_THAT(ScatterSounds(), Each(-1));
    EXPECT_EQ(model->FinalWindow(), window);

    // One W and one WS are two wilds, against three before, so nothing falls: the W lands openly
    // and the WS lands as S.
    SpinTo(*model, {plain, {"W", "b", "c"}, window[2], plain, plain});
    EXPECT_FALSE(model->IsVantorel());
    EXPECT_EQ(plan->NewTargetSymbols(), (ColumnSymbols{plain, {"W", "b", "c"}, scatter, plain, plain}));
}

TEST_F(SlotReels, PrizesAreMarkedOnTheirSlotsAndThoseThatFitNowhereAreLeftOut) {
    const std::shared_ptr<MarkPrizesModel> models[] = {Project().Create<MarkPrizesModel>(),
                                                       Project().Create<RestoreMarkPrizesModel>()};
    // Doubles as the index of the model and the row shift that model applies: the restoring model
    // marks everything one row lower.
    for (const Int top : {0, 1}) {
        MarkPrizesModel& model = *models[top];
        model.SetObtainedPrizes(
            {{.positions = {{{2, 0}}, std::nullopt, {{5, 0}}}}},
            {{"unknown", 0, 1}, {"three", -1, 2}, {"three", 3, 3}, {"three", 1, 4}, {"three", 2, 5}, {"three", 0, 6}});
        // The prize has three symbols, so it marks the first three reels of line {1, 0, 0, 0, 1},
        // at rows 1, 0 and 0 before the shift.
        model.MarkPrizes({{"three", 5, {"a", "a", "a"}}}, {{1, 0, 0, 0, 1}, {1, 1}, {0, 3, 0, 0, 0}});

        const MarkPrizesPoco& marks = model.GetMarkPrizesPoco();
        ASSERT_THAT(marks.markLinePrize.obtainedLinePrizes, SizeIs(1));
        EXPECT_EQ(marks.markLinePrize.obtainedLinePrizes[0].value, 6);
        EXPECT_THAT(marks.markLinePrize.reelPrizes,
                    ElementsAre(std::vector<ReelPrizePoco>{{0, top + 1}, {1, top}, {2, top}}));
        EXPECT_THAT(marks.scatterPrizePositions, ElementsAre(ElementsAre(ScatterPrizePositionPoco{2, top})));
    }
}

}  // namespace
}  // namespace plexo::test

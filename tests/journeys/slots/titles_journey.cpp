/*
 * Plays scripted spins in slot rooms and compares what the player would see and hear with the
 * server's answer. The fixture turns the screen into sorted lists of indices: active numbered
 * nodes, or window cells that hold given symbols. A test therefore compares whole lists, and a
 * missing or an extra element fails alike. Each test enters a room, orders its results before the
 * spin that uses them, and then waits for a state or a node before it looks, since most checks
 * hold only during one phase of the spin.
 */
#include "engine/graphics/image.h"
#include "games/slots/titles/vantorel/vantorel.h"
#include "managers/assetbundles/asset_bundle_manager.h"
#include "tests/journeys/slots/screen_journey.h"

namespace plexo::test {
namespace {

using testing::Contains;
using testing::IsEmpty;

class SlotTitles : public SlotScreen {
protected:
    bool ShowsSprite(std::string_view node, std::string_view sprite) {
        return Find(node).GetComponent<Image>()->GetSprite() ==
               Get<IAssetBundleManager>().GetAssetFromSceneAssetBundle<Sprite>(AssetBundleTypes::WithQuallityVariant,
                                                                               sprite);
    }

    /// Those of the nodes Name0, Name1, ... that are active.
    std::vector<Int> ActiveOf(std::string_view name, Int count) {
        // Indices come out in ascending order, so callers can compare the result directly with a
        // list of cells. Only the node's own flag counts, not whether a parent hides it.
        std::vector<Int> active;
        for (Int index = 0; index < count; ++index) {
            if (Find("Machine").Find(fmt::format("{}{}", name, index))->IsActiveSelf()) active.push_back(index);
        }
        return active;
    }

    std::vector<Int> CellsShowing(const Symbols& window, const Symbols& wanted) {
        std::vector<Int> cells;
        for (Int cell = 0; cell < std::ssize(window); ++cell) {
            if (std::ranges::count(wanted, window[cell]) > 0) cells.push_back(cell);
        }
        return cells;
    }
};

TEST_F(SlotTitles, FifteenFreeGamesBringTheirLookAndAWinningSunCoversItsReel) {
    Enter("Solmarra");
    Order({R"({"scatters": 5})", "feature", "lose"});
    StartSpin();
    Until("LeftDigit");
    EXPECT_TRUE(ShowsSprite("LeftDigit", "FreeGamesNum1"));
    EXPECT_TRUE(ShowsSprite("RightDigit", "FreeGamesNum5"));
    EXPECT_FALSE(Sees("OneDigit") || Sees("BonusBanner") || Hears("Solmarra/Music"));

    UntilState(GameStates::BonusSpinning);
    EXPECT_TRUE(Sees("BonusBanner") && Hears("Solmarra/Music"));
    EXPECT_FALSE(Sees("Machine/Logo"));
    UntilState(GameStates::Recount);
    const std::vector<Int> covered = ActiveOf("Expansion", kColumns);
    // Stops the test here when no reel is covered, because covered[0] is read below.
    ASSERT_THAT(covered, testing::Not(IsEmpty()));
    const Symbols window = WindowInSight();
    // The window is stored reel by reel, so a reel is one unbroken run of kRows cells. With three
    // rows, reel 2 is cells 6 to 8.
    for (const Int column : covered) EXPECT_THAT(std::span(window).subspan(column * kRows, kRows), Contains("SW2"));
    Wait(1);
    EXPECT_EQ(Find(fmt::format("Expansion{}/Opening", covered[0])).Size().y, Find("Machine/Window").Size().y);
    UntilState(GameStates::BonusSpinning);
    EXPECT_THAT(ActiveOf("Expansion", kColumns), IsEmpty());

    Until("AllFreeGamesPay", kLongWait);
    Get<DisableAllGamePaysLineTextAction>().Fire();
    EXPECT_FALSE(Sees("AllFreeGamesPay"));
    UntilState(GameStates::Idle);
    EXPECT_TRUE(Sees("Machine/Logo"));
    EXPECT_FALSE(Sees("BonusBanner") || Hears("Solmarra/Music"));
    EXPECT_THAT(ActiveOf("Expansion", kColumns), IsEmpty());
}

TEST_F(SlotTitles, AMarkerForMoreThanTwoDigitsShowsNoneAndStillEnds) {
    Enter();
    bool ended = false;
    // The room's own handlers go first, so that the end of this marker, fired without a spin,
    // reaches only the test.
    SceneContainer().UnbindHandlers<SlotEndTransitionBonusAction>();
    Get<SlotEndTransitionBonusAction>().Add(this, [&] { ended = true; });
    Get<ShowSlotsTransitionBonusNotification>().Fire(100);
    Wait(1);
    EXPECT_FALSE(Sees("OneDigit") || Sees("LeftDigit") || Sees("RightDigit"));
    Until([&] { return ended; }, "the end of the marker", 4);
}

TEST_F(SlotTitles, ARespinTurnsOnlyTheQueensReelsBesideTheStillOne) {
    Enter();
    Order({"bonus", "feature"});
    StartSpin();
    Until("RespinTransition");
    EXPECT_TRUE(Sees("StillReel"));
    EXPECT_FALSE(Reel(2).IsActiveSelf());
    Symbols expected = WindowInSight();
    const std::vector<Int> queens = CellsShowing(expected, {"SW2"});
    ASSERT_THAT(queens, testing::Not(IsEmpty()));
    // Integer division finds the first cell of the queen's reel: with three rows, cell 7 gives 7 /
    // 3 * 3 = 6, and cells 6 to 8 are filled. Two queens on one reel merely fill it twice.
    for (const Int cell : queens) std::fill_n(expected.begin() + cell / kRows * kRows, kRows, "SW2");
    // Filled last, so that the still reel is expected as SW1 whatever the loop above wrote there.
    std::fill_n(expected.begin() + 2 * kRows, kRows, "SW1");

    UntilState(GameStates::Recount);
    EXPECT_EQ(WindowInSight(), expected);

    int ends = 0;
    SceneContainer().UnbindHandlers<SlotsEndReelsSpinAction>();
    Get<SlotsEndReelsSpinAction>().Add(this, [&] { ++ends; });
    Get<SlotsRespinNotification>().Fire({.window = ColumnSymbols(kColumns, Symbols(kRows, "S01"))});
    Step(3);
    EXPECT_EQ(ends, 1) << "a respin that turns nothing ends at once";
}

TEST_F(SlotTitles, WildsFallOneByOneBeforeThePrizesAreMarked) {
    Enter("Vantorel");
    Order({"feature"});
    StartSpin();
    // Taken from the answer, since the wilds are not in sight until they fall. The list is in cell
    // order, which is also the order in which they must land.
    const std::vector<Int> wilds = CellsShowing(Answer().symbolWindow.symbols, {"SW1", "SWS"});
    Until("Starfall");
    EXPECT_THAT(CellsShowing(WindowInSight(), {"SW1", "SWS"}), IsEmpty());
    for (auto fallen = wilds.begin(); fallen++ != wilds.end();) {
        // Waits for exactly the wilds up to this one: for wilds at cells 1, 4 and 9, first {1},
        // then {1, 4}, then all three. A wild out of turn never matches, and the wait runs out.
        Until([&] { return ActiveOf("Falling", kColumns * kRows) == std::vector(wilds.begin(), fallen); },
              "the next wild", 0.3);
        EXPECT_THAT(LinesInSight(), IsEmpty());
    }

    Until([&] { return !LinesInSight().empty(); }, "the prizes");
    const Symbols window = WindowInSight();
    EXPECT_EQ(CellsShowing(window, {"SW1", "SWS"}), wilds);
    EXPECT_THAT(ActiveOf("Falling", kColumns * kRows), IsEmpty());

    UntilState(GameStates::Idle);
    Leave();
    Enter("Vantorel");
    EXPECT_EQ(WindowInSight(), window);

    // The first spin after a restore starts from the restored window, not from its own.
    Symbols atStart;
    Get<SlotsSpinNotification>().Add(this, [&] { atStart = WindowInSight(); });
    Spin("lose");
    EXPECT_EQ(atStart, window);
}

/// Vantorel with wilds that fall more slowly than its record has them.
class ConfiguredTitles : public SlotTitles {
protected:
    ConfiguredTitles() {
        Options().configurations["VantorelConfiguration"] = Json::Parse(R"({"delayTimeToShowWildSymbols": 0.6})");
    }
};

TEST_F(ConfiguredTitles, TheWildsFallAtThePaceOfTheRecord) {
    Enter("Vantorel");
    Order({"feature"});
    StartSpin();
    // The pace is measured between two wilds, so one alone would prove nothing.
    ASSERT_GE(CellsShowing(Answer().symbolWindow.symbols, {"SW1", "SWS"}).size(), 2);
    const auto fallen = [&] { return ActiveOf("Falling", kColumns * kRows).size(); };
    Until([&] { return fallen() == 1; }, "the first wild");
    // With a delay of 0.6, the second wild must still be missing 0.4 after the first. The wait
    // below then allows until about 0.7, which leaves room for the frames around 0.6.
    Wait(0.4);
    EXPECT_EQ(fallen(), 1);
    Until([&] { return fallen() == 2; }, "the second wild", 0.3);
    UntilState(GameStates::Idle, kLongWait);
    EXPECT_EQ(Amount(kCredits), ServerCredits());
}

TEST_F(SlotTitles, AShowThatCannotBeMadeLetsTheWildsLandAndTheSpinEnd) {
    Enter("Vantorel");
    // Changed after the room is entered and before the spin, so the room opens normally and only
    // the show lacks its prefab.
    Get<VantorelConfiguration>().baseGameShow.prefabId = "Missing";
    Order({"feature"});
    StartSpin();
    const std::vector<Int> wilds = CellsShowing(Answer().symbolWindow.symbols, {"SW1", "SWS"});
    UntilState(GameStates::Idle, 20);
    EXPECT_EQ(CellsShowing(WindowInSight(), {"SW1", "SWS"}), wilds);
    EXPECT_EQ(Amount(kCredits), ServerCredits());
    // A further spin shows that the failed show left the room playable.
    Spin("lose");
}

TEST_F(SlotTitles, APaddedCombinationMarksOnlyItsRealSymbols) {
    Enter("Brastelle");
    Order({R"({"feature": true, "lines": 1})"});
    StartSpin();
    Until("PrizeText");
    // Only the first two cells of the winning line may be lit; the padding that fills up the
    // combination must light none. The same pair is expected again after the room is left and
    // entered anew.
    const std::vector<Int> pair = CellsOfLine(Answer().linePrizes.at(0).lineId, 2);
    EXPECT_EQ(LitCells(), pair);

    UntilState(GameStates::Idle);
    Leave();
    Enter("Brastelle");
    Until("PrizeText");
    EXPECT_EQ(LitCells(), pair);
}

}  // namespace
}  // namespace plexo::test

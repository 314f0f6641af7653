/*
 * Plays spins in a slot room and checks that reels, lines, prize shows, sounds and counters agree
 * with the server's answer. A typical test enters, orders outcomes, spins by tap or hold, and
 * samples the screen at chosen moments, so the waits are part of what is tested. Requests are
 * often counted after a pause, which lets a spin too many show itself. One fixture replaces
 * configuration records before the application is up.
 */
#include "engine/core/clock.h"
#include "engine/graphics/canvas.h"
#include "engine/graphics/groups.h"
#include "engine/ui/button.h"
#include "games/slots/presentation/slots_prizes_configuration.h"
#include "tests/journeys/slots/screen_journey.h"

namespace plexo::test {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

TEST_F(SlotScreen, ReelsStopFromLeftToRightOrAllAtOnceOnTheServersWindow) {
    Enter();
    double startedAt = 0;
    Get<SlotsSpinNotification>().Add(this, [&] { startedAt = Get<Clock>().Time(); });
    Order({"lose", "lose"});
    StartSpin();
    // Seconds from the spin signal to each reel's last movement: 14 * 0.07 = 0.98 for the first
    // reel and 30 * 0.07 = 2.1 for the fifth.
    std::array<double, kColumns> stoppedAfter{};
    std::array<float, kColumns> heights{};
    for (; State() == GameStates::Spinning; Step()) {
        for (Int column = 0; column < kColumns; ++column) {
            const float height = Reel(column).Position().y;
            // Each change of height overwrites the time, so what remains when the loop ends is the
            // last move, the end of the bounce.
            if (std::exchange(heights[column], height) != height)
                stoppedAfter[column] = Get<Clock>().Time() - startedAt;
        }
    }
    // Twelve steps, four more for each reel on the left, and the two halves of the bounce.
    for (Int column = 0; column < kColumns; ++column) EXPECT_NEAR(stoppedAfter[column], (14 + 4 * column) * 0.07, 0.04);
    EXPECT_EQ(WindowInSight(), Answer().symbolWindow.symbols);

    UntilState(GameStates::Idle);
    StartSpin();
    // Well before the first reel would stop by itself at 0.98 seconds. The tap must bring all five
    // to rest within 0.3 seconds more, and must not buy a third spin.
    Wait(0.3);
    Tap(kPlay);
    UntilState(GameStates::Idle, 0.3);
    EXPECT_EQ(WindowInSight(), Answer().symbolWindow.symbols);
    Wait(3);
    EXPECT_EQ(Requests("SpinRequest").size(), 2);
}

TEST_F(SlotScreen, EveryLineIsDrawnWhereTheServerPaysIt) {
    Enter();
    const auto slots = SlotsInSight();
    const auto drawings = Find("Machine").Find("Lines")->Children();
    ASSERT_EQ(drawings.size(), Get<IReelsWindowModel>().GetReelWindowLinesPositions().size());
    for (Int line = 0; line < std::ssize(drawings); ++line) {
        for (std::size_t column = 0; const Int cell : CellsOfLine(line, kColumns)) {
            // The increment comes first, so child 0 is passed over and column 0 is matched with
            // child 1.
            const Node& segment = drawings[line]->Child(++column);
            // The segment's left end, taken to world units, must lie within 0.25 of the slot that
            // the line crosses in this column.
            const Vec2 start = segment.ToWorld().Apply(Vec2{segment.LocalRect().min.x, 0});
            EXPECT_LT((start - slots[cell]->GetNode().WorldPosition()).Length(), 0.25) << "line " << line + 1;
        }
    }
}

TEST_F(SlotScreen, ScattersThenAllLinesThenEachLineShowUntilTheNextSpin) {
    Enter();
    Order({R"({"lines": 2, "scatters": 3, "maxWin": 200})"});
    for (int game = 0; game < 8; ++game) Order({"lose"});
    StartSpin();
    // The free games come first; the spin that won them is then shown for as long as the player likes.
    Until([&] { return Mode() == GameModes::Restoration; }, "the end of the bonus", kLongWait);
    // A copy, because Answer() returns a reference to the model's own value, which a later base
    // spin replaces.
    const SpinResultPoco answer = Answer();
    const ObtainedLinePrizes& lines = answer.linePrizes;
    EXPECT_EQ(WindowInSight(), answer.symbolWindow.symbols);

    Step(2);
    EXPECT_EQ(LitCells(), answer.scatterPrizes.at(0).occurrences);
    EXPECT_EQ(TextOf("PrizeText"), fmt::format("3 SCATTERS PAY {}", answer.scatterPrizes[0].won));
    Until([&] { return !LinesInSight().empty(); }, "the lines", 4);
    EXPECT_THAT(LinesInSight(), testing::UnorderedElementsAre(lines.at(0).lineId, lines.at(1).lineId));
    EXPECT_THAT(LitCells(), IsEmpty());

    // Lets the showing of all lines together pass, so that the loop meets them one at a time.
    Wait(1.1);
    for (const auto& prize : {lines[0], lines[1], lines[0], lines[1]}) {
        const std::string text = fmt::format("LINE {} PAYS {}", prize.lineId + 1, prize.value);
        Until(text, 5);
        EXPECT_THAT(LinesInSight(), ElementsAre(prize.lineId));
        // The length of the win is read from the screen, but is at least three: four lit cells
        // must be the line's first four columns, and two would fail.
        EXPECT_EQ(LitCells(), CellsOfLine(prize.lineId, std::max<Int>(3, LitCells().size())));
        Wait(0.45);
        EXPECT_THAT(LinesInSight(), IsEmpty());
    }
    Until([&] { return LitCells() == answer.scatterPrizes[0].occurrences; }, "the scatters again", 5);

    Spin("lose");
    Wait(5);
    EXPECT_THAT(LitCells(), IsEmpty());
    EXPECT_THAT(LinesInSight(), IsEmpty());
    EXPECT_THAT(TextOf("InfoBar"), testing::MatchesRegex("BET PER LINE [0-9]+"));
}

TEST_F(SlotScreen, ABigWinShowsFullScreenBeforeBothCountersCount) {
    Enter();
    Order({"bigwin"});
    StartSpin();
    // Read once the spin has begun, when the stake is already off the counter, so a later rise is
    // the win.
    const Long before = Amount(kCredits);
    Until("PrizeAmount");
    Wait(2);
    EXPECT_FALSE(Sees(kWon));
    EXPECT_EQ(Amount(kCredits), before);

    UntilGone("PrizeAmount");
    // Half a second into the count, both counters must be strictly between their first and last
    // values.
    Wait(0.5);
    EXPECT_TRUE(Find("WinShower").Find("CoinRain")->IsActiveSelf());
    EXPECT_THAT(Amount(kWon), testing::AllOf(testing::Gt(0), testing::Lt(Answer().won)));
    EXPECT_THAT(Amount(kCredits), testing::AllOf(testing::Gt(before), testing::Lt(ServerCredits())));
    UntilState(GameStates::Idle);
    EXPECT_EQ(Amount(kWon), Answer().won);
    EXPECT_EQ(Amount(kCredits), ServerCredits());
}

/// Rooms whose records have values of their own. In those that every title shares, every win is of the highest tier,
/// and that tier has the show of the middle one; in the title's own, the play button takes longer to turn to autoplay,
/// the reels start to another clip, and the paytable has only the page of the lines, on another layer.
class SlotsConfigured : public SlotScreen {
protected:
    // The records are set in the constructor because SetUp, which runs after it, already waits for
    // the title on screen.
    SlotsConfigured() {
        Options().configurations["SlotsPrizeIntervalsConfiguration"] =
            Json::Parse(R"({"bigWinIntervalsMax": [0, 0, 0]})");
        // Key 2 is the third and highest tier, counted from 0.
        Options().configurations["SlotFullScreenPrizeConfiguration"] =
            Json::Parse(R"({"fullScreenPrizes": {"2": {"fullScreenPrizeAnimation": "Room/MegaWin"}}})");
        Options().configurations["NewGameGeneralGameConfiguration"] =
            Json::Parse(R"({"timePressingPlayButtonToEnterInAutoPlay": 2})");
        Options().configurations["NewGameAudioConfiguration"] = Json::Parse(R"({"rollerStart": "Kit/Fanfare"})");
        Options().configurations["NewGamePopupsConfiguration"] =
            Json::Parse(R"({"paytableHelpPagesPrefabsIds": ["Slots/LinesPage"], "windowSortingLayer": "Tutorial"})");
    }
};

TEST_F(SlotsConfigured, TheReelsStartToTheClipOfTheTitlesRecord) {
    Enter();
    EXPECT_FALSE(Hears("Kit/Fanfare"));
    Order({"lose"});
    StartSpin();
    EXPECT_TRUE(Hears("Kit/Fanfare"));
    EXPECT_FALSE(Hears("Slots/ReelStart"));
    UntilState(GameStates::Idle, kLongWait);
}

TEST_F(SlotsConfigured, TheTitlesOwnRecordsTimeTheHoldAndShapeThePaytable) {
    Enter();
    Hold(kPlay, 0.7);
    Wait(1);
    // A hold of 0.7 seconds starts autoplay under the shared records; with a limit of 2 it does
    // nothing, not even the single spin of a tap.
    EXPECT_THAT(Requests("SpinRequest"), IsEmpty());
    Order({"lose", "lose"});
    Hold(kPlay, 2.6);
    // The second request proves autoplay, since a tap would buy one spin.
    UntilRequests("SpinRequest", 2);
    Tap("ReelsButton");
    Wait(6);
    EXPECT_TRUE(CanTap(kPlay));

    Get<SlotsPaytableButtonPressedAction>().Fire();
    Until("LinesPage");
    EXPECT_FALSE(Sees("PaysPage"));
    EXPECT_EQ(Find("PaytableWindow").GetComponent<Canvas>()->GetSortingLayer(), SortingLayer::Tutorial);
    TapWhenReady("NextPage");
    Wait(1);
    EXPECT_TRUE(Sees("LinesPage"));
}

TEST_F(SlotsConfigured, ASmallWinShowsTheShowThatTheRecordsGiveItsTier) {
    Enter();
    Order({"win"});
    StartSpin();
    Until("PrizeAmount");
    EXPECT_TRUE(Sees("MEGA WIN"));
    EXPECT_FALSE(Sees("EPIC WIN"));
    UntilState(GameStates::Idle, kLongWait);
    EXPECT_EQ(Amount(kCredits), ServerCredits());
}

TEST_F(SlotScreen, SkippingABigWinStartsExactlyOneSpin) {
    Enter();
    for (const bool beganInAuto : {false, true}) {
        // Clears the log so that the count below holds for this round alone.
        Control("requests clear");
        Order({"bigwin", "lose"});
        Hold(kPlay, beganInAuto ? 0.7 : 0.05);
        Until("PrizeAmount");
        // Autoplay has to be left first. The play tap then cuts the show short and starts the
        // losing spin, the second of the two requests.
        if (beganInAuto) Tap(kAuto);
        Tap(kPlay);
        UntilState(GameStates::Spinning, 1);
        EXPECT_FALSE(Sees("PrizeAmount"));
        Wait(12);
        EXPECT_EQ(Requests("SpinRequest").size(), 2);
        EXPECT_FALSE(Sees(kWon));
        EXPECT_EQ(Amount(kCredits), ServerCredits());
    }
}

TEST_F(SlotScreen, AWinEndsWithNoChannelForItsSoundAndNoTemplateForItsPrize) {
    Enter();
    // With no template for the prize show, the spin must still reach Idle, which Spin waits for.
    for (auto& prize : Get<SlotsPrizesConfiguration>().fullScreenPrizes)
        prize.fullScreenPrizeAnimation.prefabId = "Missing";
    // Keeps the sounds until the test ends, so that they are held throughout the winning spin.
    std::vector<SoundPtr> noise;
    for (int channel = 0; channel < 64; ++channel) {
        noise.push_back(Get<ISoundManagerForViews>().Create(Get<SlotsAudioConfiguration>().freeGamesLoop,
                                                            SoundType::Voices, false));
        noise.back()->Play(true);
    }
    Spin("bigwin");
    EXPECT_EQ(Amount(kCredits), ServerCredits());
}

TEST_F(SlotScreen, AutoplayEndsEachSpinOnceWhateverItsPrizesSay) {
    Enter();
    int ends = 0;
    Get<SlotsEndGameAction>().Add(this, [&] { ++ends; });
    Order({"lose", "win", "win", "lose"});
    Hold(kPlay, 0.7);
    // A prize worth nothing, a win with no prize, and one with a prize that nobody knows.
    const ObtainedLinePrizes unknown{{"Unknown", 99, 0}};
    // The spins ordered as lose, win and win get these prizes in turn. The counter goes to 2, 3
    // and 4, so each pass waits for the next spin's request; the fourth spin keeps its own prizes.
    for (int spin = 1; const ObtainedLinePrizes& prizes : {unknown, ObtainedLinePrizes(), unknown}) {
        UntilState(GameStates::Spinning);
        // The prizes have to change while the reels turn, before they are shown.
        ReplacePrizes(prizes);
        UntilRequests("SpinRequest", ++spin);
    }
    Tap("ReelsButton");
    Wait(8);
    EXPECT_EQ(ends, 4);
    EXPECT_EQ(Requests("SpinRequest").size(), 4);
    EXPECT_EQ(Amount(kCredits), ServerCredits());
}

TEST_F(SlotScreen, HoldingPlaySpinsUntilTheReelsAreTappedAndTheHelpWaits) {
    Enter();
    Hold(kPlay, 0.4);
    Wait(1);
    EXPECT_THAT(Requests("SpinRequest"), IsEmpty()) << "neither a tap nor a whole hold";

    Order({"lose", "win", "lose"});
    Hold(kPlay, 0.7);
    UntilRequests("SpinRequest", 3);
    Wait(0.3);
    EXPECT_FALSE(Sees(kPlay));
    EXPECT_FALSE(CanTap("HelpButton"));
    // The help button and its icon are faded to half, not greyed.
    EXPECT_EQ(Find("HelpButton").GetComponent<CanvasGroup>()->Alpha(), 0.5f);
    EXPECT_FALSE(Find("HelpButton").GetComponent<Button>()->GetLook().grey);

    Tap("ReelsButton");
    Wait(6);
    EXPECT_EQ(Requests("SpinRequest").size(), 3);
    EXPECT_TRUE(CanTap(kPlay));
    EXPECT_EQ(Find("HelpButton").GetComponent<CanvasGroup>()->Alpha(), 1);
    Tap("HelpButton");
    Until("PaysPage");
}

TEST_F(SlotScreen, ThePaytableWindowWrapsRoundAndGivesTheButtonBack) {
    Enter();
    for (const char* way : {"Close", "@5,360"}) {
        Get<SlotsPaytableButtonPressedAction>().Fire();
        Until("PaysPage");
        EXPECT_FALSE(Sees("HelpButton"));
        // The window opens on PaysPage. Going back wraps to the last page, LinesPage; going
        // forward wraps to PaysPage again, then on to FeaturesPage.
        for (const auto& [button, page] :
             {std::pair{"PreviousPage", "LinesPage"}, {"NextPage", "PaysPage"}, {"NextPage", "FeaturesPage"}}) {
            TapWhenReady(button);
            Until(page, 1);
        }
        EXPECT_FALSE(Sees("PaysPage"));
        Tap(way);
        UntilReady("HelpButton");
    }
}

TEST_F(SlotScreen, ThePrizeForcerStopsTheReelsWhereItsFieldsSay) {
    Enter();
    Get<ShowForcePrizesCanvasAction>().Fire();
    UntilReady("ToggleForcer");
    EXPECT_FALSE(Sees("ForceSpin"));
    Tap("ToggleForcer");
    // The stops count from 0, so this is the second reel; the others stay at 0.
    TapWhenReady("Stop1");
    Type("17");
    TapWhenReady("ForceSpin");
    UntilState(GameStates::Spinning);
    // A second tap while the reels turn must send no further request.
    Tap("ForceSpin");
    Wait(0.5);
    EXPECT_EQ(Requests("ZividSpin").size(), 1);
    EXPECT_THAT(Answer().resultPositions, ElementsAre(0, 17, 0, 0, 0));
}

TEST_F(SlotScreen, TheBingoButtonLeavesEvenInTheMiddleOfFreeGames) {
    Enter();
    Order({"bonus"});
    StartSpin();
    // The music is taken as the sign that the free games have begun, and must be silent after
    // leaving.
    Until([&] { return Hears("Quelmora/Music"); }, "the free games");
    TapWhenReady("BingoButton");
    UntilIn(SceneName::VideoBingoWorld);
    EXPECT_FALSE(Hears("Quelmora/Music"));
    EXPECT_EQ(Get<Clock>().TimeScale(), 1);
}

}  // namespace
}  // namespace plexo::test

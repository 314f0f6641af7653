/*
 * Covers what surrounds the draw in a title's room: entering and leaving, the paytable and bet,
 * dealing cards, the jackpots and the tutorial. The tests change the server or the stored
 * preferences first, then act through the screen and compare it with values read earlier. The
 * leaving tests go out in the middle of a round, check that the lobby stays quiet, and enter again
 * to see the round restored or finished. Request counts are cleared just before the part that they
 * are meant to measure.
 */
#include "server/storage/local_storage.h"
#include "tests/journeys/bingo/table_journey.h"

namespace plexo::games::videobingo {
namespace {

using enum RoundState;
using BingoRoom = TableJourney;

TEST_F(BingoRoom, EveryTitleIsEnteredAndPlayed) {
    using enum SceneName;
    for (const SceneName title : {Zolvani, Quorrin, Zendara, Corvatto, Marisola, Tivolina}) {
        SCOPED_TRACE(EnumName(title));
        EnterTitle(title);
        EXPECT_EQ(Numbers("Cards").size(), 60);
        EXPECT_GT(Amount("Jackpots"), 0);
        // These two titles keep their paytable on the table, while the others show it only after a
        // tap.
        EXPECT_EQ(Sees("PayLine"), title == Zendara || title == Corvatto);

        Start("Pyramid");
        Until("BigBallPrize");
        UntilState(Idle);
        EXPECT_EQ(CreditsShown(), ServerCredits());
        // Back to the lobby, from where the next title is entered.
        TapWhenReady("GamificationBar/Back");
    }
}

TEST_F(BingoRoom, PaytableColourAndJackpotFollowTheBet) {
    EnterTitle(SceneName::Zolvani);
    const Long jackpot = Amount("Jackpots");
    const Color color = ImageOf("Card0/Body").GetColor();
    const Long stake = Amount("Bet/Amount");
    Tap("ShowPaytable");
    Wait(0.5);
    EXPECT_EQ(Amount("PayLine/Amount"), stake);
    EXPECT_TRUE(Sees("PaytableHint"));
    for (const char* gone : {"Jackpots", "SlotsButton", "ShowPaytable"}) EXPECT_FALSE(Sees(gone)) << gone;
    // The bingo's prize shows the jackpot and the amount in turn, so both have to come up in the
    // same place, one after the other.
    Until("PayBingo/Jackpot", 2);
    Until("PayBingo/Amount", 2);

    Tap("MaxBet");
    Wait(3);
    EXPECT_GT(Amount("Bet/Amount"), stake);
    EXPECT_EQ(Amount("PayLine/Amount"), Amount("Bet/Amount"));
    EXPECT_NE(ImageOf("Card0/Body").GetColor(), color);
    EXPECT_FALSE(Sees("PaytableHint"));

    // A prize is no button for players: the tap only puts the paytable away.
    Tap("PayBingo");
    Wait(0.5);
    EXPECT_EQ(State(), Idle);
    EXPECT_FALSE(Sees("PayLine"));
    EXPECT_TRUE(CanTap("SlotsButton"));
    // The jackpot follows the bet: it was read at the first stake and has to be higher at the
    // maximum.
    EXPECT_GT(Amount("Jackpots"), jackpot);

    Tap("HelpButton");
    TapWhenReady("NextPage");
    Wait(1);
    EXPECT_TRUE(Sees("× 1500"));
    Tap("Close");
    UntilReady("Card0");
}

TEST_F(BingoRoom, TouchingACardDealsNewOnesForNothing) {
    EnterTitle(SceneName::Zolvani);
    const std::vector<Int> before = Numbers("Cards");
    // Leaves out whatever was requested on entering, so the single CardRequest counted below is
    // the tap's own.
    Server().ClearRequests();
    Tap("Card1");
    Wait(1);
    EXPECT_NE(Numbers("Cards"), before);
    EXPECT_EQ(CreditsShown(), 90000);

    Start("lose");
    EXPECT_FALSE(CanTap("Card1"));
    EXPECT_EQ(Requests("CardRequest").size(), 1);
}

TEST_F(BingoRoom, JackpotsTakeTurnsAndCountUp) {
    EnterTitle(SceneName::Zolvani);
    const Long first = Amount("JackpotBASE30");
    Server().ClearRequests();
    // The new value is set while BASE30 is on show, and the test meets it again after the other
    // jackpot has had its turn.
    Control("jackpot BASE30 9000000");

    Until("JackpotBANK", 6);
    EXPECT_FALSE(Sees("JackpotBASE30"));
    Until("JackpotBASE30", 6);
    Wait(1.5);
    const Long midway = Amount("JackpotBASE30");
    Wait(2);
    // Above the old value yet still below the later one: the amount is counted up and does not
    // jump.
    EXPECT_GT(midway, first);
    EXPECT_LT(midway, Amount("JackpotBASE30"));
    EXPECT_EQ(Requests("JackpotValue").size(), 2);
}

TEST_F(BingoRoom, TheTutorialFollowsANewcomersFirstGame) {
    // Has to be set before entering, so that the room opens for a player who has not seen the
    // tutorial.
    Get<PlayerPrefStorageInteractor>().SetBool("VideoBingoTutorialSeen", false);
    EnterTitle(SceneName::Zolvani);
    Until("PlayPage");
    Start(R"({"win": "Line", "near": "Pyramid"})");
    EXPECT_FALSE(Sees("PlayPage"));

    UntilOffer();
    EXPECT_TRUE(Sees("ExtraBallPage"));
    // It lies over the bet, which cannot change now, and leaves the table and the buttons free.
    EXPECT_THAT(UnderTheTutorial(), testing::UnorderedElementsAre("HelpButton", "Bet", "MaxBet"));
    EXPECT_TRUE(CanTap("Slot2"));
    EXPECT_TRUE(CanTap("EndOfBet"));
    Buy("miss");
    UntilOffer();
    // The page belongs to the first offer and does not come back at the second.
    EXPECT_FALSE(Sees("ExtraBallPage"));

    Tap("EndOfBet");
    Until("BetPage");
    TapWhenReady("BetPage/Next");
    UntilGone("BetPage");
    UntilState(Idle);
    // The flag is stored as a number, so true reads as 1.
    EXPECT_EQ(Preferences().At("VideoBingoTutorialSeen"), 1);
}

TEST_F(BingoRoom, TheTutorialSpeaksOfExtraBallsAtAnOfferNotAtAWildBall) {
    Get<PlayerPrefStorageInteractor>().SetBool("VideoBingoTutorialSeen", false);
    EnterTitle(SceneName::Zolvani);
    Until("PlayPage");
    Start("wild");
    Until("WildBallAnnouncement");
    Until("Magnifier");
    EXPECT_FALSE(Sees("ExtraBallPage"));
    Tap("Magnifier");
    // Whether an offer follows the wild ball is left to chance, so the round may end in either
    // state. Even at such an offer the page stays away.
    Until([&] { return State() == Idle || State() == ExtraBallIdle; }, "the wild ball's end");
    EXPECT_FALSE(Sees("ExtraBallPage"));
    if (State() == ExtraBallIdle) Tap("EndOfBet");
    UntilState(Idle);
    EXPECT_FALSE(Sees("ExtraBallPage"));

    // The page was not used up by the wild ball: it still appears at the offer of the next game.
    Start("near");
    UntilOffer();
    EXPECT_TRUE(Sees("ExtraBallPage"));
}

TEST_F(BingoRoom, NothingGoesOnAfterLeavingAndTheBallsAreBack) {
    // The outcome to play and the sight at which to leave: in the draw, during a prize, during the
    // recount and while a wild ball is announced.
    const std::pair<const char*, const char*> moments[] = {
        {"near", "Canal/Ball9"}, {"Line", "CardPrize"}, {"Line", "SpinningCoin"}, {"wild", "WildBallAnnouncement"}};
    for (const auto& [outcome, sight] : moments) {
        SCOPED_TRACE(sight);
        EnterTitle(SceneName::Zolvani);
        Start(outcome);
        Until(sight);
        const Long firstBall = Amount("Canal/Ball0");
        Tap(CanTap("SlotsButton") ? "SlotsButton" : "GamificationBar/Back");

        // Watched from after the tap that leaves, so what the round fired before is not counted.
        // The pointers outlive the growth of the fixture's list, since each counter has its own
        // allocation.
        const int* const fired[] = {&Watch<ExtractNextBallAction>(), &Watch<PrizeAnimationEndedAction>(),
                                    &Watch<WonRecountAnimationEndedAction>(),
                                    &Watch<KwikBallFullScreenAnimationEndedAction>()};
        Until("WorldSwitch");
        // Cleared once the lobby is up, so a jackpot request counted below would come from a room
        // already left.
        Server().ClearRequests();
        Wait(12);
        for (const int* count : fired) EXPECT_EQ(*count, 0);
        EXPECT_THAT(Requests("JackpotValue"), testing::IsEmpty());
        EXPECT_EQ(LoopsPlaying(), 1) << "only the world's music";

        EnterTitle(SceneName::Zolvani);
        // An unfinished round comes back with all 30 balls at once, though it may have been left
        // after ten, and with the same first ball.
        if (State() != Idle) {
            EXPECT_EQ(Numbers("Canal").size(), 30);
            EXPECT_EQ(Amount("Canal/Ball0"), firstBall);
        }
        if (State() == ExtraBallIdle) Tap("EndOfBet");
        // A wild ball needs the player, so the round cannot reach Idle by itself. It is left
        // unplaced, which disturbs no later pass because the wild outcome is the last in the list.
        if (State() == Kwikball)
            Until("Magnifier");
        else
            UntilState(Idle);
        EXPECT_EQ(CreditsShown(), ServerCredits());
        TapWhenReady("GamificationBar/Back");
    }
}

// Back while the end of the bet is being asked for: the lobby opens with no popup over it and nothing is reported.
// While the wild ball is asked for the blocker covers Back, so the room is left by the servers closing: the maintenance
// popup stands alone and nothing is reported. Either way the room is played again on the next visit.
TEST_F(BingoRoom, LeavingWhileARoundRequestIsPendingOpensAQuietLobby) {
    const auto& reports = RecordReports();
    EnterTitle(SceneName::Zolvani);
    // One request goes unanswered, which keeps it pending while the room is left.
    Control(fmt::format("fail {} times 1 silence", kEndOfBetRequest));
    Start("lose");
    // Waits for the request and not for a state, as no answer will move the round on.
    Until([&] { return !Requests(kEndOfBetRequest).empty(); }, "the end of the bet");
    TapWhenReady("GamificationBar/Back");
    ExpectAQuietArrival(SceneName::VideoBingoWorld, reports);

    // No game is started here: the round that was left has to come to its end by itself.
    EnterTitle(SceneName::Zolvani);
    UntilState(Idle);
    Start("near");
    UntilOffer();
    Control("next offer none");
    Buy("wild", "Slot2");
    Until("Magnifier");
    // Set after the purchase and just before the tap, so the silence meets the placing of the wild
    // ball.
    Control(fmt::format("fail {} times 1 silence", kWildBallRequest));
    Tap("Magnifier");
    Until([&] { return !Requests(kWildBallRequest).empty(); }, "the wild ball");
    Control("push maintenance");
    UntilReady("SupportButton");
    Wait(2);
    EXPECT_FALSE(Sees("PopUpGeneralError"));
    for (const ReportErrorVO& report : reports) ADD_FAILURE() << "Reported: " << report.message;
    Quit();
    // Lifts the maintenance, without which the title could not be entered again.
    Control("heal");

    EnterTitle(SceneName::Zolvani);
    // The placing was not answered, so the room may ask for the number once more.
    if (State() == Kwikball) TapWhenReady("Magnifier");
    UntilState(Idle);
    EXPECT_EQ(CreditsShown(), ServerCredits());
}

}  // namespace
}  // namespace plexo::games::videobingo

/*
 * Plays slot bonuses from the triggering spin to their end, with interruptions at various points,
 * and checks that the credits shown come to the server's. Results are queued with Order before the
 * spins that use them, and progress is followed through the game's state, its mode and the number
 * of BonusRequest calls. The last suite plays four titles with random presses instead, and
 * compares the balances whenever the game is idle.
 */
#include "games/common/room_signals.h"
#include "server/storage/local_storage.h"
#include "tests/journeys/slots/flow_journey.h"

namespace plexo::test {
namespace {

using namespace games::slots;
using testing::ElementsAre;

class SlotBonus : public SlotFlow {
protected:
    // Adds to the results already queued, so it is called after the Order that holds the bonus and
    // its prizes.
    void OrderLosses(int count) {
        for (int spin = 0; spin < count; ++spin) Order({"lose"});
    }
};

TEST_F(SlotBonus, FreeSpinsWithARetriggerAndARespinArePaidAtTheirEnd) {
    Enter();
    std::vector<Int> announced;
    std::vector<PlayRespinPoco> respins;
    Record<ShowSlotsTransitionBonusNotification>(announced);
    Record<SlotsRespinNotification>(respins);
    // The balance with only the triggering spin paid. The credits shown have to stay at it until
    // the bonus ends, and the win is measured from it.
    const Long paid = ServerCredits() - Stake();

    Order({"bonus", "bonus", "feature", "bigwin"});
    // The first result is for the paid spin. The other three and these ten losses make the 13 free
    // spins, 8 from the trigger and 5 from the retrigger; the respin is the one request more.
    OrderLosses(10);
    StartSpin();
    UntilState(GameStates::BonusTransition);
    for (const char* start : {"BonusReels", "BonusPrizeTable", "BonusReelsWindow"})
        EXPECT_EQ(Requests(start).size(), 1);
    EXPECT_THAT(Requests("BonusRequest"), testing::IsEmpty());
    // Kept to show that the reels return to the symbols that triggered the bonus once it is over.
    const Symbols trigger = Window(false);

    UntilRequests("BonusRequest", 8 + 5 + 1);
    EXPECT_EQ(Amount(kCredits), paid);
    Until("PrizeAmount");
    Until([&] { return Amount("PrizeAmount") == ServerCredits() - paid; }, "the total");
    UntilState(GameStates::Idle);

    EXPECT_THAT(announced, ElementsAre(8, 5));
    EXPECT_EQ(respins.size(), 1);
    EXPECT_EQ(Requests("BonusRequest").size(), 8 + 5 + 1);
    EXPECT_EQ(Mode(), GameModes::Restoration);
    EXPECT_EQ(Window(true), trigger);
    Wait(0.2);
    EXPECT_EQ(Amount(kCredits), ServerCredits());
    EXPECT_EQ(Amount(kWon), ServerCredits() - paid);
    EXPECT_TRUE(CanTap("MaxBet"));
}

// Free spins whose answers leave out the bonus's win so far each add what their prizes pay, and the end of the bonus
// comes to the balance that the last one tells.
TEST_F(SlotBonus, FreeSpinsThatLeaveOutTheirWinAddWhatTheirPrizesPay) {
    Enter();
    const Long paid = ServerCredits() - Stake();
    Order({"bonus", "win", "win", "bigwin"});
    Control("fail BonusRequest omit Won");
    StartSpin();
    UntilRequests("BonusRequest", 1);
    // Idle alone would not do: the mode tells that the bonus is over and the room's own reels are
    // back.
    Until([&] { return State() == GameStates::Idle && Mode() == GameModes::Restoration; }, "the bonus's end",
          kLongWait);
    Wait(0.2);
    EXPECT_GT(Amount(kWon), 0);
    EXPECT_EQ(Amount(kWon), ServerCredits() - paid);
    EXPECT_EQ(Amount(kCredits), ServerCredits());
}

TEST_F(SlotBonus, ABonusResumesAtItsBetWithoutATransition) {
    Enter();
    Tap("MaxBet");
    const Long stake = Stake();
    Order({"bonus", "win", "feature"});
    StartSpin();
    // The server now owes a respin.
    UntilRequests("BonusRequest", 2);
    Leave();
    Enter("Vantorel");
    // Changes the bet in another room before quitting, so the stake found later can only be the
    // one that the bonus was triggered at.
    Get<games::SetBetAction>().Fire(0);
    Quit();

    UntilReady("Quelmora");
    std::vector<Int> announced;
    Record<ShowSlotsTransitionBonusNotification>(announced);
    OrderLosses(6);
    // Holds the bonus back long enough for a tap on the reels to fall into the wait. That tap must
    // not buy a spin.
    Control("fail BonusReels times 1 delay 4");
    TapWhenReady("Quelmora");
    UntilReady("GamificationBar/Back");
    Tap("@640,330");
    Until(kFreeGames);
    // Two of the 8 free spins were played before leaving. The respin still owed is not counted
    // among the 6.
    EXPECT_EQ(Amount(kFreeGames), 6);
    EXPECT_EQ(Stake(), stake);

    UntilState(GameStates::Idle, kLongWait);
    Wait(0.2);
    EXPECT_THAT(announced, testing::IsEmpty());
    EXPECT_EQ(Requests("SpinRequest").size(), 1) << "a tap on the reels buys nothing while the bonus is fetched";
    EXPECT_EQ(Requests("BonusRequest").size(), 8 + 1);
    EXPECT_EQ(Amount(kCredits), ServerCredits());
}

TEST_F(SlotBonus, TheFirstFreeSpinWaitsForTheBonusReels) {
    Enter();
    // The three requests are to outlast the transition, so its end alone must not start the first
    // free spin. A few more frames are stepped before the check.
    for (const char* step : {"BonusReels", "BonusPrizeTable", "BonusReelsWindow"})
        Control(fmt::format("fail {} times 1 delay 4.5", step));
    Order({"bonus"});
    StartSpin();
    bool hasEnded = false;
    Get<HideSlotsTransitionBonusNotification>().Add(this, [&] { hasEnded = true; });
    Until([&] { return hasEnded; }, "the transition's end");
    Step(5);
    EXPECT_THAT(Requests("BonusRequest"), testing::IsEmpty());
    UntilRequests("BonusRequest", 1);
    EXPECT_EQ(Requests("BonusRequest")[0].status, 200);
}

TEST_F(SlotBonus, ASkipInTheFreeGamesBuysNoSpinLater) {
    Enter();
    Order({"bonus", "win"});
    // With the win before them, these fill the 8 free spins, so the bonus ends without further
    // prizes.
    OrderLosses(7);
    StartSpin();
    UntilRequests("BonusRequest", 1);
    UntilState(GameStates::Recount);
    Tap(kFreeGames);
    UntilState(GameStates::Idle, kLongWait);
    Spin("lose");
    Wait(3);
    // One spin triggered the bonus and one was ordered after it. A skip kept from the free games
    // would have added a third.
    EXPECT_EQ(Requests("SpinRequest").size(), 2);
}

TEST_F(SlotBonus, AFailedFreeSpinLosesNothing) {
    Enter();
    // Lets the first free spin pass and spoils the second: the server plays it, but its answer is
    // empty.
    Control("fail BonusRequest skip 1 times 1 handled body {}");
    Order({"bonus", "win", "win"});
    OrderLosses(6);
    StartSpin();
    TapWhenReady("Ok");
    TapWhenReady("Quelmora");
    Until(kFreeGames);
    UntilState(GameStates::Idle, kLongWait);
    Wait(0.2);
    // Eight and not nine: the spoiled spin was played on the server and is not asked for again on
    // the next visit.
    EXPECT_EQ(Requests("BonusRequest").size(), 8);
    EXPECT_GE(Amount(kWon), (2 + 1 + 1) * Stake());
    EXPECT_EQ(Amount(kCredits), ServerCredits());
}

// Back while the bonus machine or a free spin is being fetched: the lobby opens with no popup over it and nothing is
// reported, and the bonus is played on the next visit.
TEST_F(SlotBonus, LeavingWhileABonusRequestIsPendingOpensAQuietLobby) {
    Enter();
    Control("fail BonusReels times 1 silence");
    Order({"bonus"});
    StartSpin();
    UntilRequests("BonusReels", 1);
    // Kept by reference, so the one list serves for both departures.
    const auto& reports = RecordReports();
    TapWhenReady("GamificationBar/Back");
    ExpectAQuietArrival(SceneName::SlotsWorld, reports);

    // The room takes the bonus up again and goes straight to the free spins.
    Control("fail BonusRequest times 1 silence");
    Enter();
    UntilRequests("BonusRequest", 1);
    TapWhenReady("GamificationBar/Back");
    ExpectAQuietArrival(SceneName::SlotsWorld, reports);

    // Neither visit got as far as a played free spin, so all 8 are still owed.
    OrderLosses(8);
    Enter();
    UntilState(GameStates::Idle, kLongWait);
    EXPECT_EQ(Amount(kCredits), ServerCredits());
}

TEST_F(SlotBonus, TheTutorialWaitsForTheEndOfARestoredBonus) {
    Enter();
    Order({"bonus"});
    StartSpin();
    Quit();
    // Changed between the two runs, together with the stored flag, so that the player who comes
    // back to the bonus is due the tutorial.
    Options().seasoned = false;
    UntilReady("Quelmora");
    Get<PlayerPrefStorageInteractor>().SetBool("SlotsTutorialSeen", false);

    TapWhenReady("Quelmora");
    Until(kFreeGames);
    UntilRequests("BonusRequest", 2);
    // Two free spins in, the tutorial must still be waiting. Its page may come only when the mode
    // shows that the bonus is over.
    EXPECT_FALSE(Sees("SpinPage"));
    Until("BetPage", kLongWait);
    EXPECT_EQ(Mode(), GameModes::Restoration);
}

class SlotBalance : public SlotFlow, public testing::WithParamInterface<const char*> {};

// An impatient player, who presses whatever play button there is at any moment.
TEST_P(SlotBalance, IsTheServersAfterTwoHundredSpins) {
    const std::string title = GetParam();
    // A price of 0 opens every title to the player. The restart that follows makes the app load
    // the rooms with it.
    Control("room " + title + R"(_Base {"price": 0})");
    Quit();
    Enter(title);
    Get<games::SetBetAction>().Fire(2);
    // The server's results and the player's presses both run from fixed seeds, so they draw the
    // same numbers on every run.
    Control("seed 7");
    devserver::Dice player(3);

    std::size_t spins = 0;
    // Counts paid spins as they are announced and leaves out free ones, so a long bonus does not
    // use up the two hundred.
    Get<SlotsSpinNotification>().Add(
        this, [&](const PlaySpinAndBonusPoco& spin) { spins += spin.gameMode != GameModes::Bonus; });
    for (int presses = 0; spins < 200; ++presses) {
        // Ends a game that no longer moves with its state in the message, instead of looping
        // without end.
        ASSERT_LT(presses, 5000) << "stuck in " << EnumName(State());
        if (State() == GameStates::Idle) {
            // Compared only when idle, as the credits shown lag behind the server's while a spin
            // or a bonus is being played.
            ASSERT_EQ(Get<IUserModel>().Credits(), ServerCredits());
            // About one idle press in twenty is held, which starts autoplay; the others buy a
            // single spin.
            player.Chance(0.05) ? Hold(kPlay, 0.8) : Tap(kPlay);
        } else if (const char* const button = player.Pick(std::array{kPlay, kPlay, kFreeGames, kAuto});
                   CanTap(button)) {
            Tap(button);
        }
        Step(static_cast<int>(player.Between(1, 50)));
    }
    // Autoplay would go on buying spins, so it is stopped before the last balance is compared.
    if (Mode() == GameModes::Auto) TapWhenReady(kAuto);
    UntilState(GameStates::Idle, kLongWait);
    // Leaves time for a spin left over from an earlier press to start. The state is checked again
    // afterwards.
    Wait(15);

    EXPECT_EQ(State(), GameStates::Idle);
    EXPECT_EQ(Amount(kCredits), ServerCredits());
    // Makes sure that the run has met a bonus at all, as the balances would otherwise prove less
    // than they seem to.
    EXPECT_THAT(Requests("BonusReels"), testing::Not(testing::IsEmpty()));
    for (const char* key : {"SpinRequest", "BonusRequest"})
        EXPECT_THAT(Requests(key), testing::Each(testing::Field(&devserver::LoggedRequest::status, 200)));
}

INSTANTIATE_TEST_SUITE_P(Titles, SlotBalance, testing::Values("Quelmora", "Vantorel", "Brastelle", "Solmarra"),
                         [](const auto& title) { return title.param; });

}  // namespace
}  // namespace plexo::test

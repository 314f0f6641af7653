#include "app/popups/popup_models.h"
#include "engine/core/clock.h"
#include "events/presentation/event_signals.h"
#include "events/presentation/events_model.h"
#include "games/common/in_game_model.h"
#include "games/common/room_signals.h"
#include "lobby/launch/launch_signals.h"
#include "server/session/end_points.h"
#include "tests/journeys/slots/flow_journey.h"

namespace plexo::test {
namespace {

using namespace games::slots;
using SlotSpins = SlotFlow;

TEST_F(SlotSpins, TheChosenBetIsRememberedByEverySlotRoom) {
    Enter();
    Tap("BetPanel/Bet");
    Until([&] { return !CanTap(kPlay); }, "the play button's lock");
    TapWhenReady("100");
    EXPECT_EQ(Amount("BetPanel/Bet"), 2 * 50);
    Spin("lose");
    EXPECT_EQ(Json::Parse(Requests("SpinRequest").at(0).request.body).At("bet").AsInteger(), 2);

    TapWhenReady("MaxBet");
    const Long highest = Get<IUserModel>().MaxBetSlots() * 50;
    EXPECT_EQ(Amount("BetPanel/Bet"), highest);
    Leave();
    Enter("Vantorel");
    EXPECT_EQ(Amount("BetPanel/Bet"), highest);
    EXPECT_EQ(Requests("SlotLoginRequest").size(), 2);
}

TEST_F(SlotSpins, CreditsDropByTheStakeThenCountUpToTheServers) {
    Enter();
    const Long before = ServerCredits();
    Spin("lose");
    EXPECT_EQ(Amount(kCredits), before - Stake());

    Order({"win"});
    StartSpin();
    const Long paid = before - 2 * Stake();
    EXPECT_EQ(Amount(kCredits), paid);
    EXPECT_FALSE(CanTap("MaxBet"));
    Until([&] { return Amount(kCredits) > paid; }, "the count");
    EXPECT_LT(Amount(kCredits), ServerCredits());

    UntilState(GameStates::Idle);
    Wait(0.2);
    EXPECT_EQ(Amount(kCredits), ServerCredits());
    EXPECT_EQ(Amount(kWon), ServerCredits() - paid);
    EXPECT_TRUE(CanTap("MaxBet"));
    // The server refuses any but the session values that it gave last.
    EXPECT_THAT(Requests("SpinRequest"), testing::Each(testing::Field(&devserver::LoggedRequest::status, 200)));
}

// An answer that leaves out the win: the counter counts what its prizes pay, and the bar comes to the server's.
TEST_F(SlotSpins, AWinLeftOutOfTheAnswerIsWhatItsPrizesPay) {
    Enter();
    const Long paid = ServerCredits() - Stake();
    Control("fail SpinRequest times 1 omit Won");
    Spin("win");
    Wait(0.2);
    EXPECT_GT(Amount(kWon), 0);
    EXPECT_EQ(Amount(kWon), ServerCredits() - paid);
    EXPECT_EQ(Amount(kCredits), ServerCredits());
}

TEST_F(SlotSpins, ALateAnswerIsChargedOnce) {
    Enter();
    const Long before = ServerCredits();
    Control("fail SpinRequest times 1 delay 8");
    Spin("lose");
    EXPECT_EQ(Requests("SpinRequest").at(1).error, "SLT-0003");
    EXPECT_EQ(ServerCredits(), before - Stake());
    EXPECT_EQ(Amount(kCredits), ServerCredits());
}

TEST_F(SlotSpins, AutoplayStopsAtShortCreditsAndPlayWorksAgain) {
    Enter();
    Control(fmt::format("balance credits {}", 2 * Stake() + 1));
    Order({"lose", "lose"});
    Hold(kPlay, 1);
    UntilReady("PopUpNoCredits/Decline");
    EXPECT_EQ(Requests("SpinRequest").size(), 3);
    EXPECT_EQ(Mode(), GameModes::Idle);
    EXPECT_EQ(Amount(kCredits), 1);

    Tap("PopUpNoCredits/Decline");
    Control("balance credits 5000");
    Spin("lose");
    EXPECT_EQ(Amount(kCredits), 5000 - Stake());
}

// A level won in a bingo room that was left before its popup came is shown again after the next spin. Autoplay
// started then stops for it, as for a new level, rather than waiting behind the popup for ever once it is collected.
TEST_F(SlotSpins, AutoplayStopsForALevelHeldFromAnotherRoom) {
    EnterTitle(SceneName::Zolvani);
    TapWhenReady("MainButton");
    Wait(12);
    Control("level up");
    Tap("EndOfBet");
    Wait(0.3);
    TapWhenReady("GamificationBar/Back");
    EnterTitle(SceneName::Quelmora);
    UntilInRoom();

    Order({"lose", "lose", "lose"});
    Hold(kPlay, 1.5);
    TapWhenReady("LevelUpPopup/Collect");
    UntilGone("LevelUpPopup");
    Wait(8);
    EXPECT_EQ(Mode(), GameModes::Idle);
    const std::size_t spins = Requests("SpinRequest").size();
    Spin("lose");
    EXPECT_EQ(Requests("SpinRequest").size(), spins + 1);
}

TEST_F(SlotSpins, SwitchingAutoplayDuringASpinBuysNoSecondOne) {
    Enter();
    Order({"lose"});
    StartSpin();
    Get<games::UpdateAutoPlayButtonStateAction>().Fire(true);
    TapWhenReady(kAuto);
    TapWhenReady(kPlay);
    Wait(5);
    EXPECT_EQ(Requests("SpinRequest").size(), 1);
}

TEST_F(SlotSpins, AnAnswerThatCannotBeShownEndsInTheErrorPopup) {
    Enter();
    const Long before = Amount(kCredits);
    Server().Routing().Post("OffTheStrip", [](devserver::Call& call) -> devserver::Response {
        for (const char* header : {"game-session", "game-operation"}) call.answerHeaders.Set(header, "1");
        return Json::Parse(R"({"SymbolWindow": {"Columns": 5, "Rows": 3}, "ResultPositions": [0, 0, 0, 0, 999],
            "LinePrizes": [], "ScatterPrizes": [], "gamificationData": {"balance": {}}})");
    });
    EndPointsResponseVo urls{.slots = Get<IEndPointsModel>().Slots()};
    urls.slots.spin.replace(urls.slots.spin.rfind('/') + 1, std::string::npos, "OffTheStrip");
    Get<IEndPointsModel>().SetEndPoints(urls);

    Tap(kPlay);
    UntilReady("Ok");
    EXPECT_EQ(State(), GameStates::Idle);
    EXPECT_EQ(Amount(kCredits), before);
}

TEST_F(SlotSpins, AFailedLoginLeavesAWayOn) {
    Control("fail SlotLoginRequest times 1 body {}");
    TapWhenReady("Quelmora");
    TapWhenReady("Ok");
    Enter();
    Spin("lose");
}

TEST_F(SlotSpins, ADemoSpinStopsWhereItIsTold) {
    Enter();
    Get<SlotsDemoSpinAction>().Fire({3, 17, 0, 5, 9});
    UntilState(GameStates::Spinning);
    EXPECT_THAT(Get<SlotsTemporalGameInfoModel>().lastIdleSpin.value().resultPositions,
                testing::ElementsAre(3, 17, 0, 5, 9));
}

TEST_F(SlotSpins, AWinIsShownAgainAfterQuitting) {
    Enter();
    Spin(R"({"lines": 2})");
    const Long won = Amount(kWon);
    const Symbols window = Window(false);
    Quit();

    UntilReady("Quelmora");
    std::vector<MarkPrizesPoco> marked;
    Record<SlotsMarkPrizesNotification>(marked);
    Enter();
    EXPECT_EQ(marked.at(0).markLinePrize.reelPrizes.size(), 2);
    EXPECT_EQ(Window(true), window);
    EXPECT_EQ(Amount(kWon), won);
    EXPECT_EQ(Amount(kCredits), ServerCredits());
    EXPECT_EQ(Requests("SpinRequest").size(), 1);

    Spin("lose");
    EXPECT_EQ(Mode(), GameModes::Idle);
}

// A spin that the server ran while its answer was lost, and whose copy sent again is refused as its repeat without a
// word of what it answered: no error for what was paid. The room logs in again, which gives it the session's next
// operation, and shows what the server keeps of the spin: its prizes and win, or the free games that it won. The
// refusal of a repeat heard on every copy is real, and says so.
TEST_F(SlotSpins, ASpinThatRanUntoldIsShownAsTheServerKeepsIt) {
    Enter();
    std::vector<MarkPrizesPoco> marked;
    Record<SlotsMarkPrizesNotification>(marked);
    Control("fail SpinRequest times 1 handled silence");
    Order({R"({"lines": 2})"});
    Tap(kPlay);
    UntilRequests("SlotLoginRequest", 2);
    UntilState(GameStates::Idle);
    Wait(1);
    EXPECT_FALSE(Get<app::ISystemPopupModel>().SystemPopupOpen()) << Tree();
    EXPECT_EQ(Requests("SpinRequest").at(1).error, "SLT-0003");
    const Json kept = Json::Parse(Requests("SlotLoginRequest").at(1).answer).At("gameInfo");
    EXPECT_EQ(Amount(kWon), kept.At("won").AsInteger());
    EXPECT_GT(Amount(kWon), 0);
    EXPECT_EQ(marked.back().markLinePrize.reelPrizes.size(), 2);
    EXPECT_EQ(Amount(kCredits), ServerCredits());
    EXPECT_EQ(Mode(), GameModes::Restoration);

    // The next spin goes with the operation that the login gave.
    Spin("lose");
    EXPECT_EQ(Requests("SpinRequest").back().status, 200);
    EXPECT_EQ(Amount(kCredits), ServerCredits());

    // The free games won by a spin run untold are played as the login restores them.
    Control("fail SpinRequest times 1 handled silence");
    Order({"bonus"});
    Tap(kPlay);
    UntilRequests("SlotLoginRequest", 3);
    Until([&] { return Mode() == GameModes::Bonus; }, "the free games", kLongWait);
    Until([&] { return Mode() != GameModes::Bonus && State() == GameStates::Idle; }, "their end", kLongWait);
    Wait(1);
    EXPECT_FALSE(Get<app::ISystemPopupModel>().SystemPopupOpen()) << Tree();
    EXPECT_EQ(Amount(kCredits), ServerCredits());

    Control("fail SpinRequest times 1 code SLT-0003 delay 8");
    Control("fail SpinRequest times 1 code SLT-0003");
    const Long before = ServerCredits();
    Tap(kPlay);
    Until([&] { return Get<app::ISystemPopupModel>().SystemPopupOpen(); }, "the refusal", kPatience);
    EXPECT_EQ(Requests("SlotLoginRequest").size(), 3);
    EXPECT_EQ(ServerCredits(), before);
    EXPECT_EQ(Amount(kCredits), before);
}

// A piece of the free games' machine that the server handed out while its answer was lost took the session's operation
// with it: the room logs in again, which restores the free games, and each free game is played once, with no error.
TEST_F(SlotSpins, FreeGamesWhoseMachineWasHandedOutUntoldArePlayedAsTheServerKeepsThem) {
    Enter();
    for (const char* piece : {"BonusReels", "BonusPrizeTable", "BonusReelsWindow"}) {
        SCOPED_TRACE(piece);
        const std::size_t logins = Requests("SlotLoginRequest").size();
        const std::size_t freeGames = Requests("BonusRequest").size();
        Control(std::string("fail ") + piece + " times 1 handled silence");
        Order({"bonus"});
        Tap(kPlay);
        UntilRequests("SlotLoginRequest", logins + 1);
        Until([&] { return Mode() == GameModes::Bonus; }, "the free games", kLongWait);
        Until([&] { return Mode() != GameModes::Bonus && State() == GameStates::Idle; }, "their end", kLongWait);
        Wait(1);
        EXPECT_FALSE(Get<app::ISystemPopupModel>().SystemPopupOpen()) << Tree();
        EXPECT_EQ(Requests(piece).at(Requests(piece).size() - 2).error, "SLT-0003");
        const auto played = Requests("BonusRequest");
        ASSERT_GT(played.size(), freeGames);
        for (std::size_t each = freeGames; each < played.size(); ++each) EXPECT_EQ(played[each].status, 200);
        EXPECT_EQ(Requests("SlotLoginRequest").size(), logins + 1);
        EXPECT_EQ(Amount(kCredits), ServerCredits());

        Spin("lose");
        EXPECT_EQ(Requests("SpinRequest").back().status, 200);
        EXPECT_EQ(Amount(kCredits), ServerCredits());
    }
}

TEST_F(SlotSpins, AnEventBringsItsStakeAndItsSizes) {
    const auto launch = [&] {
        Get<lobby::LoadGameAction>().Fire(
            {SceneName::Quelmora, SceneName::QuelmoraLoader, {.minBet = 250, .activeEvent = true}});
        UntilInRoom();
    };
    Control(R"(fail /api/EventsInfo times 1 status 200 body {"name": "Moon", "maxUserBet": 1000, "prizes": [
        {"eventSize": "S", "nextDraw": 900000, "prizes": [{"type": "RED", "prize": 9000, "bet": 250}]}]})");
    launch();
    EXPECT_EQ(Amount("BetPanel/Bet"), 250);
    Tap("BetPanel/Bet");
    Until("S");
    Get<events::EventSetBetValueAction>().Fire(520);
    EXPECT_EQ(Amount("BetPanel/Bet"), 500);

    Leave();
    Control("fail /api/EventsInfo times 1 code EVT-0001");
    launch();
    EXPECT_FALSE(Get<events::IEventsModel>().ActiveEvent());
    EXPECT_EQ(Amount("BetPanel/Bet"), 500);
}

TEST_F(SlotSpins, TheHelpPausesTheGameAndNewTicketsLeadToTheWorld) {
    Control("balance tickets 10");
    Enter();
    Tap("HelpButton");
    TapWhenReady("NextPage");
    const double paused = Get<Clock>().Time();
    Until("Dot1/Lit");
    Wait(1);
    EXPECT_EQ(Get<Clock>().Time(), paused);
    Tap("Close");
    UntilReady(kPlay);

    Get<IUserModel>().SetTickets(10);
    Get<games::IInGameModel>().AnnounceNewGames(70, this, [] {});
    Wait(1);
    Spin("lose");
    TapWhenReady("TryNow");
    UntilReady("Quelmora");
    EXPECT_EQ(Get<IScenesManager>().GetCurrentScene(), SceneName::SlotsWorld);
}

TEST_F(SlotSpins, ALevelUpStopsAutoplayAndRaisesTheHighestBet) {
    Control("level 1");
    Control("level almost");
    Enter();
    const Long highest = Get<games::IBetsModel>().GetMaxBetAllowed();
    Order({"lose"});
    Hold(kPlay, 1);
    TapWhenReady("Collect");
    UntilReady(kPlay);
    Wait(5);
    EXPECT_EQ(Requests("SpinRequest").size(), 1);
    EXPECT_GT(Get<games::IBetsModel>().GetMaxBetAllowed(), highest);
    EXPECT_EQ(Amount(kCredits), ServerCredits());
}

}  // namespace
}  // namespace plexo::test

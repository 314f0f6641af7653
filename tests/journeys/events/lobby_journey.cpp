/*
 * Drives the lobby's side of events against the test server: the events window, the info popup,
 * the mark on a game's tile and the popup that tells a win. Each test sets up events, faults or
 * pushes through Control, acts by taps, and then checks the screen beside the recorded requests.
 * Faults must be set before the step that sends the request they are meant for. Many tests end by
 * checking that input is free again, since a failed answer must not leave the lobby blocked.
 */
#include "app/popups/popup_signals.h"
#include "events/presentation/event_signals.h"
#include "events/presentation/events_model.h"
#include "lobby/settings/settings_signals.h"
#include "push/push_signals.h"
#include "tests/journeys/events/event_journey.h"

namespace plexo::test {
namespace {

using EventsInTheLobby = EventJourney;
using testing::HasSubstr;

// Beside Comet, this runs an event in an inactive room, which must stay out of the window, and
// later one in a room that needs a newer version, which must show but refuse a tap.
TEST_F(EventsInTheLobby, TheWindowListsBothWorldsAndFollowsThePushes) {
    ReachLobby();
    Control("event start Hidden Vantorel_Base");
    Control("event start Tide tivolina");
    Control(R"(room Vantorel_Base {"gameState": "INACTIVE"})");
    Control(R"(room zolvani {"gameState": "BETA", "minVersion": "99.0.0"})");
    Until([&] { return Get<events::IEventsModel>().IsNewEventNotSeen(); }, "the news");
    // The news is known from the pushes alone; the list is asked for only once the window opens.
    EXPECT_TRUE(Requests("EventLobby").empty());

    TapWhenReady("EventsButton");
    UntilReady("EventQuelmora");
    EXPECT_FALSE(Get<events::IEventsModel>().IsNewEventNotSeen());
    EXPECT_FALSE(Sees("EventVantorel"));
    EXPECT_EQ(TextOf("EventQuelmora"), "SLOTS");
    EXPECT_THAT(TextOf("EventTivolina"), testing::AllOf(HasSubstr("BINGO"), HasSubstr("NEW")));

    // The second push comes while the first one's request is out.
    Control("fail EventLobby times 1 delay 1");
    Control("event start Circus zolvani");
    // Opening the window made the first request, and the push for Circus makes the second. The
    // delay keeps that one out, so input is still blocked when Comet ends.
    UntilRequests("EventLobby", 2);
    EXPECT_TRUE(IsBlocked());
    Control("event end Comet");
    // One list must lose Quelmora and the other gain Zolvani, so both checks together show that
    // neither push was dropped.
    UntilGone("EventQuelmora");
    UntilReady("EventTivolina");
    EXPECT_THAT(TextOf("EventZolvani"), HasSubstr("UPDATE TO PLAY"));
    EXPECT_FALSE(CanTap("EventZolvani"));

    Control("event end Circus");
    UntilGone("EventZolvani");
    UntilReady("EventTivolina");
    // Tivolina must not take over the label that the ended room's cell carried.
    EXPECT_THAT(TextOf("EventTivolina"), testing::Not(HasSubstr("UPDATE")));

    // The last events end: the server lists no room at all.
    Control("event end Hidden");
    Control("event end Tide");
    UntilGone("EventTivolina");
    Until("NoEvents");
    // The answer is compared whole, which is why Hidden had to end too, though its room was never
    // on screen.
    EXPECT_EQ(Json::Parse(Requests("EventLobby").back().answer), Json::Parse(R"({"roomsInfo": []})"));
    EXPECT_FALSE(IsBlocked());

    // A window that was swept away asks for nothing more.
    Get<CleanAllPopupsAction>().Fire();
    // Cleared after the window is gone, so that a request found below can only come from the new
    // event.
    Server().ClearRequests();
    Control("event start Late Quelmora_Base");
    // Gives a wrong request time to go out; without it the check for none would pass at once.
    Wait(2);
    EXPECT_TRUE(Requests("EventLobby").empty());
}

TEST_F(EventsInTheLobby, WithNoEventTheWindowOpensEmptyAndFillsWhenOneStarts) {
    Control("event end Comet");
    ReachLobby();
    TapWhenReady("EventsButton");
    Until("NoEvents");
    EXPECT_FALSE(IsBlocked());
    EXPECT_FALSE(Sees("Invitation")) << "into no room";
    // Once it has eased in.
    UntilReady("EventsWindow/Close", 1);

    // The window stays open here, so the cell must come from the push and not from opening it
    // again.
    Control("event start Tide tivolina");
    UntilReady("EventTivolina");
    EXPECT_FALSE(Sees("NoEvents"));
    EXPECT_TRUE(Sees("Invitation"));
    Tap("EventsWindow/Close");
    UntilGone("EventsWindow");
    EXPECT_TRUE(CanTap("EventsButton"));
}

// Only rooms that the game does not list carry an event: the window shows none, and a reload that cannot be read leaves
// it as it stands.
TEST_F(EventsInTheLobby, RoomsThatTheGameDoesNotListAreLeftOutEvenWhenThatLeavesNone) {
    Control("event end Comet");
    Control(R"(room Nowhere {"price": 0, "gameState": "ACTIVE", "world": "slot", )"
            R"("event": {"name": "Odd", "type": "SKYLUNE", "nextDraw": 9000}})");
    ReachLobby();
    TapWhenReady("EventsButton");
    Until("NoEvents");
    // The one room in the answer shows that the server did send it and that the game left it out.
    EXPECT_EQ(Json::Parse(Requests("EventLobby").back().answer).At("roomsInfo").AsArray().size(), 1u);
    EXPECT_FALSE(Sees("PopUpGeneralError"));
    EXPECT_FALSE(IsBlocked());

    Control("event start Tide tivolina");
    UntilReady("EventTivolina");
    Control("fail EventLobby times 1 retype");
    Control("event start Late zolvani");
    // The three requests are the opening, the push for Tide and the push for Late; only the last
    // meets the fault.
    UntilRequests("EventLobby", 3);
    Wait(1);
    EXPECT_TRUE(CanTap("EventTivolina"));
    EXPECT_FALSE(Sees("EventZolvani"));
    TapWhenReady("EventsWindow/Close");
    UntilGone("EventsWindow");
    EXPECT_TRUE(CanTap("EventsButton"));
}

TEST_F(EventsInTheLobby, AnEndedEventsCellLeavesTheWindowWhenTapped) {
    ReachLobby();
    TapWhenReady("EventsButton");
    UntilReady("EventQuelmora");

    // Its end is heard, but the list that comes is older than that.
    Control("fail EventLobby times 1 body " + Requests("EventLobby").back().answer);
    // The fault is set before this line because the end itself triggers the request that must get
    // the old list.
    Control("event end Comet");
    UntilRequests("EventLobby", 2);
    Wait(1);
    EXPECT_TRUE(CanTap("EventQuelmora"));

    // The tap asks for the event's description and the server refuses it with EVT-0001. That has
    // the list asked for again, and as the fault served only one request, the true list now
    // empties the window.
    TapWhenReady("EventQuelmora");
    UntilGone("EventQuelmora");
    Until("NoEvents");
    EXPECT_EQ(Requests("EventsInfo").back().error, "EVT-0001");
    EXPECT_FALSE(IsBlocked());
    EXPECT_FALSE(Sees("EventInfoPopup"));
    TapWhenReady("EventsWindow/Close");
    UntilGone("EventsWindow");
}

TEST_F(EventsInTheLobby, AGameWhoseEventEndedUnheardLosesItsMarkWhenTappedAndThenOpens) {
    ReachLobby();
    EXPECT_EQ(TextOf("Quelmora"), "EVENT");
    // The end comes while the channel is down, so the chooser never hears of it.
    Get<push::DisconnectMessageBrokerAction>().Fire();
    Control("event end Comet");
    Wait(1);
    // The mark must still stand here, or the tap below would not be what removes it.
    EXPECT_EQ(TextOf("Quelmora"), "EVENT");

    // From here the records tell only of what the tap causes.
    Server().ClearRequests();
    TapWhenReady("Quelmora");
    UntilRequests("lobbyWorld", 1);
    Until([&] { return TextOf("Quelmora") != "EVENT"; }, "the mark to go");
    EXPECT_EQ(Requests("EventsInfo").back().error, "EVT-0001");
    EXPECT_EQ(Requests("lobbyWorld").back().request.path, "/api/lobbyWorld/slot");
    EXPECT_FALSE(Sees("EventInfoPopup"));
    EXPECT_FALSE(Sees("Refreshing"));
    EXPECT_FALSE(IsBlocked());

    // With the mark gone, the same tile leads straight into the room, with no popup between.
    TapWhenReady("Quelmora");
    UntilIn(SceneName::Quelmora);
}

// Only the server's word that it knows no such event has the lists that showed it asked for again: a description that
// never comes, or any other failure, says nothing of the event.
TEST_F(EventsInTheLobby, AFailedAnswerOpensNothingAndLeavesInputFree) {
    ReachLobby();
    // One row is a button to tap, the fault its request meets, and the lists that must be asked
    // for again afterwards.
    struct Case {
        const char* button;
        const char* fault;
        std::vector<const char*> askedAgain;
    };
    const std::vector<const char*> chooser{"lobbyWorld", "WorldLobbyEventsDescription"};
    const Case cases[] = {{"EventsButton", "EventLobby times 1 body {}", {}},
                          {"EventsButton", "EventLobby times 1 retype", {}},
                          {"EventsButton", "EventLobby times 1 code EVT-0001", {}},
                          {"Quelmora", "EventsInfo times 1 code EVT-0001", chooser},
                          {"EventQuelmora",
                           "EventsInfo times 1 code EVT-0001",
                           {"lobbyWorld", "WorldLobbyEventsDescription", "EventLobby"}},
                          {"Quelmora", "EventsInfo times 1 code ERR-0100", {}},
                          {"Quelmora", R"(EventsInfo times 1 body {"prizes": [{"prizes": []}]})", {}},
                          {"Quelmora", R"(EventsInfo times 1 body {"prizes": [{"prizes": [{"type": 9}]}]})", {}},
                          {"Quelmora", "EventsInfo silence", {}},
                          {"EventQuelmora", "EventsInfo silence", {}}};
    for (const auto& [button, fault, askedAgain] : cases) {
        const std::string_view tile = button;
        // Other names that begin with Event are cells inside the window, so it has to be opened
        // first: EventQuelmora needs that, Quelmora and EventsButton do not.
        if (tile.starts_with("Event") && tile != "EventsButton") {
            TapWhenReady("EventsButton");
            UntilReady(button);
        }
        // Must follow the opening of the window, whose own EventLobby request would otherwise
        // count as asked again.
        Server().ClearRequests();
        Control(std::string("fail ") + fault);
        TapWhenReady(button);
        if (std::string_view(fault).ends_with("silence")) {
            UntilReady("Restart", 30);
            EXPECT_THAT(TextOf("PopupErrorConection"), HasSubstr("Connection lost"));
        }
        Wait(1);
        EXPECT_FALSE(IsBlocked()) << fault;
        EXPECT_FALSE(Sees("EventInfoPopup")) << fault;
        for (const std::string_view list : {"lobbyWorld", "WorldLobbyEventsDescription", "EventLobby"}) {
            // Beside the request that failed.
            const std::size_t again = Requests(list).size() - (std::string_view(fault).starts_with(list) ? 1 : 0);
            // For EventsButton with a retyped EventLobby, one request less the failed one gives 0,
            // as expected. For EventQuelmora with EVT-0001 the fault names EventsInfo, so nothing
            // is taken off and one EventLobby request matches the one listed. If the failing
            // request was never sent, the unsigned subtraction wraps to a huge number and the
            // check fails.
            EXPECT_EQ(again, std::ranges::count(askedAgain, list)) << list << " after " << button << ", " << fault;
        }
        if (Sees("Restart")) {
            // The silence has no count, so it is lifted before the restart, which the next case
            // needs to reach the lobby.
            Control("heal");
            Tap("Restart");
            ReachLobby();
        } else if (Sees("EventsWindow")) {
            TapWhenReady("EventsWindow/Close");
            UntilGone("EventsWindow");
        }
        // The window is closed by now, so for its cell the button that opens it is checked
        // instead.
        EXPECT_TRUE(CanTap(tile == "EventQuelmora" ? "EventsButton" : button)) << fault;
    }
}

TEST_F(EventsInTheLobby, AConfigurationWithoutTheInfoPopupOpensNothingAndLeavesTheLobbyFree) {
    // Replaces the whole configuration: Events is its only popup, which leaves EventInfoPopup
    // without an entry.
    Options().configurations["EventsConfiguration"] =
        Json::Parse(R"({"popups": [{"popupName": "Events", "prefabName": "EventsWindow", "sortingLayer": "Window"}]})");
    ReachLobby();
    TapWhenReady("Quelmora");
    Wait(2);
    EXPECT_FALSE(Sees("EventInfoPopup"));
    EXPECT_FALSE(Sees("PopUpGeneralError"));
    EXPECT_TRUE(CanTap("Quelmora"));
}

// In the lobby a win is told by a popup; without it in the configuration the win is counted in at once.
TEST_F(EventsInTheLobby, AWinThatItsConfigurationCannotShowIsPaidAtOnce) {
    Options().configurations["EventsConfiguration"] = Json::Parse(
        R"({"popups": [{"popupName": "EventInfoPopup", "prefabName": "EventInfoPopup", "sortingLayer": "Popup"}]})");
    ReachLobby();
    // The balance already holds the prize: 100,000 and 50,000 make the 150,000 that the bar must
    // reach.
    Control(R"(push event-result-skylune {"eventName": "Comet", "balance": {"credits": 150000}, )"
            R"("prizes": [{"type": "red", "prize": 50000}], "wonPrize": {"type": "red", "prize": 50000}})");
    Wait(1);
    EXPECT_FALSE(Sees("SkylunePopup"));
    EXPECT_EQ(ResultAcks(), 1);
    Wait(3);
    EXPECT_EQ(TextOf(kCredits), "150,000");
}

TEST_F(EventsInTheLobby, ThePopupExplainsItselfOnceAndBrowsesTheSizes) {
    ReachLobby();
    // Zero makes this a first visit, so the help covers the bets; the second opening must go
    // straight to them.
    Get<IPreferences>().SetInt("hasEventsInfoBefore", 0);
    OpenPopup();
    EXPECT_TRUE(Sees("HelpLayer"));
    EXPECT_FALSE(Sees("HighBet"));
    TapWhenReady("EventInfoPopup/Close");

    OpenPopup();
    EXPECT_FALSE(Sees("HelpLayer"));
    EXPECT_EQ(TextOf("EventSize"), "S");
    EXPECT_FALSE(CanTap("PreviousSize"));
    EXPECT_FALSE(Sees("HighPadlock"));
    const std::string earlier = TextOf("RedPrize");
    Wait(2);
    // The amounts are compared as text, character by character, which follows their value only
    // while they have equally many digits, as 49,900 and 50,000 do.
    EXPECT_GT(TextOf("RedPrize"), earlier);
    EXPECT_LT(TextOf("RedPrize"), "50,000");

    Tap("NextSize");
    EXPECT_EQ(TextOf("EventSize"), "M");
    EXPECT_EQ(TextOf("LowAmount"), "2,500");
    // The larger size can be looked at from the first level, but its bets stay locked.
    EXPECT_TRUE(Sees("LowPadlock"));
    EXPECT_FALSE(CanTap("LowBet"));

    // Only its own event's prizes count. Their draw is overdue, and three colours are missing.
    for (const auto& [name, prize] : {std::pair("Comet", 777), std::pair("Other", 888)}) {
        // Other's push comes second, so if names were ignored the red prize would end at 888
        // instead of 777.
        Control(fmt::format(R"(push event-info-skylune {{"eventName": "{}", "prizes": [{{"nextDraw": -5, )"
                            R"("prizes": [{{"type": "RED", "prize": {}}}]}}]}})",
                            name, prize));
    }
    // An entry that is null must leave the prizes shown before it as they are.
    Control(R"(push event-info-skylune {"eventName": "Comet", "prizes": [null]})");
    Wait(1);
    EXPECT_EQ(TextOf("RedPrize"), "777");
    EXPECT_EQ(TextOf("BluePrize"), "0");

    Tap("ShowHelp");
    TapWhenReady("SeePrizes");
    Until("HighBet");
    Tap("@20,400");
    UntilGone("EventInfoPopup");
}

TEST_F(EventsInTheLobby, APricedRoomIsBoughtBeforeAnyBet) {
    ReachLobby();
    TapWhenReady("EventsButton");
    Until("EventQuelmora");
    // Started with the window already open, so the cell to tap arrives by push.
    Control("event start Tide zendara");
    TapWhenReady("EventZendara");
    UntilReady("BuyGame");
    EXPECT_EQ(TextOf("GamePrice"), "40");
    // Until the room is bought its bets are shut, and there is no way around them by playing
    // without the event.
    EXPECT_FALSE(CanTap("LowBet"));
    EXPECT_FALSE(Sees("PlayWithoutEvent"));

    Tap("BuyGame");
    EXPECT_FALSE(Sees("EventsWindow"));
    TapWhenReady("Unlock");
    TapWhenReady("LowBet");
    UntilIn(SceneName::Zendara);
    Until("EventMarker");
    EXPECT_EQ(Stake(), 400);
}

TEST_F(EventsInTheLobby, APopupThatMustWaitLeavesTheOneAheadUsable) {
    ReachLobby();
    // Puts a locked popup on screen first, so the info popup fired next has to queue. Waiting must
    // not block the first one's button, and closing it must let the second open.
    Get<InsertPopupAction>().Fire({"SkylunePopup",
                                   ModuleType::Events,
                                   DynamicObjectType::Priorized,
                                   {.locked = true},
                                   events::EventRedeemPoco{}});
    Get<events::ShowEventInfoPopupAction>().Fire({"Comet", "slot", SceneName::Quelmora, SceneName::QuelmoraLoader});
    Wait(1);
    TapWhenReady("CollectPrize", 2);
    UntilReady("HighBet");
}

TEST_F(EventsInTheLobby, AnEventThatEndsUnderThePopupIsEnteredAsAPlainRoom) {
    OpenPopup();
    Control("event end Comet");
    Wait(1);
    TapWhenReady("HighBet");
    TapWhenReady("EventEndPopup/Ok");
    // HighBet would have been 1,000 in the event; with Comet over, the login carries the plain
    // room's 100.
    EXPECT_EQ(LoginBet(), 100);
    EXPECT_EQ(Get<events::IEventsModel>().CurrentBetSizeType(), events::BetSizeType::NoSize);
    EXPECT_FALSE(Sees("EventMarker"));
    UntilReady("HelpButton");
    EXPECT_FALSE(IsPaused());
}

TEST_F(EventsInTheLobby, AWinIsAcknowledgedWhenShownAndCountedWhenClosed) {
    ReachLobby();
    Control("event draw Comet exit");
    Wait(1);
    // A draw that wins nothing is acknowledged too, without a popup, so the win below brings the
    // count to 2.
    EXPECT_EQ(ResultAcks(), 1);
    EXPECT_FALSE(Sees("SkylunePopup"));

    Control("event draw Comet yellow");
    Until("YellowWin");
    Wait(1);
    EXPECT_EQ(TextOf("YellowWin"), "5,000");
    EXPECT_EQ(ResultAcks(), 2);
    EXPECT_EQ(TextOf(kCredits), "100,000");
    Tap("CollectPrize");
    // Read this early, the bar must still be below 105,000, which shows that it counts up instead
    // of jumping.
    Wait(0.3);
    EXPECT_LT(TextOf(kCredits), "105,000");
    ExpectCreditsToSettleAt("105,000");
    EXPECT_FALSE(Sees("SkylunePopup"));
}

// A win whose balance tells no credits is shown all the same, and closing it has the server asked for its balance,
// which the bar counts up to. One that does not tell its prize has the balance asked at once.
TEST_F(EventsInTheLobby, AWinWithoutItsCreditsIsShownAndTheBalanceAsked) {
    ReachLobby();
    Long credits = 100000;
    for (const char* balance : {"", R"("balance": null, )", R"("balance": {"tickets": 3}, )",
                                R"("balance": {"credits": null, "tickets": 3}, )"}) {
        SCOPED_TRACE(balance);
        // Each round moves the balance on by 5, from 100,005 to 100,020, so a bar left at the last
        // round's figure cannot pass.
        Control(fmt::format("balance credits {}", credits += 5));
        const std::size_t asked = Requests("UserDetail").size();
        Control(fmt::format(R"(push event-result-skylune {{"eventName": "Comet", {}"prizes": [{{"type": "red"}}], )"
                            R"("wonPrize": {{"type": "red", "prize": 5}}}})",
                            balance));
        Until("RedWin");
        Wait(1);
        EXPECT_EQ(TextOf("RedWin"), "5");
        // Showing the win asks for nothing; the request may come only with the closing below.
        EXPECT_EQ(Requests("UserDetail").size(), asked);
        TapWhenReady("CollectPrize");
        UntilRequests("UserDetail", asked + 1);
        ExpectCreditsToSettleAt(OnTheBar(credits));
    }
    EXPECT_FALSE(Sees("PopUpGeneralError"));

    const std::size_t asked = Requests("UserDetail").size();
    Control(fmt::format("balance credits {}", credits += 5));
    // The credits of 1 told here must not reach the bar, which has to end at the balance asked
    // for, 100,025.
    Control(
        R"(push event-result-skylune {"eventName": "Comet", "balance": {"credits": 1}, "wonPrize": {"type": "red"}})");
    UntilRequests("UserDetail", asked + 1);
    ExpectCreditsToSettleAt(OnTheBar(credits));
    EXPECT_FALSE(Sees("SkylunePopup"));
}

TEST_F(EventsInTheLobby, AnOldResultNeverBringsItsBalanceBack) {
    ReachLobby();
    Control("event draw Comet green");
    UntilReady("CollectPrize");
    // By chance the later answer names the very credits that the player had before the win.
    Control("balance credits 100000");
    // The fresh balance arrives while the win is still open, so closing it must not bring back the
    // draw's older one.
    Get<lobby::RefreshUserCreditsAction>().Fire();
    Wait(1);
    Tap("CollectPrize");
    ExpectCreditsToSettleAt("100,000");

    Quit();
    Control("event draw Comet red");
    // Set after the draw, so the result still waiting for the player carries an outdated balance.
    Control("balance credits 7000");
    Server().Advance(60);
    TapWhenReady("CollectPrize");
    ExpectCreditsToSettleAt("7,000");
}

TEST_F(EventsInTheLobby, TheScheduleKeepsAnEventRunningInEachWorld) {
    Control("event end Comet");
    EXPECT_EQ(Control("event schedule"),
              Json::Parse(R"({"SkyluneSlots1": "Vantorel_Base", "SkyluneVideoBingo1": "quorrin"})"));
    // Once the clock has moved on, the first pair of events has given way to a second in other
    // rooms, again one for each world.
    Server().Advance(3601);
    EXPECT_EQ(Control("event"), Json::Parse(R"({"SkyluneSlots2": "Quelmora_Base", "SkyluneVideoBingo2": "zolvani"})"));
    ReachLobby();
    // Comet was ended above, so this mark comes from the scheduled event.
    EXPECT_EQ(TextOf("Quelmora"), "EVENT");
}

}  // namespace
}  // namespace plexo::test

#include "engine/audio/audio_source.h"
#include "engine/graphics/groups.h"
#include "events/presentation/events_model.h"
#include "games/common/room_signals.h"
#include "games/slots/presentation/bonus_models.h"
#include "games/slots/presentation/slots_models.h"
#include "games/slots/presentation/slots_signals.h"
#include "marketing/live_event_size.h"
#include "server/session/user_model.h"
#include "server/session/user_signals.h"
#include "tests/journeys/events/event_journey.h"

namespace plexo::test {
namespace {

class EventsInARoom : public EventJourney {
protected:
    // The frames that quitting plays must not read a test's figures that have gone.
    ~EventsInARoom() override { AfterEachFrame({}); }

    /// From now on, the least that the bar shows, and the most that a full-screen prize has shown.
    void WatchTheLowest(Long& lowest, Long* prize = nullptr) {
        AfterEachFrame([this, &lowest, prize] {
            std::string shown = TextOf(kCredits);
            std::erase(shown, ',');
            if (!shown.empty()) lowest = std::min<Long>(lowest, std::stoll(shown));
            if (!prize || !Sees("PrizeAmount")) return;
            std::string amount = TextOf("PrizeAmount");
            std::erase_if(amount, [](char each) { return each < '0' || each > '9'; });
            if (!amount.empty()) *prize = std::max<Long>(*prize, std::stoll(amount));
        });
    }

    /// The Tide event's draw, its prize collected: the server's balance after it, which the bar then shows.
    Long CollectTheTidesDraw() {
        Control("event draw Tide green");
        const Long drawn = Control("balance").At("credits").AsInteger();
        Until("GreenWin");
        TapWhenReady("CollectPrize");
        Until([&] { return TextOf(kCredits) == OnTheBar(drawn); }, "the draw's balance on the bar");
        return drawn;
    }

    /// The game-won events that the attribution service has been told.
    std::size_t GamesWonTold() {
        return std::ranges::count_if(Attribution().Calls(), [](const Json& call) {
            return call.At("call") == "track" && call.At("event") == "GameWon";
        });
    }

    bool Blinks() {
        for (int frame = 0; frame < 40; ++frame, Step()) {
            if (TextOf("EventMarker/Prizes").empty()) return true;
        }
        return false;
    }

    bool IsLit(const std::string& prize) { return Find(prize).GetComponent<CanvasGroup>()->Alpha() == 1; }

    bool SlotRests() {
        return Get<games::slots::ISlotsGameStateModel>().State() == games::slots::GameStates::Idle &&
               CanTap("PlayButton");
    }

    void SpinAndLose() {
        Control("next slots lose");
        TapWhenReady("PlayButton");
        Wait(6);
    }

    std::vector<std::string> Pushes(std::string_view type) {
        std::vector<std::string> found;
        for (const devserver::Push& push : Server().Outbox()) {
            if (push.type == type) found.push_back(push.info.Dump());
        }
        return found;
    }
};

TEST_F(EventsInARoom, ATierOfTheEventRowIsPlayedWithItsMarker) {
    ReachLobby();
    Drag("Chooser", {900, 0});
    Wait(1.5);
    TapWhenReady("EventGame0");
    TapWhenReady("MediumBet");
    UntilReady("MarkerInfo");
    EXPECT_EQ(LoginBet(), 500);
    EXPECT_EQ(Stake(), 500);
    EXPECT_EQ(Get<events::IEventsModel>().CurrentBetSizeType(), events::BetSizeType::Medium);
    EXPECT_EQ(TextOf("MarkerSize"), "S");
    EXPECT_EQ(Get<marketing::ILiveEventSize>().GetSkyluneSize(), "S");
    EXPECT_FALSE(Blinks());
    EXPECT_FALSE(IsLit("Prizes/RedPrize"));
    EXPECT_TRUE(IsLit("Prizes/BluePrize"));

    for (int opening = 0; opening < 2; ++opening) {
        Tap("MarkerInfo");
        Wait(1);
        EXPECT_FALSE(IsLit("PrizesNote/RedPrize"));
        Tap("@1200,300");
        EXPECT_FALSE(Sees("PrizesNote"));
    }

    Tap("MaxBet");
    EXPECT_TRUE(Blinks());
    Wait(1);
    EXPECT_TRUE(IsLit("Prizes/RedPrize"));
    SpinAndLose();
    EXPECT_FALSE(Blinks());

    Get<games::SetBetAction>().Fire(0);
    EXPECT_EQ(Get<marketing::ILiveEventSize>().GetSkyluneSize(), std::nullopt);
    Tap("MarkerInfo");
    EXPECT_EQ(TextOf("NoBetNote/Amount"), "250");
    UntilGone("NoBetNote", 95);

    TapWhenReady("GamificationBar/Back");
    UntilIn(SceneName::SlotsWorld);
    EXPECT_EQ(Requests("EventsLogout").size(), 1);

    // The next launch keeps the tier of this one as the previous.
    OpenPopup();
    TapWhenReady("PlayWithoutEvent");
    UntilIn(SceneName::Quelmora);
    EXPECT_EQ(Get<events::IEventsModel>().CurrentBetSizeType(), events::BetSizeType::NoSize);
    EXPECT_EQ(Get<events::IEventsModel>().PreviousBetSizeType(), events::BetSizeType::Medium);
}

// Free games are played at the bet that won them, whatever bet the player enters with, and the marker lights the gems
// that bet plays for.
TEST_F(EventsInARoom, RestoredFreeGamesShowTheTierOfTheirBet) {
    EnterWith("LowBet");
    EXPECT_EQ(Stake(), 250);
    Control("next slots bonus");
    TapWhenReady("PlayButton");
    Until("FreeGamesButton", 30);
    Quit();

    OpenPopup();
    TapWhenReady("PlayWithoutEvent");
    UntilIn(SceneName::Quelmora);
    Until("FreeGamesButton");
    Wait(1);
    EXPECT_EQ(Stake(), 250);
    EXPECT_FALSE(IsLit("Prizes/RedPrize"));
    EXPECT_FALSE(IsLit("Prizes/BluePrize"));
    EXPECT_TRUE(IsLit("Prizes/YellowPrize"));
    EXPECT_TRUE(IsLit("Prizes/GreenPrize"));
}

TEST_F(EventsInARoom, RevealsPauseTheGameTakeTurnsAndHoldEveryEndBack) {
    Control("event start Other Vantorel_Base");
    EnterWith("HighBet");
    Control("event draw Other red");
    Wait(1);
    EXPECT_FALSE(Sees("SkyluneAnimation"));

    Control("balance credits 100000");
    Control("event draw Comet blue");
    Control("event draw Comet green");
    Control("event end Comet");
    Control("event end Other");
    Wait(1);
    EXPECT_TRUE(IsPaused());
    EXPECT_EQ(ResultAcks(), 1);
    EXPECT_EQ(TextOf("RedCard"), "50,000");
    EXPECT_FALSE(CanTap("PlayButton"));

    Until("BlueWin");
    Wait(0.5);
    EXPECT_EQ(TextOf("BlueWin"), "15,000");
    Tap("CollectPrize");
    Until("GreenWin");
    Wait(0.5);
    EXPECT_TRUE(IsPaused());
    EXPECT_TRUE(Sees("EventMarker"));

    std::vector<games::BetItemPoco> bets;
    Get<games::FillBetsNotification>().Add(this, [&](const games::BetListPoco& list) { bets = list.betsList; });
    TapWhenReady("CollectPrize");
    UntilReady("EventEndPopup/Ok");
    EXPECT_FALSE(Sees("EventMarker"));
    EXPECT_FALSE(bets.at(0).betSizeInfoPoco);
    EXPECT_TRUE(IsPaused());
    Tap("EventEndPopup/Ok");
    ExpectCreditsToSettleAt("117,500");
    EXPECT_FALSE(Sees("EventEndPopup"));
}

// Two draws at once, the room's and another's that the player has staked in: each prize is shown once, the other's
// after the reveal, whose acknowledgement has the server forget it, and the bar ends at the later balance.
TEST_F(EventsInARoom, TwoDrawsAtOnceShowEachPrizeOnceAndEndAtTheLaterBalance) {
    Control("event start Tide quorrin");
    EnterWith("LowBet");
    Control("event draw Comet green");
    Control("event draw Tide green");
    const std::vector<std::string> results = Pushes("event-result-skylune");
    ASSERT_EQ(results.size(), 2);
    const auto balanceOf = [](const std::string& result) {
        return Json::Parse(result).At("balance").At("credits").AsInteger();
    };
    Until("GreenWin");
    EXPECT_FALSE(Sees("SkylunePopup"));
    TapWhenReady("CollectPrize");
    UntilGone("SkyluneAnimation");
    UntilReady("SkylunePopup/CollectPrize");
    EXPECT_EQ(TextOf("SkylunePopup/GreenWin"), "400");
    ExpectCreditsToSettleAt(OnTheBar(balanceOf(results[0])));
    Tap("SkylunePopup/CollectPrize");
    ExpectCreditsToSettleAt(OnTheBar(balanceOf(results[1])));
    EXPECT_EQ(Get<IUserModel>().Credits(), Control("balance").At("credits").AsInteger());
    EXPECT_EQ(ResultAcks(), 2);

    TapWhenReady("GamificationBar/Back");
    UntilIn(SceneName::SlotsWorld);
    Wait(2);
    EXPECT_FALSE(Sees("SkylunePopup"));
    EXPECT_EQ(TextOf(kCredits), OnTheBar(balanceOf(results[1])));
}

// Another event's win waits for the lobby, where the server offers it again; a reveal in the room since has the server
// forget it, and then the room shows it after the reveal. Neither shows it twice.
TEST_F(EventsInARoom, AnotherEventsWinWaitsForTheLobbyOrForTheRoomsReveal) {
    Control("event start Tide quorrin");
    EnterWith("LowBet");
    Control("event draw Tide yellow");
    Wait(2);
    EXPECT_FALSE(Sees("SkylunePopup"));
    EXPECT_EQ(ResultAcks(), 0);
    TapWhenReady("GamificationBar/Back");
    UntilReady("SkylunePopup/CollectPrize");
    EXPECT_EQ(TextOf("SkylunePopup/YellowWin"), "800");
    Tap("SkylunePopup/CollectPrize");
    UntilGone("SkylunePopup");
    ExpectCreditsToSettleAt(OnTheBar(Control("balance").At("credits").AsInteger()));

    EnterWith("LowBet");
    Control("event draw Tide yellow");
    Wait(2);
    Control("event draw Comet green");
    Until("GreenWin");
    TapWhenReady("CollectPrize");
    UntilReady("SkylunePopup/CollectPrize");
    Tap("SkylunePopup/CollectPrize");
    const Long server = Control("balance").At("credits").AsInteger();
    ExpectCreditsToSettleAt(OnTheBar(server));
    TapWhenReady("GamificationBar/Back");
    UntilIn(SceneName::SlotsWorld);
    Wait(2);
    EXPECT_FALSE(Sees("SkylunePopup"));
    EXPECT_EQ(TextOf(kCredits), OnTheBar(server));
}

// The room's draw during a bingo bonus's summary: the bonus's balance, answered before the draw, does not outdate the
// draw's when the summary ends after it, and the reveal counts the prize in.
TEST_F(EventsInARoom, ADrawDuringABingoBonusSummaryIsNotOutdatedByTheBonus) {
    PlayIntoABingoBonus("[5, 0]");
    TapWhenReady("Item0/Touch", kPatience);
    Wait(2);
    TapWhenReady("Item1/Touch");
    Until("TotalWin", kPatience);
    Control("event draw Tide green");
    Until("GreenWin");
    TapWhenReady("CollectPrize");
    UntilGone("SkyluneAnimation");
    Until([&] { return CanTap("MainButton") && !Sees("BonusGame"); }, "the next game", kPatience);
    const Long server = Control("balance").At("credits").AsInteger();
    ExpectCreditsToSettleAt(OnTheBar(server));
    EXPECT_EQ(Get<IUserModel>().Credits(), server);
}

// The room's draw during a bingo bonus, between the picks or in its summary, is collected onto the bar: the summary
// counts only what the draw's balance does not hold yet, the picks after it, so that the bar never goes back under the
// draw's balance, and ends at the server's.
TEST_F(EventsInARoom, ADrawCollectedDuringABingoBonusIsNotCountedBackOut) {
    Control("event start Tide quorrin");
    ReachLobby(SceneName::VideoBingoWorld);
    TapWhenReady("Quorrin");
    TapWhenReady("LowBet");
    UntilIn(SceneName::Quorrin);
    for (const int picksBefore : {1, 3}) {
        SCOPED_TRACE(picksBefore == 1 ? "between the picks" : "in the summary");
        Control("next offer none");
        Control("next bonus [5, 10, 0]");
        Control("next bingo Bonus");
        TapWhenReady("MainButton");
        for (int item = 0; item < picksBefore; ++item) {
            TapWhenReady(fmt::format("Item{}/Touch", item), kPatience);
            Wait(2);
        }
        if (picksBefore == 3) Until("TotalWin", kPatience);
        const Long drawn = CollectTheTidesDraw();
        Long lowest = drawn;
        WatchTheLowest(lowest);
        const std::size_t wonBefore = GamesWonTold();
        for (int item = picksBefore; item < 3; ++item) TapWhenReady(fmt::format("Item{}/Touch", item), kPatience);
        Until([&] { return CanTap("MainButton") && !Sees("BonusGame"); }, "the next game", kPatience);
        const Long server = Control("balance").At("credits").AsInteger();
        ExpectCreditsToSettleAt(OnTheBar(server));
        AfterEachFrame({});
        EXPECT_EQ(lowest, drawn) << "under the draw's balance";
        EXPECT_EQ(Get<IUserModel>().Credits(), server);
        EXPECT_EQ(server > drawn, picksBefore < 3);
        // The game has won, whatever the bar counted of it.
        EXPECT_EQ(GamesWonTold(), wonBefore + 1);
    }
}

// The last pick of a bingo bonus, which the server ran before the room's draw, is answered after the draw's balance is
// on the bar: the game cannot tell which of the two the server ran first, and asks. Until the balance asked answers,
// here late, the credits stay at the draw's, which the bar shows: the end of the bonus does not take the bar down to
// the pick's balance, and the lobby entered afterwards starts at the draw's.
TEST_F(EventsInARoom, APickAnsweredAfterTheDrawWasCollectedNeverTakesTheBarUnderTheDrawsBalance) {
    PlayIntoABingoBonus("[5, 0]");
    TapWhenReady("Item0/Touch", kPatience);
    Wait(2);
    UntilReady("Item1/Touch", kPatience);
    Control("fail vb/game/BonusRequest times 1 delay 8");
    Control("fail vb/game/BonusRequest times 1 silence");
    Control("fail UserDetail times 3 delay 40");
    Tap("Item1/Touch");
    Wait(0.5);
    const Long drawn = CollectTheTidesDraw();
    Long lowest = drawn;
    AfterEachFrame([&] {
        if (!Sees(kCredits)) return;
        std::string shown = TextOf(kCredits);
        std::erase(shown, ',');
        if (!shown.empty()) lowest = std::min<Long>(lowest, std::stoll(shown));
    });
    Until([&] { return CanTap("MainButton") && !Sees("BonusGame"); }, "the next game", kPatience);
    ASSERT_EQ(Requests("vb/game/BonusRequest").back().status, 0) << "the pick's copy sent again was answered";
    EXPECT_EQ(Get<IUserModel>().Credits(), drawn);
    TapWhenReady("Back");
    ReachLobby(SceneName::VideoBingoWorld);
    ExpectCreditsToSettleAt(OnTheBar(drawn));
    AfterEachFrame({});
    EXPECT_EQ(lowest, drawn) << "under the draw's balance";
    EXPECT_EQ(Get<IUserModel>().Credits(), Control("balance").At("credits").AsInteger());
}

// A draw collected during the free games, or after the last of them was answered, is on the bar: the end of the bonus
// counts only what the draw's balance does not hold yet, and counts the prize neither back out nor as the bonus's win.
TEST_F(EventsInARoom, ADrawCollectedDuringTheFreeGamesIsNotCountedAsTheBonussWin) {
    // At this level no level-up comes between the games.
    ReachLobby();
    Control("level 30");
    EnterWith("LowBet");
    const auto counts = std::make_shared<std::vector<games::slots::SlotsWinAnimationPoco>>();
    Get<games::slots::SlotsRecountCreditsAnimationNotification>().Add(
        this, [counts](const games::slots::SlotsWinAnimationPoco& count) { counts->push_back(count); });
    // The free games that the bonus starts with: the draw comes after the third, or after the last.
    for (const int freeGames : {3, 8}) {
        SCOPED_TRACE(freeGames);
        // A win of the first free game big enough for a full-screen prize.
        Control("next slots bonus");
        Control("next slots bigwin");
        for (int spin = 1; spin < 8; ++spin) Control("next slots lose");
        const Long before = Control("balance").At("credits").AsInteger() - Stake();
        const std::size_t spun = Requests("BonusRequest").size();
        TapWhenReady("PlayButton");
        Until([&] { return Requests("BonusRequest").size() >= spun + freeGames; }, "the free games", 200);
        const Long beforeTheDraw = Control("balance").At("credits").AsInteger();
        Control("event draw Comet blue");
        const Long drawn = Control("balance").At("credits").AsInteger();
        TapWhenReady("CollectPrize", 200);
        Until([&] { return TextOf(kCredits) == OnTheBar(drawn); }, "the draw's balance on the bar", 30);
        Long lowest = drawn;
        Long prize = 0;
        WatchTheLowest(lowest, &prize);
        Until([&] { return SlotRests(); }, "the bonus's end", 200);
        const Long server = Control("balance").At("credits").AsInteger();
        ExpectCreditsToSettleAt(OnTheBar(server));
        AfterEachFrame({});
        EXPECT_EQ(lowest, drawn) << "under the draw's balance";
        EXPECT_EQ(Get<IUserModel>().Credits(), server);
        // The whole bonus's count: the win that the draw's balance does not hold, and no more.
        ASSERT_FALSE(counts->empty());
        const games::slots::SlotsCreditsRecountPoco last = counts->back().credits;
        EXPECT_EQ(last.newCredits, server);
        EXPECT_EQ(last.newCredits - last.currentCredits, server - drawn);
        EXPECT_GT(server, before);
        // The full-screen prize is still the whole bonus's win, which the won counter shows, also where the draw's
        // balance held it and the bar counted none of it.
        const Long won = counts->back().won.wonValue;
        EXPECT_NE(counts->back().animationType, games::slots::WinAnimationType::None);
        EXPECT_EQ(prize, won);
        EXPECT_EQ(prize, server - before - (drawn - beforeTheDraw)) << "the draw's prize is not the bonus's";
    }
}

// The free games' end whose last answer told no balance, with a draw collected after that answer: the draw's balance
// may hold their win or not, so the server is asked for its balance, once, and the bar ends at its balance.
TEST_F(EventsInARoom, TheFreeGamesEndToldNoBalanceAsksForItOnceAfterADraw) {
    ReachLobby();
    Control("level 30");
    EnterWith("LowBet");
    Control("next slots bonus");
    Control("fail BonusRequest omit balance omit Balance");
    TapWhenReady("PlayButton");
    Until([&] { return Get<games::slots::SlotsBonusModel>().isEndBonus; }, "the last free game", 200);
    Control("event draw Comet blue");
    const auto asks = std::make_shared<int>(0);
    Get<AskUserBalanceAction>().Add(this, [asks] { ++*asks; });
    const std::size_t details = Requests("UserDetail").size();
    TapWhenReady("CollectPrize", 200);
    Until([&] { return SlotRests(); }, "the bonus's end", 200);
    const Long server = Control("balance").At("credits").AsInteger();
    ExpectCreditsToSettleAt(OnTheBar(server));
    EXPECT_EQ(*asks, 1);
    EXPECT_EQ(Requests("UserDetail").size(), details + 1);
    EXPECT_EQ(Get<IUserModel>().Credits(), server);
}

// A draw that comes while a spin's answer is out: the server may have run the spin before or after it, so the balance
// is asked, and the bar ends at the server's whichever came first, whether the spin's first copy is answered late or
// lost.
TEST_F(EventsInARoom, ADrawWhileASpinIsOutEndsAtTheServersBalance) {
    EnterWith("HighBet");
    for (const char* fault : {"", "times 1 delay 3", "times 1 silence"}) {
        SCOPED_TRACE(fault);
        if (*fault) Control(fmt::format("fail SpinRequest {}", fault));
        Control("next slots win");
        const std::size_t spins = Requests("SpinRequest").size();
        TapWhenReady("PlayButton");
        UntilRequests("SpinRequest", spins + 1);
        Control("event draw Comet blue");
        TapWhenReady("CollectPrize");
        UntilGone("SkyluneAnimation");
        Until([&] { return SlotRests(); }, "the next spin");
        const Long server = Control("balance").At("credits").AsInteger();
        Until([&] { return TextOf(kCredits) == OnTheBar(server); }, "the server's balance on the bar", 15);
        EXPECT_EQ(Get<IUserModel>().Credits(), server);
        Control("heal");
    }
}

TEST_F(EventsInARoom, ALostOrBrokenDrawGivesTheGameBackByItself) {
    EnterWith("LowBet");
    Control("event draw Comet exit");
    Until("NoLuck");
    UntilGone("SkyluneAnimation", 4);
    Control("event draw Comet exit");
    TapWhenReady("Skip");
    EXPECT_FALSE(IsPaused());
    EXPECT_EQ(ResultAcks(), 0);

    Control(R"(push event-result-skylune {"eventName": "Comet", "balance": {"credits": 1}, )"
            R"("prizes": [{"type": "7", "prize": 1}], "wonPrize": {"type": "red", "prize": 1}})");
    Wait(1);
    EXPECT_THAT(TakeFaults(), testing::ElementsAre(testing::HasSubstr("Prize type 7 not expected")));
    EXPECT_FALSE(IsPaused());
    EXPECT_EQ(TextOf(kCredits), "100,000");
    Control("event end Comet");
    Until("EventEndPopup");
}

// The draw's sound and the marker are the configuration's.
TEST_F(EventsInARoom, TheRevealAndTheMarkerFollowTheirConfiguration) {
    Options().configurations["EventsConfiguration"] = Json::Parse(
        R"({"skyluneExit": "Kit/Fanfare", "skyluneMarkerAssetBundleInfo": {"prefabId": "SkyluneHeaderMarker"}})");
    EnterWith("LowBet");
    // Beside the reels, where the room names no marker of its own, the frame with the moon would stand.
    EXPECT_TRUE(Sees("Beside/EventMarker"));
    EXPECT_FALSE(Sees("Beside/EventMarker/Moon"));
    Control("event draw Comet exit");
    Until("NoLuck");
    const auto sources = Get<engine::Tree>().Root().GetComponentsInChildren<AudioSource>(true);
    EXPECT_TRUE(std::ranges::any_of(
        sources, [](const auto& source) { return source->IsPlaying() && source->GetClip()->Name() == "Kit/Fanfare"; }));
}

// Without the reveal, or the popup that stands in for it, a win is counted in at once and the game goes on.
TEST_F(EventsInARoom, AWinThatItsConfigurationCannotShowIsPaidAtOnce) {
    Options().configurations["EventsConfiguration"] = Json::Parse(R"({"popups": [
        {"popupName": "EventInfoPopup", "prefabName": "EventInfoPopup", "sortingLayer": "Popup"},
        {"popupName": "EventEndPopup", "prefabName": "EventEndPopup", "sortingLayer": "Popup"}]})");
    EnterWith("HighBet");
    Control("event draw Comet blue");
    Wait(1);
    EXPECT_FALSE(Sees("SkyluneAnimation"));
    EXPECT_FALSE(IsPaused());
    EXPECT_EQ(ResultAcks(), 1);
    Wait(3);
    EXPECT_EQ(Get<IUserModel>().Credits(), Control("balance").At("credits").AsInteger());
}

TEST_F(EventsInARoom, ABrokenRevealBetweenTwoGoodOnesLeavesTheNextOnScreen) {
    EnterWith("HighBet");
    Control("event draw Comet blue");
    Control(R"(push event-result-skylune {"eventName": "Comet", "balance": {"credits": 1}, )"
            R"("prizes": [{"type": "7", "prize": 1}], "wonPrize": {"type": "red", "prize": 1}})");
    Control("event draw Comet green");
    Until("BlueWin");
    TapWhenReady("CollectPrize");
    Until("GreenWin");
    EXPECT_THAT(TakeFaults(), testing::ElementsAre(testing::HasSubstr("Prize type 7 not expected")));
    Wait(3);
    EXPECT_TRUE(Sees("GreenWin") && IsPaused());
    TapWhenReady("CollectPrize");
    UntilGone("SkyluneAnimation", 4);
    EXPECT_FALSE(IsPaused());
}

TEST_F(EventsInARoom, TheServerDrawsOnTimeAmongThoseWhoHavePlayed) {
    EnterWith("LowBet");
    Server().Advance(180);
    EXPECT_THAT(Pushes("event-result-skylune"), testing::IsEmpty());
    EXPECT_EQ(Pushes("event-info-skylune").size(), 1);

    SpinAndLose();
    Server().Advance(180);
    Server().Advance(180);
    EXPECT_THAT(Pushes("event-result-skylune"), testing::SizeIs(1));
}

TEST_F(EventsInARoom, AnEventStartsAroundThePlayerAndALevelUpOffersItsNextSize) {
    Control("event end Comet");
    EnterTitle(SceneName::Quelmora);
    Control("event start Lost Brastelle_Base");
    Control("fail EventsInfo times 1 delay 1 code EVT-0001");
    Control(R"(fail EventsInfo times 1 body {"roomName": "?", "prizes": [{"prizes": [{}]}]})");
    Control("event start Nowhere Solmarra_Base");
    Control("event start Other Vantorel_Base");
    Control("event start Comet Quelmora_Base");
    Until("EventMarker");
    Wait(1);
    EXPECT_EQ(Requests("EventsInfo").size(), 4);
    EXPECT_EQ(Find("EventPlaces/Beside").Children().size(), 1);

    Control("level almost");
    SpinAndLose();
    TapWhenReady("LevelUpPopup/Collect");
    UntilReady("LowBet");
    EXPECT_EQ(TextOf("EventSize"), "M");
    EXPECT_TRUE(Sees("MediumPadlock"));
    Tap("LowBet");
    EXPECT_EQ(Stake(), 2500);
    EXPECT_EQ(TextOf("MarkerSize"), "M");
    EXPECT_TRUE(Blinks());
    EXPECT_TRUE(Requests("EventsLogin").empty());
}

TEST_F(EventsInARoom, ARestoredBingoGameEndsAtItsOwnBetAndThePaytableMovesTheMarker) {
    EnterTitle(SceneName::Zolvani);
    const Long restored = Stake();
    Control("next bingo near");
    TapWhenReady("MainButton/Play");
    Wait(15);
    Quit();

    Control("event start Circus zolvani");
    ReachLobby(SceneName::VideoBingoWorld);
    TapWhenReady("Zolvani");
    TapWhenReady("LowBet");
    // Asked while the room is still loading, it is answered at once all the same.
    Until("Decline");
    // Once it has eased in.
    UntilReady("Decline", 1);
    EXPECT_EQ(Stake(), restored);
    EXPECT_FALSE(Blinks());
    Wait(1);
    EXPECT_FALSE(IsLit("Prizes/BluePrize")) << "the restored game's bet plays for the low tier";
    EXPECT_TRUE(IsLit("Prizes/GreenPrize"));
    Tap("Decline");
    Until([&] { return Stake() == 400; }, "the event's bet");
    EXPECT_NE(restored, 400);

    TapWhenReady("ShowPaytable");
    UntilGone("EventMarker", 1);
    TapWhenReady("Paytable/Strip");
    UntilReady("MarkerInfo", 1);
    Wait(1);
    EXPECT_FALSE(IsLit("Prizes/BluePrize"));
}

struct Screen {
    int width;
    int height;
};

class EventsOnAFirstVisit : public EventsInARoom, public testing::WithParamInterface<Screen> {
protected:
    EventsOnAFirstVisit() {
        Options().width = GetParam().width;
        Options().height = GetParam().height;
    }

    void EnterUnseen(std::string_view button) {
        ReachLobby();
        GetGame().GetEngine().Get<IPreferences>().SetInt("SlotsTutorialSeen", 0);
        OpenPopup();
        TapWhenReady(button);
        UntilIn(SceneName::Quelmora);
        UntilReady("SpinPage/Card/Skip");
    }

    void ExpectApart(const char* note) {
        SCOPED_TRACE(note);
        Tap("MarkerInfo");
        Wait(1);
        ASSERT_TRUE(Sees(note));
        const Rect shown = Find(note).WorldRect();
        EXPECT_TRUE(shown.Intersection(Find("SpinPage/Card").WorldRect()).IsEmpty());
        EXPECT_TRUE(CanTap("SpinPage/Card/Skip"));
        EXPECT_TRUE(CanTap("PlayButton"));
        UntilGone(note, 95);
    }
};

TEST_P(EventsOnAFirstVisit, TheTutorialsCardAndTheMarkersNotesLeaveEachOtherInSight) {
    EnterUnseen("LowBet");
    ExpectApart("PrizesNote");
    Get<games::SetBetAction>().Fire(0);
    ExpectApart("NoBetNote");
}

INSTANTIATE_TEST_SUITE_P(Shapes, EventsOnAFirstVisit,
                         testing::Values(Screen{1280, 720}, Screen{1024, 768}, Screen{1560, 720}),
                         [](const auto& info) { return fmt::format("{}x{}", info.param.width, info.param.height); });

}  // namespace
}  // namespace plexo::test

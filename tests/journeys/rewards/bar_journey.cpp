#include "engine/audio/audio_source.h"
#include "engine/graphics/canvas.h"
#include "engine/graphics/image.h"
#include "rewards/bar/bar_signals.h"
#include "rewards/bar/gamification_bar_view.h"
#include "rewards/levelup/level_up_model.h"
#include "rewards/powerups/power_up_signals.h"
#include "server/session/user_model.h"
#include "social/friends_zone_model.h"
#include "social/friends_zone_signals.h"
#include "tests/journeys/journey.h"

namespace plexo::rewards {
namespace {

struct BarJourney : test::Journey {
    std::string Credits() { return TextOf("GamificationBar/Credits"); }
    std::string Tickets() { return TextOf("GamificationBar/Tickets"); }
    float Fill(const std::string& line) { return Find("Profile/" + line).GetComponent<Image>()->FillAmount(); }
};

TEST_F(BarJourney, ShowsThePlayerInBothWorlds) {
    ReachLobby();
    EXPECT_FLOAT_EQ(Fill("Standard"), 0.075f);
    Control("level 12");
    Control("balance credits 12345678 tickets 85 xps 19500");
    Quit();

    for (const SceneName world : {SceneName::SlotsWorld, SceneName::VideoBingoWorld}) {
        ReachLobby(world);
        EXPECT_EQ(Credits(), "12.34 M");
        EXPECT_EQ(Tickets(), "85");
        EXPECT_EQ(TextOf("Medal"), "12");
        EXPECT_FLOAT_EQ(Fill("Standard"), 0.075f + 0.667f / 2);
    }

    Get<ShowXpPowerUpAnimatorNotification>().Fire();
    EXPECT_FLOAT_EQ(Fill("DoubleXp"), 0.075f + 0.68f / 2);
    EXPECT_FALSE(Sees("Profile/Standard"));
}

// An answer that leaves out the level, the experience that the next one needs or a highest bet keeps what the game
// knows of them: the profile's level at the first visit, and the bar's after that.
TEST_F(BarJourney, AnAnswerWithoutTheLevelKeepsTheOneKnown) {
    ReachLobby();
    Control("level 4");
    Control("balance xps 2500");
    Control("fail lobby times 1 omit currentLevel");
    Quit();
    ReachLobby();
    EXPECT_EQ(TextOf("Medal"), "4");

    const IUserModel& user = Get<IUserModel>();
    const Long xpsToNextLevel = user.XpsToNextLevel();
    const Long maxBetSlots = user.MaxBetSlots();
    const Long maxBetVideoBingo = user.MaxBetVideoBingo();
    EXPECT_GT(maxBetSlots, 0);
    EnterTitle(SceneName::Quelmora);
    Control("fail SpinRequest times 1 omit level");
    TapWhenReady("PlayButton");
    Wait(6);
    EXPECT_EQ(TextOf("Medal"), "4");
    Control("fail lobby times 1 omit currentLevel omit nextlevelXps omit maxBetSlots omit maxBetVideoBingo");
    TapWhenReady("GamificationBar/Back");
    ReachLobby();
    Wait(1);
    EXPECT_EQ(TextOf("Medal"), "4");
    EXPECT_EQ(user.XpsToNextLevel(), xpsToNextLevel);
    EXPECT_EQ(user.MaxBetSlots(), maxBetSlots);
    EXPECT_EQ(user.MaxBetVideoBingo(), maxBetVideoBingo);
}

// A level-up that does not tell a highest bet leaves that bet as it is, and names no higher one for it.
TEST_F(BarJourney, ALevelUpWithoutAHighestBetLeavesItAsItIs) {
    ReachLobby();
    ILevelUpModel& levelUp = Get<ILevelUpModel>();
    for (const auto& [data, slots, videoBingo, higher] :
         {std::tuple{LevelUpDomainLayerPoco{.level = 2, .maxBetVideoBingo = 200}, 20, 200, true},
          {LevelUpDomainLayerPoco{.level = 2}, 20, 100, false},
          {LevelUpDomainLayerPoco{.level = 2, .maxBetSlots = 50, .maxBetVideoBingo = 100}, 50, 100, true}}) {
        levelUp.ResetData();
        levelUp.SetData(data, 20, 100);
        EXPECT_EQ(levelUp.MaxBetSlots(), slots);
        EXPECT_EQ(levelUp.MaxBetVideoBingo(), videoBingo);
        EXPECT_EQ(levelUp.Data().value().maxBet, higher);
    }
}

// The count's time and its sound are the bar's configuration.
TEST_F(BarJourney, TheCountFollowsTheBarsConfiguration) {
    Options().configurations["GamificationBarConfiguration"] =
        Json::Parse(R"({"collectAnimationTime": 6, "collectSound": "Kit/Fanfare"})");
    ReachLobby();
    IUserModel& user = Get<IUserModel>();
    user.SetCreditsWithAnimation(200'000);
    Wait(3);
    EXPECT_LT(Credits(), "200,000") << "halfway through a count of six seconds";
    const auto sources = Get<engine::Tree>().Root().GetComponentsInChildren<AudioSource>(true);
    EXPECT_TRUE(std::ranges::any_of(
        sources, [](const auto& source) { return source->IsPlaying() && source->GetClip()->Name() == "Kit/Fanfare"; }));
    Wait(3.5);
    EXPECT_EQ(Credits(), "200,000");
}

TEST_F(BarJourney, ACountIsExtendedCancelledOrStoppedAndAlwaysEndsOnTheBalance) {
    ReachLobby();
    IUserModel& user = Get<IUserModel>();
    int completed = 0;
    Get<CollectCreditsTweenCompletedNotification>().Add(this, [&] { ++completed; });

    user.SetCreditsWithAnimation(200'000);
    Wait(0.5);
    const std::string midway = Credits();
    EXPECT_GT(midway, "100,000");
    user.SetCreditsWithAnimation(300'000);
    Step(2);
    EXPECT_GT(Credits(), midway);
    EXPECT_LT(Credits(), "200,000");
    Wait(2);
    EXPECT_EQ(Credits(), "300,000");
    EXPECT_EQ(completed, 1);

    user.SetCreditsWithAnimation(250'000);
    EXPECT_EQ(Credits(), "250,000") << "a falling count is never animated";
    EXPECT_EQ(completed, 2);

    user.SetCreditsWithAnimation(900'000);
    user.SetTicketsWithAnimation(900);
    Tap("SettingsButton");
    EXPECT_EQ(Credits(), "900,000");
    EXPECT_EQ(Tickets(), "900");
    EXPECT_FALSE(Sees("Collecting"));

    Until("SettingsPanel");
    Wait(1.1);
    Tap("SettingsButton");
    UntilGone("SettingsPanel");
}

TEST_F(BarJourney, TheLastButtonPressedWaitsForTheFriendsZoneToGo) {
    ReachLobby();
    std::vector<std::string> fired;
    Get<social::ToggleFriendsZoneVisibilityAction>().Add(this, [&] { fired.push_back("toggle"); });
    Get<lobby::OpenUserSettingsAction>().Add(this, [&] { fired.push_back("settings"); });

    Tap("SocialButton");
    EXPECT_FALSE(CanTap("SettingsButton")) << "the panel holds the input while it slides in";
    UntilReady("SettingsButton");
    Tap("SettingsButton");
    EXPECT_THAT(fired, testing::ElementsAre("toggle", "toggle"));
    EXPECT_FALSE(Get<social::IFriendsZoneModel>().IsShowed());
    EXPECT_FALSE(CanTap("SocialButton")) << "and while it slides out";

    Until("SettingsPanel");
    EXPECT_THAT(fired, testing::ElementsAre("toggle", "toggle", "settings"));
    UntilGone("FriendsSheet");
}

TEST_F(BarJourney, ALevelWonAtBingoIsRedeemedInItsRoom) {
    ReachLobby();
    Control("level almost");
    EnterTitle(SceneName::Zolvani);
    const Long highest = Get<IUserModel>().MaxBetVideoBingo();
    Control("next bingo lose");
    TapWhenReady("MainButton");
    TapWhenReady("LevelUpPopup/Collect");
    TapWhenReady("NewGameAvailablePopup/Close");
    UntilReady("MainButton");
    EXPECT_EQ(Get<IUserModel>().Level(), 2);
    EXPECT_GT(Get<IUserModel>().MaxBetVideoBingo(), highest);
    EXPECT_EQ(Get<IUserModel>().Credits(), Control("balance").At("credits").AsInteger());

    // Without the room list, or with one that lists no room, the level is applied all the same, and no game is
    // announced.
    for (Long level = 3; const char* fault : {"code ERR-0003", R"(body {"roomsInfo": []})"}) {
        SCOPED_TRACE(fault);
        Control("level almost");
        Control(std::string("fail lobbyWorld times 1 ") + fault);
        Control("next bingo lose");
        TapWhenReady("MainButton");
        TapWhenReady("LevelUpPopup/Collect");
        UntilReady("MainButton");
        EXPECT_EQ(Get<IUserModel>().Level(), level++);
        EXPECT_FALSE(Sees("NewGameAvailablePopup"));
        EXPECT_EQ(Get<IUserModel>().Credits(), Control("balance").At("credits").AsInteger());
    }
}

// The game's announcement takes the record's layer; without its popup the level is applied all the same.
TEST_F(BarJourney, TheNewGameAnnouncementFollowsItsConfiguration) {
    Options().configurations["NewGameAvailableConfiguration"] = Json::Parse(R"({"sortingLayer": "Tutorial"})");
    ReachLobby();
    Control("level almost");
    EnterTitle(SceneName::Zolvani);
    Control("next bingo lose");
    TapWhenReady("MainButton");
    TapWhenReady("LevelUpPopup/Collect");
    UntilReady("NewGameAvailablePopup/Close");
    EXPECT_EQ(Find("NewGameAvailablePopup").GetComponent<Canvas>()->GetSortingLayer(), SortingLayer::Tutorial);
}

TEST_F(BarJourney, ALevelWonAtBingoIsAppliedWhenTheRoomsConfigurationLacksTheNewGamePopup) {
    Options().configurations["NewGameAvailableConfiguration"] = Json::Parse(R"({"popups": []})");
    ReachLobby();
    Control("level almost");
    EnterTitle(SceneName::Zolvani);
    Control("next bingo lose");
    TapWhenReady("MainButton");
    TapWhenReady("LevelUpPopup/Collect");
    UntilReady("MainButton");
    EXPECT_EQ(Get<IUserModel>().Level(), 2);
    EXPECT_FALSE(Sees("NewGameAvailablePopup"));
    EXPECT_EQ(Get<IUserModel>().Credits(), Control("balance").At("credits").AsInteger());
}

// The popup's template, layer and sound are the configuration's.
TEST_F(BarJourney, TheLevelUpPopupFollowsItsConfiguration) {
    Options().configurations["LevelUpConfiguration"] =
        Json::Parse(R"({"sound": "Kit/Fanfare", "sortingLayer": "Tutorial"})");
    ReachLobby();
    Control("level up");
    Quit();
    UntilReady("LevelUpPopup/Collect");
    EXPECT_EQ(Find("LevelUpPopup").GetComponent<Canvas>()->GetSortingLayer(), SortingLayer::Tutorial);
    const auto sources = Get<engine::Tree>().Root().GetComponentsInChildren<AudioSource>(true);
    EXPECT_TRUE(std::ranges::any_of(
        sources, [](const auto& source) { return source->IsPlaying() && source->GetClip()->Name() == "Kit/Fanfare"; }));
}

TEST_F(BarJourney, ALevelUpConfigurationWithoutItsPopupQueuesNothingAndTheLobbyGoesOn) {
    Options().configurations["LevelUpConfiguration"] = Json::Parse(R"({"popups": []})");
    ReachLobby();
    Control("level up");
    Quit();
    ReachLobby();
    Wait(2);
    EXPECT_FALSE(Sees("LevelUpPopup"));
    EXPECT_TRUE(CanTap("SettingsButton"));
    EXPECT_TRUE(Get<ILevelUpModel>().HasLevelUpData());
}

TEST_F(BarJourney, TheLevelUpRewardsStandCentredFromTheFirstThatComes) {
    ReachLobby();
    Control("level up");
    Quit();
    Until("LevelUpPopup/Rewards");
    const float middle = Find("LevelUpPopup/Panel").WorldPosition().x;
    // Half grown, in world units, while the others are still on their way.
    Until([&] { return Find("Rewards/Credits").WorldRect().Size().x > 1; }, "the first reward", 2);
    EXPECT_NEAR(Find("Rewards/Credits").WorldRect().Centre().x, middle, 0.4);
}

struct LevelUpJourney : BarJourney {
    LevelUpJourney() {
        ReachLobby();
        Control("level up");
        Quit();
        UntilReady("LevelUpPopup/Collect");
        Wait(1.5);
    }
};

TEST_F(LevelUpJourney, OneLeftFromTheLastVisitIsRedeemedInTheLobby) {
    EXPECT_EQ(TextOf("LevelUpPopup/Star"), "2");
    for (const char* reward : {"5,000", "20", "+2 VIP", "Higher max bet"}) EXPECT_TRUE(Sees(reward)) << reward;
    // The box asks the model, whose answer moves the mark.
    for (const bool share : {false, true, false}) {
        Tap("Share");
        EXPECT_EQ(Get<ILevelUpModel>().Share(), share);
        EXPECT_EQ(Sees("Share/Mark"), share);
    }

    Tap("Collect");
    EXPECT_FALSE(CanTap("Collect"));
    UntilGone("LevelUpPopup");
    Wait(2);
    EXPECT_EQ(Requests("RedeemLevelUp").size(), 1);
    EXPECT_EQ(Credits(), "105,000");
    EXPECT_EQ(Tickets(), "120");
    EXPECT_EQ(TextOf("Medal"), "2");
    EXPECT_EQ(Get<IUserModel>().MaxBetSlots(), 50);
    EXPECT_FALSE(Get<ILevelUpModel>().HasLevelUpData());
    EXPECT_TRUE(CanTap("SettingsButton"));
}

// The popup hears the OK button's press: one that slides off the button before it ends still redeems.
TEST_F(LevelUpJourney, OkRedeemsAsItIsPressed) {
    Drag("Collect", {0, 300});
    UntilGone("LevelUpPopup");
    EXPECT_EQ(Requests("RedeemLevelUp").size(), 1);
}

// The server granted what the popup lists: the popup closes as on any redeem, and the bar comes to the server's.
TEST_F(LevelUpJourney, ARedeemAnsweredWithoutItsBalanceClosesAndAsksForIt) {
    Control("fail RedeemLevelUp omit balance");
    Tap("Collect");
    UntilGone("LevelUpPopup");
    Wait(2);
    EXPECT_EQ(Credits(), "105,000");
    EXPECT_EQ(Tickets(), "120");
    EXPECT_EQ(TextOf("Medal"), "2");
    EXPECT_EQ(Get<IUserModel>().Xps(), Server().CurrentPlayer()->Wallet().xps);
    EXPECT_FALSE(Get<ILevelUpModel>().HasLevelUpData());
    EXPECT_TRUE(CanTap("SettingsButton"));
}

// The server ran the copy whose answer was lost, and refused the one sent again for a reason of its own: the level that
// it tells when asked shows the level-up collected, with no word of a failure. What the profile leaves out is as the
// level-up told it: the experience that the next level needs, and a counter grown by what the popup listed.
TEST_F(LevelUpJourney, ARedeemRunBeforeARefusedCopyIsCollectedAsTheServersLevelTells) {
    for (const std::string profile : {"", "omit nextLevelXps", "omit tickets", "omit credits omit vips"}) {
        if (!profile.empty()) {
            Control("level up");
            Quit();
            UntilReady("LevelUpPopup/Collect");
            Wait(1.5);
            Control("fail UserDetail times 1 " + profile);
        }
        const Json level = Control("level");
        const Long reached = level.At("levelUp").At("level").AsInteger();
        Control("fail RedeemLevelUp times 1 drop handled");
        Control("fail RedeemLevelUp times 1 code GAM-0099");
        const std::size_t redeems = Requests("RedeemLevelUp").size();
        const std::size_t details = Requests("UserDetail").size();
        Tap("Collect");
        UntilGone("LevelUpPopup");
        Wait(2);
        EXPECT_FALSE(Sees("OK")) << profile << Tree();
        EXPECT_EQ(Requests("RedeemLevelUp").size(), redeems + 2) << profile;
        EXPECT_EQ(Requests("UserDetail").size(), details + 1) << profile;
        const auto wallet = Server().CurrentPlayer()->Wallet();
        EXPECT_EQ(Get<IUserModel>().Credits(), wallet.credits) << profile;
        EXPECT_EQ(Get<IUserModel>().Tickets(), wallet.tickets) << profile;
        EXPECT_EQ(Get<IUserModel>().Vips(), wallet.vips) << profile;
        EXPECT_EQ(Get<IUserModel>().Xps(), wallet.xps) << profile;
        EXPECT_EQ(Get<IUserModel>().XpsToNextLevel(), level.At("levelUp").At("xpsToNextLevel").AsInteger()) << profile;
        EXPECT_EQ(TextOf("Medal"), std::to_string(reached)) << profile;
        EXPECT_EQ(Get<IUserModel>().MaxBetSlots(), level.At("levelUp").At("maxBetSlots").AsInteger()) << profile;
        EXPECT_FALSE(Get<ILevelUpModel>().HasLevelUpData()) << profile;
        EXPECT_TRUE(CanTap("SettingsButton")) << profile;
    }
    EXPECT_EQ(Credits(), "135,000");
    EXPECT_EQ(Tickets(), "210");
}

// Where the server may have run the redeem but its profile does not tell the level, or cannot be had, the popup goes
// with no word of a failure and the bar takes the server's balance. The level-up is let go: one that the server still
// holds comes back at the next visit, and one that it paid does not.
TEST_F(LevelUpJourney, ARedeemThatMayHaveRunUntoldIsNeitherAFailureNorOfferedAgainOncePaid) {
    struct Case {
        const char* name;
        const char* firstCopy;
        const char* profile;
        bool ran;
    };
    for (const Case& road : {
             Case{"paid, the level left out", "drop handled", "omit level", true},
             Case{"not paid, the level left out", "drop", "omit level", false},
             Case{"paid, the profile refused", "drop handled", "code USR-0099", true},
             Case{"not paid, the profile refused", "drop", "code USR-0099", false},
         }) {
        const Long before = Server().CurrentPlayer()->Wallet().credits;
        Control(std::string("fail RedeemLevelUp times 1 ") + road.firstCopy);
        Control("fail RedeemLevelUp times 1 code GAM-0099");
        Control(std::string("fail UserDetail times 1 ") + road.profile);
        Tap("Collect");
        UntilGone("LevelUpPopup");
        Wait(2);
        EXPECT_FALSE(Sees("OK")) << road.name << Tree();
        EXPECT_TRUE(CanTap("SettingsButton")) << road.name;
        const Long held = Server().CurrentPlayer()->Wallet().credits;
        EXPECT_EQ(held > before, road.ran) << road.name;
        EXPECT_EQ(Get<IUserModel>().Credits(), held) << road.name;
        EXPECT_EQ(Get<IUserModel>().Tickets(), Server().CurrentPlayer()->Wallet().tickets) << road.name;
        EXPECT_FALSE(Get<ILevelUpModel>().HasLevelUpData()) << road.name;

        Quit();
        ReachLobby();
        Wait(2);
        EXPECT_EQ(Sees("LevelUpPopup"), !road.ran) << road.name;
        EXPECT_EQ(TextOf("Medal"), std::to_string(Control("level").At("currentLevel").AsInteger())) << road.name;
        if (road.ran) {
            Control("level up");
            Quit();
        }
        UntilReady("LevelUpPopup/Collect");
        Wait(1.5);
    }
}

// A first failure leaves the popup for a retry; a second in a row closes it with a word, as a refusal does at once. The
// level-up is still held, and comes back at the next visit; the bar stays at the server's. The game asks what the
// server holds only where it may have run the redeem.
TEST_F(LevelUpJourney, AFailedRedeemCanBeTriedAgainAndARefusalLetsThePlayerGo) {
    std::size_t details = Requests("UserDetail").size();
    const auto closesWithAWord = [&](const std::string& fault, std::size_t asked) {
        UntilGone("LevelUpPopup", 3);
        EXPECT_EQ(Requests("UserDetail").size(), details + asked) << fault;
        EXPECT_TRUE(
            Sees("We couldn't collect your level-up reward just now. It's kept for you, and will come back soon."))
            << fault << Tree();
        TapWhenReady("OK");
        UntilGone("OK", 3);
        EXPECT_TRUE(CanTap("SettingsButton")) << fault;
        EXPECT_EQ(Credits(), "100,000") << fault;
        EXPECT_EQ(Server().CurrentPlayer()->Wallet().credits, 100'000) << fault;
        EXPECT_TRUE(Get<ILevelUpModel>().HasLevelUpData()) << fault;
        // The server still holds it: the next visit offers it again.
        Quit();
        UntilReady("LevelUpPopup/Collect");
        Wait(1.5);
        details = Requests("UserDetail").size();
    };

    Control(R"(fail RedeemLevelUp times 2 body {"level": 2})");
    Tap("Collect");
    UntilReady("Collect", 2);
    EXPECT_EQ(Get<IUserModel>().Credits(), 100'000);
    EXPECT_FALSE(Sees("OK"));
    Tap("Collect");
    closesWithAWord("an answer that cannot be read, twice", 2);

    Control("fail RedeemLevelUp times 1 code USR-0099");
    Tap("Collect");
    closesWithAWord("a refusal", 0);

    // The copy sent again is refused, and the first never reached the server, whose level says so.
    Control("fail RedeemLevelUp times 1 drop");
    Control("fail RedeemLevelUp times 1 code GAM-0099");
    Tap("Collect");
    closesWithAWord("a copy refused after one that was lost", 1);

    // A server that refuses every redeem lets the player go each time.
    Control("fail RedeemLevelUp code GAM-0099");
    for (int time = 0; time < 2; ++time) {
        Tap("Collect");
        closesWithAWord("every redeem refused", 0);
    }

    Control("heal RedeemLevelUp");
    Tap("Collect");
    UntilGone("LevelUpPopup");
    Wait(2);
    EXPECT_EQ(Credits(), "105,000");
    EXPECT_FALSE(Get<ILevelUpModel>().HasLevelUpData());
    EXPECT_EQ(Requests("RedeemLevelUp").size(), 8);

    // A server too slow to answer in time has granted it all the same: the bar asks for what it holds, and the
    // restart that the lost connection offers leads to a lobby with nothing left to collect.
    Control("level up");
    Quit();
    UntilReady("LevelUpPopup/Collect");
    Wait(1.5);
    Control("fail RedeemLevelUp delay 30");
    Tap("Collect");
    UntilReady("Restart", 30);
    Control("heal RedeemLevelUp");
    const Long held = Server().CurrentPlayer()->Wallet().credits;
    EXPECT_EQ(held, 112'500);
    Until([&] { return Get<IUserModel>().Credits() == held; }, "the server's balance", 5);
    Tap("Restart");
    ReachLobby();
    Wait(2);
    EXPECT_FALSE(Sees("LevelUpPopup"));
    EXPECT_EQ(TextOf("Medal"), "3");
    EXPECT_EQ(Credits(), "112,500");
    EXPECT_TRUE(CanTap("SettingsButton"));
}

}  // namespace
}  // namespace plexo::rewards

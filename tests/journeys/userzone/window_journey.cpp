#include "app/popups/popup_configuration.h"
#include "app/popups/popup_signals.h"
#include "app/popups/window_to_window.h"
#include "engine/graphics/canvas.h"
#include "foundation/error_report.h"
#include "games/common/bets_model.h"
#include "games/videobingo/round/presentation/round_models.h"
#include "rewards/powerups/domain/power_ups_model.h"
#include "server/session/user_model.h"
#include "server/session/user_signals.h"
#include "tests/journeys/userzone/user_zone_journey.h"
#include "userzone/user_detail_model.h"
#include "userzone/user_zone_data.h"

namespace plexo::userzone {
namespace {

using WindowJourney = UserZoneJourney;

constexpr char kCouldNotOpen[] = "We couldn't open your profile. Please try again in a moment.";
constexpr char kNoReach[] = "We can't reach the casino right now. Check your connection and try again.";

TEST_F(WindowJourney, ThePhotoOpensTheProfileWithTheServersValues) {
    ReachLobby();
    Control("balance credits 7500 tickets 12 xps 225");
    const double now = Get<Clock>().RealTime();
    Get<rewards::IPowerUpsModel>().SetActivePowerUp(
        {.rarity = 1, .expiresTimeInSeconds = now + 10, .alertTimeInSeconds = now + 9, .durationInSeconds = 10});
    OpenZone(R"({"nick": "<size=9>Ana", "avatar": "cat", "skin": "catCool", "owned": ["cat", "catCool"]})");

    EXPECT_LT(Requests("UserDetail").at(0).seconds, Requests("UserView").at(0).seconds);
    EXPECT_THAT(Sent("MessageBrokerAck"), ElementsAre("user-view"));
    EXPECT_EQ(TextOf("Stats/Nick"), "<size=9>Ana");
    EXPECT_EQ(TextOf("LevelNumber"), "1");
    EXPECT_EQ(TextOf("Stats/Experience"), "45/100");
    EXPECT_EQ(TextOf("CreditsAmount"), "7,500");
    EXPECT_EQ(TextOf("TicketsAmount"), "12");
    EXPECT_EQ(TextOf("WornName"), "Misha");
    EXPECT_TRUE(Shows("Portrait/Avatar", "catCool"));
    EXPECT_FALSE(Sees("EditBadge"));
    EXPECT_THAT(TextOf("PowerUpAmount"), testing::StartsWith("00"));

    Choose("CreditsHelp");
    Choose("TicketsHelp");
    EXPECT_TRUE(Sees("TicketsCallout") && !Sees("CreditsCallout"));
    Choose("TicketsHelp");
    EXPECT_FALSE(Sees("TicketsCallout"));
    Until("-- : --");
}

TEST_F(WindowJourney, TheWindowIsDrawnOnTheLayerOfTheConfiguration) {
    Options().configurations["AvatarConfiguration"] = Json::Parse(R"({"windowConfiguration": {"sortingLayer": 5}})");
    OpenZone();
    EXPECT_EQ(Find(kWindow).GetComponent<Canvas>()->GetSortingLayer(), SortingLayer::Effects);
}

TEST_F(WindowJourney, AWornSkinIsPicturedFromTheSkinSetsOfTheConfiguration) {
    Options().configurations["AvatarConfiguration"] = Json::Parse(
        R"({"bigSkinPrefix": "Medium", "bigSkinAssetBundle": "GamificationBar", "miniSkinPrefix": "Medium"})");
    OpenZone(R"({"avatar": "cat", "skin": "catCool", "owned": ["cat", "catCool"]})");
    EXPECT_TRUE(Shows("Portrait/Avatar", "MediumcatCool", ModuleType::GamificationBar));
    EXPECT_TRUE(Shows("Stats/Avatar", "MediumcatCool", ModuleType::GamificationBar));
}

TEST_F(WindowJourney, ExperienceStaysBetweenEmptyAndFull) {
    OpenZone();
    for (const auto& [earned, needed, shown] :
         {std::tuple{0, 0, "0/100"}, {5, 0, "100/100"}, {1200, 1000, "100/100"}, {999, 1000, "99/100"}}) {
        Get<IUserDetailModel>().SetUserZoneInfo({.currentXps = earned, .xpsToNextLevel = needed});
        EXPECT_EQ(TextOf("Stats/Experience"), shown);
    }
}

// A profile that does not tell the level, or the experience that the next one needs, shows those of the bar, and the
// level that the start-up's profile told stays.
TEST_F(WindowJourney, AProfileWithoutItsLevelShowsTheBarsLevel) {
    ReachLobby();
    Control("level 3");
    Control("balance xps 1500");
    Quit();
    ReachLobby();
    Control("fail UserDetail omit level omit nextLevelXps");
    OpenZone();
    EXPECT_EQ(TextOf("LevelNumber"), "3");
    EXPECT_EQ(TextOf("Stats/Experience"), "50/100");
    EXPECT_EQ(Get<IUserDetailModel>().Level(), 3);
}

TEST_F(WindowJourney, AFailedOpeningLeavesNothingBehind) {
    ReachLobby();
    Control("fail UserView times 1 code USR-0099");
    TapWhenReady("Profile/Photo");
    Until(kCouldNotOpen);
    EXPECT_FALSE(Sees(kWindow));
    EXPECT_FALSE(Get<IUiBlockerModel>().IsEnabled());

    TapWhenReady("SystemPopUpGeneralOneButton/Ok");
    Reopen();
}

// A profile that cannot be had closes its window and says so: the player goes on where it was opened from, here a
// slot room, with the bar at the server's, and no restart is offered for it. A failure that the whole application
// answers (a lost connection, the server's own trouble) shows that answer alone.
TEST_F(WindowJourney, ABrokenProfileClosesItsWindowAndTheRoomGoesOn) {
    struct Case {
        const char* fault;
        const char* shown;
    };
    const auto barIsTheServers = [this] {
        std::string shown = TextOf("Credits/Amount");
        std::erase(shown, ',');
        return shown == std::to_string(Control("balance").At("credits").AsInteger());
    };
    for (const auto& [fault, shown] :
         {Case{"times 1 code USR-0099", kCouldNotOpen}, Case{"times 1 omit balance", kCouldNotOpen},
          Case{"times 1 body {\"id\": 7}", kCouldNotOpen}, Case{"times 1 code ERR-0001", kNoReach},
          Case{"silence", kNoReach}}) {
        SCOPED_TRACE(fault);
        Quit();
        EnterTitle(SceneName::Vantorel);
        Control(std::string("fail UserDetail ") + fault);
        TapWhenReady("Photo");

        Until([&] { return Sees(shown) && !Sees(kWindow); }, shown, 30);
        Wait(2);
        Control("heal");
        EXPECT_FALSE(Sees(shown == kCouldNotOpen ? "Restart" : kCouldNotOpen)) << Tree();
        EXPECT_TRUE(barIsTheServers());
        if (shown != kCouldNotOpen) continue;

        TapWhenReady("SystemPopUpGeneralOneButton/Ok");
        UntilGone("SystemPopUpGeneralOneButton");
        EXPECT_FALSE(Get<IUiBlockerModel>().IsEnabled());
        Control("requests clear");
        Control("next slots lose");
        Execute("press PlayButton");
        Wait(5);
        EXPECT_EQ(Requests("SpinRequest").size(), 1u);
        EXPECT_TRUE(barIsTheServers());
        TapWhenReady("Photo");
        UntilReady("Edit");
    }
}

TEST_F(WindowJourney, APackageThatDoesNotComeCanBeGivenUpOn) {
    Control("fail /resources/OnDemand/UserZone silence");
    ReachLobby();
    Tap("Profile/Photo");
    TapWhenReady("CustomTimeoutErrorPopup/Ok");
    UntilReady("Profile/Photo", 1);

    Control("heal");
    Wait(60);
    Reopen();
}

TEST_F(WindowJourney, TheNoticeOfAPackageThatDoesNotComeStandsOnTheLayerOfErrors) {
    Options().configurations["PopUpConfiguration"] = Json::Parse(R"({"popupErrorSortingLayer": "Tutorial"})");
    Control("fail /resources/OnDemand/UserZone silence");
    ReachLobby();
    Tap("Profile/Photo");
    Until([this] { return Sees("CustomTimeoutErrorPopup"); }, "the notice", 60);
    EXPECT_EQ(Find("CustomTimeoutErrorPopup").GetComponent<Canvas>()->GetSortingLayer(), SortingLayer::Tutorial);
}

TEST_F(WindowJourney, ABalanceLeadsToTheShopAndClosingThatLeadsBack) {
    OpenZone();
    Choose("CreditsShop");
    UntilReady("Offer0/Buy");
    EXPECT_FALSE(Sees(kWindow));
    Choose("ShopWindow/Close");
    UntilReady("Edit");

    // Also when the way back fails, the screen between the two windows goes.
    Choose("TicketsShop");
    UntilReady("Offer0/Buy");
    Control("fail UserDetail code USR-0099");
    Choose("ShopWindow/Close");
    Until(kCouldNotOpen);
    EXPECT_FALSE(Sees("ShopTransitionScreen"));
}

// Without the screen of the user zone the way to the shop fails, says which configuration lacks it, and leaves the
// zone usable.
TEST_F(WindowJourney, AConfigurationWithoutTheZonesScreenNamesItselfAndTheZoneStaysUsable) {
    Options().configurations["WindowToWindowConfiguration"] =
        Json::Parse(R"({"windowDefinitions": [{"windowType": "Shop", "prefabName": "ShopTransitionScreen",
                                               "sortingLayer": "Popup"}]})");
    OpenZone();
    Choose("CreditsShop");
    Wait(1);
    EXPECT_THAT(
        TakeFaults(),
        testing::Contains(testing::HasSubstr("UserZone doesn't exist in dictionary. WindowToWindowConfiguration")));
    EXPECT_FALSE(Sees("UserZoneTransitionScreen"));
    EXPECT_TRUE(CanTap("Edit"));
}

// A shop whose window the shop's configuration lacks is reported, and the screen between the two windows goes.
TEST_F(WindowJourney, AShopWithoutItsWindowInTheConfigurationLeavesNoScreenBetweenTheWindows) {
    Options().configurations["ShopConfiguration"] = Json::Parse(R"({"popups": [
        {"popupName": "ShopCreditPopUp", "prefabName": "ShopCreditPopUp", "sortingLayer": 4}]})");
    std::vector<std::string> reported;
    OpenZone();
    Get<DoAnErrorReportSignal>().Add(this, [&](const ReportErrorVO& report) { reported.push_back(report.message); });
    Choose("CreditsShop");
    Wait(2);
    EXPECT_THAT(reported, testing::Contains("popupName Shop don't exist on popup dictionary"));
    EXPECT_FALSE(Sees("ShopWindow"));
    EXPECT_FALSE(Sees("UserZoneTransitionScreen"));
    EXPECT_FALSE(Get<app::IWindowToWindowModel>().HasToReturnToOrigin());
    EXPECT_TRUE(CanTap("SettingsButton"));
}

TEST_F(WindowJourney, InABingoRoundTheServersBalanceIsNotShownEarly) {
    using namespace games::videobingo;
    EnterTitle(SceneName::Quorrin);
    Control("balance credits 7500");
    Reopen();
    EXPECT_EQ(TextOf("CreditsAmount"), "7,500");
    Choose(kClose);

    TapWhenReady("MainButton");
    Until([&] { return Get<IVideoBingoGameModel>().State() == RoundState::Extraction; }, "the draw");
    const Long credits = Get<IUserModel>().Credits();
    Control("balance credits 999999");
    Reopen();
    EXPECT_EQ(Get<IUserModel>().Credits(), credits);
}

// The profile's detail runs as the window opens and is answered late, after the server granted more and an answer to a
// later copy told it: the balance that the detail read, stored as the window fills (within the looks' answer, when
// those come later still), changes nothing that the later answer told.
struct LateDetailJourney : UserZoneJourney {
    void Play(const char* looks) {
        ReachLobby();
        Control("fail UserDetail times 1 delay 2");
        if (looks) Control(looks);
        TapWhenReady("Profile/Photo");
        Wait(0.5);
        Control("balance credits 123456 tickets 77");
        Get<AskUserBalanceAction>().Fire();
        UntilReady("Edit");
        Wait(1);

        EXPECT_EQ(Get<IUserModel>().Credits(), 123456);
        EXPECT_EQ(Get<IUserModel>().Tickets(), 77);
        EXPECT_EQ(TextOf("CreditsAmount"), "123,456");
        EXPECT_EQ(TextOf("TicketsAmount"), "77");
        Choose(kClose);
        EXPECT_EQ(TextOf("GamificationBar/Credits"), "123,456");
        EXPECT_EQ(TextOf("GamificationBar/Tickets"), "77");
    }
};

TEST_F(LateDetailJourney, ItsBalanceChangesNothingThatALaterAnswerTold) {
    Play(nullptr);
}

TEST_F(LateDetailJourney, NorWhereTheLooksComeLaterStill) {
    Play("fail UserView times 1 delay 3");
}

// The profile opened from a slot room in the frame in which autoplay's next spin goes, the detail first: the server
// reads the balance before the spin's stake, and the spin's answer, heard before the window fills, tells the balance
// after it. The detail's, stored as the window's animation ends, within the looks' answer when those come later, or as
// its own late answer comes, changes nothing that the spin told, its experience included. A detail sent again after its
// answer was lost, or the profile opened a frame later, reads the balance that the spin left.
struct Opening {
    const char* name;
    double afterTheHold;
    const char* fault;
    bool readsBeforeTheSpin;
};

void PrintTo(const Opening& opening, std::ostream* out) {
    *out << opening.name;
}

struct ProfileAsAutoplaySpinsJourney : UserZoneJourney, testing::WithParamInterface<Opening> {};

TEST_P(ProfileAsAutoplaySpinsJourney, TheBarEndsAtTheServers) {
    const Opening& opening = GetParam();
    for (const char* line : {"wait 8", "press Vantorel", "until PlayButton", "wait 3", "server next slots lose",
                             "server next slots lose", "hold PlayButton 1.5"}) {
        Execute(line);
    }
    Wait(opening.afterTheHold);
    if (opening.fault) Control(opening.fault);
    Tap("Photo");
    Wait(3);
    TapWhenReady("UserZoneWindow/TopBar/Close");
    UntilGone(kWindow);
    Execute("press ReelsButton");
    Wait(10);

    const Json balance = Control("balance");
    const Long server = balance.At("credits").AsInteger();
    EXPECT_EQ(Get<IUserModel>().Credits(), server);
    EXPECT_EQ(Get<IUserModel>().Xps(), balance.At("xps").AsInteger());
    std::string shown = TextOf("Credits/Amount");
    std::erase(shown, ',');
    EXPECT_EQ(shown, std::to_string(server));

    // The road: the detail went in the spin's frame, or two frames after it, and read the balance of before the
    // spin's stake only where the server ran it first.
    const std::vector<devserver::LoggedRequest> spins = Requests("SpinRequest");
    const std::vector<devserver::LoggedRequest> details = Requests("UserDetail");
    ASSERT_EQ(spins.size(), 2u);
    ASSERT_GE(details.size(), 2u);
    EXPECT_NEAR(details[1].seconds - spins[1].seconds, opening.afterTheHold < 1.18 ? 0 : 2 * kFrame, 1e-6);
    const auto answered = std::ranges::find_if(details.rbegin(), details.rend(),
                                               [](const devserver::LoggedRequest& each) { return each.status == 200; });
    ASSERT_NE(answered, details.rend());
    const Long read = Json::Parse(answered->answer).At("balance").At("credits").AsInteger();
    const Long left = Json::Parse(spins[1].answer).At("gamificationData").At("balance").At("credits").AsInteger();
    EXPECT_EQ(read, opening.readsBeforeTheSpin ? left + Get<games::IBetsModel>().Stake() : left);
}

constexpr Opening kOpenings[] = {
    {"InTheSpinsFrame", 1.16, nullptr, true},
    {"WithTheLooksLate", 1.16, "fail UserView times 1 delay 1", true},
    {"WithTheDetailLate", 1.16, "fail UserDetail times 1 delay 2", true},
    {"WithTheDetailsAnswerLost", 1.16, "fail UserDetail times 1 drop handled", false},
    {"AfterTheSpin", 1.20, nullptr, false},
};

INSTANTIATE_TEST_SUITE_P(, ProfileAsAutoplaySpinsJourney, testing::ValuesIn(kOpenings),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace plexo::userzone

/*
 * Plays through the tutorials of the lobby and the rooms, tapping their pages as a player would,
 * and checks what is stored on the way. Stored values steer a run: a tutorial's seen key, its last
 * page and the key of the chooser's nudge. Tests of the lobby's own tutorial write them first and
 * let the first waiting call bring the game up, so they are in place when start-up reads them.
 * Quit ends a run but keeps the storage, and the next waiting call resumes from it. The suites at
 * the end measure the pointers on several screen shapes.
 */
#include "app/startup/steps.h"
#include "engine/graphics/canvas.h"
#include "engine/ui/scroll_view.h"
#include "foundation/error_report.h"
#include "lobby/tutorials/tutorial_model.h"
#include "lobby/tutorials/tutorials_configuration.h"
#include "lobby/worlds/world_signals.h"
#include "managers/scenes/scene_signals.h"
#include "tests/journeys/lobby/menu_journey.h"
#include "userzone/user_detail_model.h"

namespace plexo::test {
namespace {

using namespace lobby;

class TutorialsJourney : public MenuJourney {
protected:
    bool IsRunning() { return Get<ITutorialModel>().IsActive(); }

    /// A room's tutorial, with the test standing in for the room's moments of play.
    void Begin(TutorialNames name, const std::string& seenKey) {
        ReachLobby();
        Storage().SetInt(seenKey, 0);
        Fire<ActivateTutorialIfNotSeenAction>(name);
    }
};

TEST_F(TutorialsJourney, TheLobbysResumesAfterAQuitAndLeadsToTheChosenWorld) {
    Storage().SetInt("LobbyTutorialSeen", 0);
    TapWhenReady("WelcomePage/Next");
    Quit();

    TapWhenReady("WalletPage/Next");
    UntilReady("BonusPage/Next");
    EXPECT_FALSE(Sees("BonusPage/Later"));
    Quit();

    // The bonus may have been collected meanwhile, so its page is passed over.
    TapWhenReady("EventsPage/Next");
    Wait(2);
    // Pages count from 0: Welcome 0, Wallet 1, Bonus 2, Events 3, Nick 4. So 5 is the page with
    // the world buttons, and asking for it passes over the nick page.
    Fire<TutorialGoToPageAction>(5);
    TapWhenReady("ChooseBingo");
    UntilIn(SceneName::VideoBingoWorld);
    EXPECT_FALSE(IsRunning());
    EXPECT_EQ(Stored("LobbyTutorialSeen"), 1);
}

TEST_F(TutorialsJourney, TheLobbysWaitsWhileItsBonusIsCollected) {
    Storage().SetInt("LobbyTutorialSeen", 0);
    TapWhenReady("WelcomePage/Next");
    TapWhenReady("WalletPage/Next");
    TapWhenReady("BonusPage/Next");
    TapWhenReady("Bono4hShaker/Collect");
    UntilReady("Prize/Save");
    // A page that comes too early gets time to show itself; without the wait the check below would
    // pass too easily.
    Wait(1);
    EXPECT_FALSE(Sees("BonusPage") || Sees("EventsPage"));
    Tap("Prize/Save");
    UntilReady("EventsPage/Next");
}

TEST_F(TutorialsJourney, TheNickPopupMovesTheLobbysOnAndTheWorldBehindCanBeChosen) {
    Storage().SetInt("LobbyTutorialSeen", 0);
    for (const char* button : {"WelcomePage/Next", "WalletPage/Next", "BonusPage/Next", "Bono4hShaker/Collect",
                               "Prize/Save", "EventsPage/Next"}) {
        TapWhenReady(button);
    }
    UntilReady("ChangeNickLowInternet/Close");
    EXPECT_TRUE(CanTap("NickPage/Skip"));
    EXPECT_FALSE(Sees("NickPage/Later"));
    TapWhenReady("ChangeNickLowInternet/Close");
    UntilReady("ChooseSlots");
    EXPECT_FALSE(Sees("ChangeNickLowInternet"));

    // The world behind the page is loaded again.
    std::vector<SceneName> worlds;
    Get<GoToWorldAction>().Add(this, [&](SceneName world) { worlds.push_back(world); });
    Tap("ChooseSlots");
    // The game is in the slots world already, so waiting for that scene alone would prove nothing.
    // ElementsAre wants exactly one entry, so asking twice for the world fails as well.
    EXPECT_THAT(worlds, testing::ElementsAre(SceneName::SlotsWorld));
    UntilIn(SceneName::SlotsWorld);
    EXPECT_FALSE(IsRunning());
    EXPECT_EQ(Stored("LobbyTutorialSeen"), 1);
}

// Left while its question is pending, the nick page is where the tutorial takes up again.
TEST_F(TutorialsJourney, LeavingTheLobbyOnTheNickPageKeepsThePage) {
    Storage().SetInt("LobbyTutorialSeen", 0);
    for (const char* button :
         {"WelcomePage/Next", "WalletPage/Next", "BonusPage/Next", "Bono4hShaker/Collect", "Prize/Save"}) {
        TapWhenReady(button);
    }
    Control("fail UserDetail times 1 silence");
    // Start-up may have asked for UserDetail as well, so only a count above this one shows that
    // the nick page asked.
    const std::size_t asked = Requests("UserDetail").size();
    TapWhenReady("EventsPage/Next");
    Until([&] { return Requests("UserDetail").size() > asked; }, "the nick question");
    EXPECT_EQ(Stored("LobbyTutorialLastPage"), 4);

    Fire<LoadSceneAction>(SceneName::VideoBingoWorld);
    UntilIn(SceneName::VideoBingoWorld);
    EXPECT_EQ(Stored("LobbyTutorialLastPage"), 4);
    EXPECT_EQ(Stored("LobbyTutorialSeen"), 0);
    EXPECT_FALSE(Sees("WorldsPage"));
    Quit();

    Control("heal");
    UntilReady("ChangeNickLowInternet/Close");
    EXPECT_TRUE(CanTap("NickPage/Skip"));
}

TEST_F(TutorialsJourney, TheNickPopupStandsOnTheLayerOfThePopupConfiguration) {
    Options().configurations["PopUpConfiguration"] = Json::Parse(R"({"popupSortingLayer": "Loading"})");
    Storage().SetInt("LobbyTutorialSeen", 0);
    for (const char* button : {"WelcomePage/Next", "WalletPage/Next", "BonusPage/Next", "Bono4hShaker/Collect",
                               "Prize/Save", "EventsPage/Next"}) {
        TapWhenReady(button);
    }
    UntilReady("ChangeNickLowInternet/Close");
    EXPECT_EQ(Find("ChangeNickLowInternet").GetComponent<Canvas>()->GetSortingLayer(), SortingLayer::Loading);
}

TEST_F(TutorialsJourney, TheLobbysFollowsTheSeenKeyOfItsConfiguration) {
    // An object with the index 0 changes just the named field of the first entry, so the tutorial
    // keeps its pages. The array used in the next test replaces the whole list instead.
    Options().configurations["NewTutorialsConfiguration"] =
        Json::Parse(R"({"tutorialsConfig": {"0": {"tutorialSeenKey": "LobbyGuideSeen"}}})");
    // The two keys contradict each other on purpose: if the usual key were still read, the
    // tutorial would count as seen and Skip would never be ready.
    Storage().SetInt("LobbyTutorialSeen", 1);
    Storage().SetInt("LobbyGuideSeen", 0);
    TapWhenReady("WelcomePage/Skip");
    EXPECT_FALSE(IsRunning());
    EXPECT_EQ(Stored("LobbyGuideSeen"), 1);
}

// A tutorial that the configuration lacks starts nothing: each ask logs the missing entry, and the lobby goes on.
TEST_F(TutorialsJourney, OneThatItsConfigurationLacksIsLoggedAtEachAskAndTheLobbyGoesOn) {
    Options().configurations["NewTutorialsConfiguration"] = Json::Parse(R"({"tutorialsConfig": [
        {"tutorialName": "SlotsTutorial", "tutorialPrefabName": "SlotsTutorial", "tutorialPageNum": 3,
         "tutorialSeenKey": "SlotsTutorialSeen", "tutorialLastPageSeenKey": "SlotsTutorialLastPage"}]})");
    Storage().SetInt("LobbyTutorialSeen", 0);
    constexpr std::string_view kLogged = "ReportErrorException: Tutorial LobbyTutorial don't exist on popup dictionary";
    // Counts the line in a captured log. Searching on from at + 1 moves past the last match, so a
    // log that holds it twice gives 2 and one without it gives 0.
    const auto times = [&](const std::string& log) {
        int found = 0;
        for (auto at = log.find(kLogged); at != std::string::npos; at = log.find(kLogged, at + 1)) ++found;
        return found;
    };
    Log::SetLevel(LogLevel::Error);
    testing::internal::CaptureStderr();
    ReachLobby();
    const int atStart = times(testing::internal::GetCapturedStderr());
    testing::internal::CaptureStderr();
    Fire<ActivateTutorialIfNotSeenAction>(TutorialNames::LobbyTutorial);
    Step();
    const int asked = times(testing::internal::GetCapturedStderr());
    Log::SetLevel(LogLevel::Off);

    EXPECT_EQ(atStart, 1);
    EXPECT_EQ(asked, 1);
    EXPECT_FALSE(IsRunning());
    EXPECT_FALSE(Sees("WelcomePage"));
    EXPECT_TRUE(CanTap(kMenuButton));
    EXPECT_EQ(Stored("LobbyTutorialSeen"), 0);
}

TEST_F(TutorialsJourney, SkippingIsForGood) {
    Storage().SetInt("LobbyTutorialSeen", 0);
    TapWhenReady("WelcomePage/Skip");
    EXPECT_FALSE(IsRunning());
    Quit();
    ReachLobby();
    EXPECT_FALSE(IsRunning());
}

TEST_F(TutorialsJourney, TheChooserNudgesAfterTheTutorialAndThenForAnIdlePlayerOfTheFirstRun) {
    Storage().SetInt("LobbyTutorialSeen", 0);
    Storage().SetInt("GameChooserTutorialSeen", 0);
    UntilReady("WelcomePage/Skip");
    EXPECT_EQ(Stored("GameChooserTutorialSeen"), 0);
    const Handle<ScrollView> list = Find("GameList").GetComponent<ScrollView>();
    // Taken while the tutorial still holds the nudge back, so this is the offset that the list
    // must leave and come back to.
    const float rest = list->Offset();

    Tap("WelcomePage/Skip");
    Until([&] { return list->Offset() > rest + 50; }, "the nudge", 3);
    UntilGone("SwipeHint", 2);
    EXPECT_NEAR(list->Offset(), rest, 1);
    // The idle nudge is bracketed: no hint is in sight after 24 seconds, and one must come within
    // 3 more, so it is due between 24 and 27 seconds after the first has gone.
    Wait(24);
    EXPECT_FALSE(Sees("SwipeHint"));
    Until("SwipeHint", 3);

    OpenMenu();
    // Until throws PlayError when its time runs out, so the expected throw means that no hint
    // came. Thirty seconds is longer than the 27 that the idle nudge may take.
    EXPECT_THROW(Until("SwipeHint", 30), play::PlayError);
    Quit();
    EXPECT_THROW(Until("SwipeHint", 40), play::PlayError);
}

// The world chosen on the last page is loaded anew, and its chooser is the one that nudges.
TEST_F(TutorialsJourney, TheChooserOfTheWorldChosenOnTheLastPageNudges) {
    for (const auto& [button, world] :
         {std::pair{"ChooseSlots", SceneName::SlotsWorld}, std::pair{"ChooseBingo", SceneName::VideoBingoWorld}}) {
        SCOPED_TRACE(button);
        Storage().SetInt("LobbyTutorialSeen", 0);
        // Page 5 stored with the seen key at 0 opens the run straight on the page with the world
        // buttons. All three values are written on each pass, because the pass before has changed
        // them.
        Storage().SetInt("LobbyTutorialLastPage", 5);
        Storage().SetInt("GameChooserTutorialSeen", 0);
        TapWhenReady(button);
        UntilIn(world);
        Until("SwipeHint", 3);
        EXPECT_EQ(Stored("GameChooserTutorialSeen"), 1);
        UntilGone("SwipeHint", 4);
        Quit();
    }
}

TEST_F(TutorialsJourney, APlayerWhoArrivesPastTheFirstLevelIsSparedThem) {
    Options().seasoned = false;
    Control("player device 00000000000000000000000000000001");
    Control("level 2");
    ReachLobby();
    EXPECT_FALSE(IsRunning());
    EXPECT_EQ(Stored("VideoBingoTutorialSeen"), 1);
    EXPECT_GT(Stored("FirstUserId"), 0);
}

// Exists for its one injected field: creating it through the scene container collects the bindings
// of the start-up steps, so that a test can run one of them by itself.
struct StartupPlaces : Object {
    InjectAll<app::StepBinding<app::StartupStep>> bindings;
};

TEST_F(TutorialsJourney, AStateThatCannotBeStoredIsReportedAndTheStepStillEnds) {
    ReachLobby();
    std::vector<std::string> reports;
    Get<DoAnErrorReportSignal>().Add(this, [&](const ReportErrorVO& report) { reports.push_back(report.message); });
    // The byte 0xFF never occurs in UTF-8, so this key cannot be stored and the report must name
    // it. Level 5 is past the first level, which is when the step marks tutorials as seen.
    Get<TutorialsConfiguration>().tutorialsConfig.at(0).tutorialSeenKey = "Seen\xff";
    Get<userzone::IUserDetailModel>().SetLevel(5);
    Storage().DeleteKey("FirstUserId");

    int ended = 0;
    // Only the matching binding is resolved, so no other step runs again in a live lobby. The cast
    // relies on that step being a SequentialController. With no match ended would stay 0, and with
    // two it would reach 2.
    for (const auto& binding : *SceneContainer().Create<StartupPlaces>()->bindings) {
        if (binding->step != app::StartupStep::SetTutorialInitialState) continue;
        auto& step = static_cast<app::SequentialController<>&>(binding->resolve(SceneContainer()));
        step.OnEnded.Add(this, [&] { ++ended; });
        EXPECT_NO_THROW(step.Execute());
    }
    EXPECT_EQ(ended, 1);
    EXPECT_THAT(reports, testing::ElementsAre(testing::HasSubstr("Seen\xff")));
    EXPECT_EQ(Stored("FirstUserId"), Get<userzone::IUserDetailModel>().UserId());
}

TEST_F(TutorialsJourney, AStoredPageOutsideThePagesStartsNothing) {
    // The slots tutorial has three pages, 0 to 2, so 3 is the first value past the end and -1 the
    // last before the start.
    for (const int page : {-1, 3, 99}) {
        Storage().SetInt("SlotsTutorialLastPage", page);
        Begin(TutorialNames::SlotsTutorial, "SlotsTutorialSeen");
        EXPECT_FALSE(IsRunning()) << page;
    }
}

TEST_F(TutorialsJourney, TheSlotsOneWaitsForAWinAndEndsAfterItsLastPage) {
    ReachLobby();
    Storage().SetInt("SlotsTutorialSeen", 0);
    EnterTitle(SceneName::Quelmora);
    Until("SpinPage", 3);
    EXPECT_TRUE(CanTap(kMenuButton));

    Control("next slots win");
    TapWhenReady("SPIN");
    UntilGone("SpinPage");
    TapWhenReady("BetPage/Next");
    TapWhenReady("HelpPage/Next");
    EXPECT_FALSE(IsRunning());
    EXPECT_EQ(Stored("SlotsTutorialSeen"), 1);
}

TEST_F(TutorialsJourney, TheBingoOneTakesItsPagesInOrderAndStepsBackForABonus) {
    Begin(TutorialNames::VideoBingoTutorial, "VideoBingoTutorialSeen");
    // Asked for page 2 at the very start, the tutorial still shows PlayPage, so a request cannot
    // jump ahead of the first page. Once ExtraBallPage has been shown and paused, the same request
    // does bring BetPage.
    Fire<TutorialGoToPageAction>(2);
    Until("PlayPage", 1);
    Fire<TutorialGoToPageAction>(1);
    Until("ExtraBallPage", 1);
    Fire<PauseAndGoToPreviousTutorialPageAction>();
    EXPECT_FALSE(Sees("ExtraBallPage"));

    Fire<TutorialGoToPageAction>(2);
    Until("BetPage", 1);
    Fire<PauseAndGoToPreviousTutorialPageAction>();
    Until("ExtraBallPage", 1);
    EXPECT_EQ(Stored("VideoBingoTutorialLastPage"), 2);
}

TEST_F(TutorialsJourney, LeavingTheSceneStopsATutorialWithoutCountingItSeen) {
    Begin(TutorialNames::SlotsTutorial, "SlotsTutorialSeen");
    // The window that another replaces must not stop the new one as it goes.
    Begin(TutorialNames::VideoBingoTutorial, "VideoBingoTutorialSeen");
    EXPECT_TRUE(IsRunning());

    Fire<LoadSceneAction>(SceneName::VideoBingoWorld);
    UntilIn(SceneName::VideoBingoWorld);
    EXPECT_FALSE(IsRunning());
    EXPECT_EQ(Stored("VideoBingoTutorialSeen"), 0);
}

struct Shape {
    int width;
    int height;
};

// Runs a tutorial on one screen shape. The size goes into the options in the constructor, before a
// test body can start the game. The aliases further down give the same fixture other suite names,
// each with its own list of shapes.
class RoomTutorialOnScreen : public TutorialsJourney, public testing::WithParamInterface<Shape> {
protected:
    RoomTutorialOnScreen() {
        Options().width = GetParam().width;
        Options().height = GetParam().height;
    }

    Rect Area(std::string_view target) { return Find(target).WorldRect(); }
};

TEST_P(RoomTutorialOnScreen, TheBingoPlayPagePointsAtThePlayButtonPastThePot) {
    ReachLobby();
    Storage().SetInt("VideoBingoTutorialSeen", 0);
    EnterTitle(SceneName::Zolvani);
    Until("PlayPage/Pointer");
    const Rect pointer = Area("PlayPage/Pointer");
    EXPECT_TRUE(pointer.Intersection(Area("Pot/PotButton")).IsEmpty());
    EXPECT_FALSE(pointer.Intersection(Area("MainButton")).IsEmpty());
    EXPECT_TRUE(CanTap("Pot/PotButton"));
}

INSTANTIATE_TEST_SUITE_P(Shapes, RoomTutorialOnScreen,
                         testing::Values(Shape{1280, 720}, Shape{1024, 768}, Shape{1560, 720}),
                         [](const auto& info) { return fmt::format("{}x{}", info.param.width, info.param.height); });

using SlotsBetPageOnScreen = RoomTutorialOnScreen;

// The slots' win line comes down close to the bar on a 4:3 screen, so that shape has an arrow of its own.
TEST_P(SlotsBetPageOnScreen, PointsAtTheBetShortOfTheWinLine) {
    ReachLobby();
    Storage().SetInt("SlotsTutorialSeen", 0);
    EnterTitle(SceneName::Quelmora);
    Until("SpinPage", 3);
    Control("next slots win");
    TapWhenReady("SPIN");
    UntilReady("BetPage/Next");

    // Whole numbers keep the 4:3 test exact: 1024x768 gives 3072 on both sides and is square,
    // while 1440x960 gives 4320 against 3840 and must get the wide arrow.
    const bool square = GetParam().width * 3 == GetParam().height * 4;
    EXPECT_EQ(Sees("BetPage/Square/Pointer"), square);
    EXPECT_EQ(Sees("BetPage/Wide/Pointer"), !square);
    const Rect pointer = Area(square ? "BetPage/Square/Pointer" : "BetPage/Wide/Pointer");
    const Rect bet = Area("BetPanel/Bet");
    // The pointer's centre must lie over the bet. For the info bar only half the head counts, 55
    // of 150: a pointer 150 wide and centred on 0 reaches to 55 there, not to 75.
    EXPECT_GT(pointer.Centre().x, bet.min.x);
    EXPECT_LT(pointer.Centre().x, bet.max.x);
    // The arrow's head takes 110 of the pointer's 150.
    EXPECT_LT(pointer.Centre().x + pointer.Size().x * 55 / 150, Area("InfoBar").min.x);
}

INSTANTIATE_TEST_SUITE_P(Shapes, SlotsBetPageOnScreen,
                         testing::Values(Shape{1280, 720}, Shape{1024, 768}, Shape{1560, 720}, Shape{1440, 960}),
                         [](const auto& info) { return fmt::format("{}x{}", info.param.width, info.param.height); });

using WalletPageOnScreen = RoomTutorialOnScreen;

// The page on coins and tickets points up at each of the two counters of the bar.
TEST_P(WalletPageOnScreen, PointsAtTheCoinsAndTheTickets) {
    Storage().SetInt("LobbyTutorialSeen", 0);
    TapWhenReady("WelcomePage/Next");
    UntilReady("WalletPage/Next");
    Wait(0.5);

    const bool square = GetParam().width * 3 == GetParam().height * 4;
    const std::string shape = square ? "WalletPage/Square/" : "WalletPage/Wide/";
    EXPECT_FALSE(Sees(square ? "WalletPage/Wide/CoinsPointer" : "WalletPage/Square/CoinsPointer"));
    for (const auto& [pointer, counter] : {std::pair("CoinsPointer", "GamificationBar/Credits"),
                                           std::pair("TicketsPointer", "GamificationBar/Tickets")}) {
        SCOPED_TRACE(pointer);
        const Node& arrow = Find(shape + pointer);
        ASSERT_TRUE(Sees(shape + pointer));
        // The point of the arrow lies 18 of its picture's 150 from the arrow's foot, which is its pivot.
        const Rect local = arrow.LocalRect();
        // The tip is found in the arrow's own space and then taken to world space, because the
        // arrow may be turned or scaled. With a picture 150 tall whose foot is at y 0, the tip is
        // at y 18 before the transform.
        const Vec2 tip = arrow.ToWorld().Apply(Vec2{local.Centre().x, local.min.y + local.Size().y * 18 / 150});
        const Rect bounds = Area(counter);
        EXPECT_GT(tip.x, bounds.min.x);
        EXPECT_LT(tip.x, bounds.max.x);
        EXPECT_LE(tip.y, bounds.max.y);
        // World y grows upwards, so the tip may lie anywhere from just under 20 below the
        // counter's lower edge up to its upper edge.
        EXPECT_GT(tip.y, bounds.min.y - 20) << "the point stops short of the counter";
        EXPECT_LT(Area(shape + pointer).Centre().y, tip.y) << "it points up";
    }
}

INSTANTIATE_TEST_SUITE_P(Shapes, WalletPageOnScreen,
                         testing::Values(Shape{1280, 720}, Shape{1024, 768}, Shape{1440, 960}, Shape{1560, 720}),
                         [](const auto& info) { return fmt::format("{}x{}", info.param.width, info.param.height); });

}  // namespace
}  // namespace plexo::test

/*
 * Drives popups, windows, the system popup slot and the UI blocker in the popup trial scene or the
 * lobby, and checks which is shown, on which layer, and who may take input. Most tests fire an
 * action or tap a button, let frames pass, and then look at the screen or at the log that Record,
 * Hear and Says fill. TakeHeard hands over that log and empties it, so each check covers only what
 * came since the one before. Whether "Terms" can be tapped serves throughout as the sign that
 * nothing covers or blocks the scene.
 */
#include "app/popups/legal_links.h"
#include "app/popups/popup_configuration.h"
#include "app/popups/window_to_window.h"
#include "app/ui/application_focus.h"
#include "engine/core/clock.h"
#include "engine/graphics/canvas.h"
#include "foundation/error_report.h"
#include "foundation/exceptions.h"
#include "lobby/settings/user_settings_model.h"
#include "managers/scenes/pause_manager.h"
#include "marketing/marketing_signals.h"
#include "server/session/external_urls.h"
#include "server/session/refresh_token.h"
#include "tests/journeys/popups/popup_journey.h"
#include "userzone/user_detail_signals.h"

namespace plexo::test {
namespace {

using enum DynamicObjectType;
using testing::ElementsAre;
using testing::HasSubstr;

TEST_F(PopupJourney, QueuedPopupsComeOneAtATimeAndCoverWhatIsBehind) {
    Tap("Test3");
    // One tap on Test3 has to bring the same popup twice. The second pass succeeds only if closing
    // the first lets the next one in.
    for (int i = 0; i < 2; ++i) {
        UntilReady("FreePlayPopUp/Spin");
        EXPECT_EQ(TextOf("FreePlayPopUp/Number"), "5");
        EXPECT_FALSE(CanTap("Terms"));
        TapWhenReady("FreePlayPopUp/Spin");
    }
    UntilGone("FreePlayPopUp");
    EXPECT_TRUE(CanTap("Terms")) << "the dispatchable popups wait for another dispatch";

    Type("c");
    for (const std::string level : {"0", "1", "2", "1000", "1001"}) {
        // Every level's popup has the same name, so its presence alone could be the one just
        // closed. The text tells them apart, and the order of the list is the order in which they
        // must come.
        Until([&] { return Sees("LevelUpPopup/Level") && TextOf("LevelUpPopup/Level") == level; }, "level " + level, 1);
        TapWhenReady("Collect");
    }
    UntilGone("LevelUpPopup", 1);
    EXPECT_TRUE(CanTap("Terms"));
}

// The scene's popups and window are drawn where their features' records say, as in the game.
struct RecordedPopupsJourney : Journey {
    void SetUp() override {
        Options().firstScene = "PopupManagerTest";
        Options().configurations["PowerUpFreePlaysPopUp"] = Json::Parse(R"({"sortingLayer": "Effects"})");
        Options().configurations["LevelUpConfiguration"] = Json::Parse(R"({"sortingLayer": "Tutorial"})");
        // This record gives its layer as a number where the two above use names. The test expects
        // 6 to be read as Tutorial.
        Options().configurations["AvatarConfiguration"] =
            Json::Parse(R"({"windowConfiguration": {"sortingLayer": 6}})");
    }
};

TEST_F(RecordedPopupsJourney, TakeTheirLayersFromTheirFeaturesRecords) {
    for (int i = 0; i < 2; ++i) {
        UntilReady("FreePlayPopUp/Spin");
        EXPECT_EQ(Find("FreePlayPopUp").GetComponent<Canvas>()->GetSortingLayer(), SortingLayer::Effects);
        TapWhenReady("FreePlayPopUp/Spin");
    }
    UntilGone("FreePlayPopUp");
    Type("c");
    UntilReady("LevelUpPopup/Collect");
    EXPECT_EQ(Find("LevelUpPopup").GetComponent<Canvas>()->GetSortingLayer(), SortingLayer::Tutorial);
    // Only the first level popup was waited for, so whatever is shown or queued is cleared, and a
    // frame passes before the tap on Test5.
    Get<CleanAllPopupsAction>().Fire();
    Step();
    Tap("Test5");
    Until("UserZoneWindow");
    EXPECT_EQ(Find("UserZoneWindow").GetComponent<Canvas>()->GetSortingLayer(), SortingLayer::Tutorial);
}

// The scene signs in as start-up would, so the window's own requests reach the server.
TEST_F(PopupJourney, TheUserZoneWindowOpensWithTheServersProfileAndClosesAgain) {
    std::vector<std::string> reports;
    Get<DoAnErrorReportSignal>().Add(this, [&](const ReportErrorVO& report) { reports.push_back(report.message); });
    EXPECT_THAT(Requests("login"), testing::IsEmpty()) << "the other trials need no server";
    // The first pass leaves the server's profile alone and checks no name. The second changes the
    // nick between two openings, so "Tester7" can show only if the window takes a fresh profile
    // each time it opens.
    for (const char* nick : {"", "Tester7"}) {
        if (*nick) Control(fmt::format(R"(state profile {{"nick": "{}"}})", nick));
        Tap("Test5");
        UntilReady("UserZoneWindow/Edit");
        if (*nick) EXPECT_EQ(TextOf("Stats/Nick"), nick);
        TapWhenReady("UserZoneWindow/Close");
        UntilGone("UserZoneWindow");
        UntilReady("Terms", 5);
    }
    // Two openings but one login: the sign-in made for the first serves the second too.
    EXPECT_EQ(Requests("login").size(), 1u);
    EXPECT_THAT(reports, testing::IsEmpty());
    EXPECT_FALSE(Sees("Connection lost"));
}

// Without a server the other trials still run, and the window's trial ends in start-up's popup.
TEST_F(Journey, WithoutASignInThePopupSceneStillRunsAndTheUserZoneWindowFailsOpenly) {
    Options().firstScene = "PopupManagerTest";
    Control("fail login code USR-0001");
    Until("FreePlayPopUp");
    Get<CleanAllPopupsAction>().Fire();
    Step();
    Tap("Test5");
    Until("Restart");
    EXPECT_FALSE(Sees("UserZoneWindow"));
}

// A popup or a window takes no press while it eases in, since a button growing into place would slip from under the
// finger; the first tap that it allows does what it says, as a finger pressed and let go a moment later on that spot.
TEST_F(Journey, APopupsButtonsTakeTheFirstTapThatTheyAllow) {
    ReachLobby();
    const struct {
        const char* opener;
        const char* button;
        const char* popup;
    } popups[] = {
        {"DiscoBall", "Bono4h/Close", "Bono4h"},
        {"GiftsButton", "GiftZoneWindow/Close", "GiftZoneWindow"},
        {"Solmarra", "UnlockItemPopup/Close", "UnlockItemPopup"},
    };
    for (const auto& [opener, button, popup] : popups) {
        SCOPED_TRACE(popup);
        TapWhenReady(opener);
        Until(popup);
        // This has to follow at once on the popup's appearance. A wait in between would let the
        // easing finish, and the button could then be tapped.
        EXPECT_FALSE(CanTap(button)) << "as it eases in";
        UntilReady(button);
        Tap(button);
        UntilGone(popup, 1);
    }
}

TEST_F(PopupJourney, AQuestionGivesExactlyOneAnswerAndClosesOnlyItself) {
    // The last argument is what is heard when the question goes without a button being pressed. It
    // is empty unless the caller gives one.
    const auto ask = [&](SignalContainer cancel = {}) {
        Fire<OpenTwoButtonGenericPopupAction>(
            GeneralTwoButtonsPoco{"HEY", "HEY", "", "BUTTON_YES", "BUTTON_NO", Says("yes"), Says("no"), cancel});
    };
    // Close counts as a "no" even though a cancel signal was given, so the log holds exactly one
    // answer for each button.
    for (const auto& [button, answer] : {std::pair{"Accept", "yes"}, {"Decline", "no"}, {"Close", "no"}}) {
        ask(Says("cancel"));
        ManagedDynamicObjectCreatorData next = Message(Priorized, "Next");
        // The next popup waits behind the question. That it still comes after the answer shows
        // that the button closed only its own popup and left the queue alone.
        next.options.priority = 3;
        Fire<InsertPopupAction>(next);
        TapWhenReady(button);
        EXPECT_THAT(TakeHeard(), ElementsAre(answer));
        Until("Next", 1);
        TapWhenReady("Ok");
    }

    // Taken away in the frame that built it.
    ask(Says("cancel"));
    Fire<CleanAllPopupsAction>();
    ask();
    Fire<InsertPopupAction>(Message(Priorized, "More urgent"));
    // The first question had a cancel signal, so clearing the popups fires "cancel" and neither
    // answer. The second had none, so when the more urgent popup pushes it out, it answers "no"
    // instead.
    EXPECT_THAT(TakeHeard(), ElementsAre("cancel", "no"));
}

// The generic question is answered over the loader and the UI blocker; the offer of the shop is drawn over the game.
TEST_F(PopupJourney, AQuestionIsDrawnWithTheErrorsAndTheShopsOfferWithThePopups) {
    const auto& layers = Get<PopUpConfiguration>();
    // If both layers were the same, the comparisons below would pass whichever one a popup used,
    // so the test stops here.
    ASSERT_NE(layers.popupErrorSortingLayer, layers.popupSortingLayer);
    const auto layerOf = [&](const char* popup) { return Find(popup).GetComponent<Canvas>()->GetSortingLayer(); };

    // Input is blocked before the question opens, so the tap on Accept succeeds only because the
    // question lies above the blocker.
    Get<IBlockingUiHelper>().DisableUi(IBlockingUiHelper::kLoaderNotVisible);
    Fire<OpenTwoButtonGenericPopupAction>(
        GeneralTwoButtonsPoco{"HEY", "HEY", "", "BUTTON_YES", "BUTTON_NO", Says("yes"), Says("no")});
    UntilReady("SystemPopUpGeneralTwoButtons/Accept", 1);
    EXPECT_EQ(layerOf("SystemPopUpGeneralTwoButtons"), layers.popupErrorSortingLayer);
    Tap("SystemPopUpGeneralTwoButtons/Accept");
    EXPECT_THAT(TakeHeard(), ElementsAre("yes"));
    Get<IBlockingUiHelper>().EnableUi();

    Fire<OpenTwoButtonNoCreditsPopupAction>(GeneralTwoButtonsPoco{"HEY", "GAMES_CREDITS_OFF_01", "GAMES_CREDITS_OFF_02",
                                                                  "BUTTON_YES", "BUTTON_NO", Says("shop"), Says("no")});
    UntilReady("PopUpNoCredits/Decline", 1);
    EXPECT_EQ(layerOf("PopUpNoCredits"), layers.popupSortingLayer);
    Tap("PopUpNoCredits/Decline");
    EXPECT_THAT(TakeHeard(), ElementsAre("no"));
    UntilGone("PopUpNoCredits", 1);
    EXPECT_TRUE(CanTap("Terms"));
}

TEST_F(PopupJourney, ARoomStaysPausedUntilTheLastWindowHasGone) {
    Record<ResumeGameAction>("resume");
    Fire<OpenWindowAction>(Message(Window, "First"));
    Fire<OpenWindowAction>(Message(Window, "Second"));
    TapWhenReady("Close");
    Until("Second", 1);
    // Closing the first window brings the second, and no resume may be heard in between. Only the
    // close that leaves no window fires it.
    EXPECT_THAT(TakeHeard(), ElementsAre());
    TapWhenReady("Close");
    EXPECT_THAT(TakeHeard(), ElementsAre("resume"));

    // The prefab can't be loaded and the action throws, yet "resume" is still heard. A window that
    // fails to open must not leave the room paused.
    EXPECT_THROW(Fire<OpenWindowAction>(ManagedDynamicObjectCreatorData{"Missing", ModuleType::SystemPopup, Window}),
                 PresentationLayerException);
    EXPECT_THAT(TakeHeard(), ElementsAre("resume"));
    EXPECT_TRUE(CanTap("Terms"));
}

TEST_F(PopupJourney, TheSystemSlotSortsAboveTheBlockerAndForgetsWhatItCannotShow) {
    auto& slot = Get<ISystemPopupModel>();
    Get<IBlockingUiHelper>().DisableUi(IBlockingUiHelper::kLoaderNotVisible);
    Fire<OpenInfoPopupAction>();
    Until("Coming soon", 1);

    Fire<OpenOneButtonGenericPopupAction>(GeneralOneButtonPoco{"HEY", "HEY", "BUTTON_OK", Says("ok")});
    // Looked at in the same frame as the request: the slot is already empty of the old popup, but
    // the new one is not built yet.
    EXPECT_FALSE(Sees("Coming soon") || Sees("Ok")) << "the old one goes at once and the new one comes later";
    TapWhenReady("Ok", 1);
    EXPECT_THAT(TakeHeard(), ElementsAre("ok"));

    Get<IBlockingUiHelper>().EnableUi();
    Fire<OpenInfoPopupAction>();
    slot.ClosePopup();
    Wait(1);
    EXPECT_FALSE(Sees("Coming soon")) << "it was closed before its build";

    // The number 42 is not the data this prefab expects. The exception reaches the caller, and the
    // slot must then count as empty and leave input free.
    EXPECT_THROW(slot.OpenPopup({"PopupBlockedForBeta", 42}), DynamicGameObjectExeption);
    EXPECT_FALSE(slot.SystemPopupOpen());
    EXPECT_TRUE(CanTap("Terms"));

    // A build that finds a view still in the slot takes that view away first.
    Fire<OpenSystemPopupNotification>(SystemPopupCreatorData("PopupBlockedForBeta", InfoPopupPoco{"HEY", "HEY"}));
    Fire<OpenSystemPopupNotification>(
        SystemPopupCreatorData("GenericMessagePopup", GeneralMessagePopupPoco{"HEY", "HEY", "BUTTON_OK"}));
    // Both notifications were fired without a frame between them, so after this one step only the
    // later popup may be left.
    Step();
    EXPECT_FALSE(Sees("PopupBlockedForBeta"));
    EXPECT_TRUE(Sees("GenericMessagePopup"));
}

TEST_F(PopupJourney, TheUpdatePopupLeadsToTheStoreOnceATapAndStays) {
    Get<ISystemPopupModel>().OpenPopup(
        {"UpdateApplicationPopup", GeneralOneButtonPoco{"HEY", "HEY", "BUTTON_OK", Says("store")}});
    TapWhenReady("Ok");
    // The second tap works only if the first left the popup open, so "store" is heard twice.
    Tap("Ok");
    EXPECT_THAT(TakeHeard(), ElementsAre("store", "store"));
}

TEST_F(PopupJourney, TheBlockerKeepsNoCountAndShowsItsAnimationOnlyWhenItLasts) {
    auto& ui = Get<IBlockingUiHelper>();
    // Game time stands still for the whole test, so the delay before the animation has to run on a
    // clock that the time scale does not touch.
    Get<Clock>().SetTimeScale(0);
    ui.DisableUi(IBlockingUiHelper::kLoaderVisible);
    Wait(2);
    // Asking again does not start the delay anew. Nothing shows at 2 s, but the animation is there
    // at 3.5 s, only 1.5 s after this second call.
    ui.DisableUi(IBlockingUiHelper::kLoaderVisible);
    EXPECT_FALSE(CanTap("Terms") || Sees("Charging"));
    Wait(1.5);
    EXPECT_TRUE(Sees("Charging"));
    ui.DisableUi(IBlockingUiHelper::kLoaderNotVisible);
    EXPECT_FALSE(CanTap("Terms") || Sees("Charging"));

    ui.DisableUi(IBlockingUiHelper::kLoaderVisible);
    // One EnableUi undoes the four DisableUi calls before it. The 4 s that follow outlast the 3.5
    // s after which the animation was seen above, so a delay still running would be noticed.
    ui.EnableUi();
    Wait(4);
    EXPECT_TRUE(CanTap("Terms"));
    EXPECT_FALSE(Sees("Charging"));
}

TEST_F(PopupJourney, EventShowsFollowOneAnother) {
    auto& shows = Get<IEventShowManagerModel>();
    shows.InsertShow(Message(Window, "First"));
    shows.InsertShow(Message(Window, "Second"));
    Wait(1);
    EXPECT_TRUE(Sees("First") && !Sees("Second"));
    shows.RemoveCurrentShow();
    Wait(1);
    EXPECT_TRUE(!Sees("First") && Sees("Second"));
    shows.RemoveCurrentShow();
    // The first removal takes away "Second", and this one finds no show left and must do no harm.
    shows.RemoveCurrentShow();
    EXPECT_FALSE(Sees("Second"));
}

// Replaces the handlers that open the shop and the user zone with ones that open plain message
// windows, so that only the switching between windows is tried. Each test starts with the zone's
// window requested.
struct WindowSwitchJourney : PopupJourney {
    void SetUp() override {
        PopupJourney::SetUp();
        Container& project = Get<Scenes>().Project().GetContainer();
        project.UnbindHandlers<shop::OpenShopAction>();
        project.UnbindHandlers<userzone::OpenUserZoneAction>();
        Get<shop::OpenShopAction>().Add(this, [this] { Fire<OpenWindowAction>(theShop); });
        Get<userzone::OpenUserZoneAction>().Add(this, [this] { Fire<OpenWindowAction>(Message(Window, "The zone")); });
        Fire<userzone::OpenUserZoneAction>();
    }

    void GoToShop() {
        Fire<OpenWindowFromWindowAction>(ReturnConditions{PlexoWindow::UserZone, PlexoWindow::Shop, true});
    }

    // Read when the shop is opened and not when the handler is added, so a test may still change
    // it before calling GoToShop.
    ManagedDynamicObjectCreatorData theShop = Message(Window, "The shop");
};

TEST_F(WindowSwitchJourney, GoesThereAndBackBehindAScreen) {
    // The screen has to be still there once the window has come, since it leaves only on the close
    // action. The window's button can be pressed after that.
    const auto arrives = [&](const char* screen, const char* window) {
        Until(window, 1);
        EXPECT_TRUE(Sees(screen)) << screen;
        Fire<CloseTransitionScreenBetweenWindowsAction>();
        UntilReady("Ok", 1);
        EXPECT_FALSE(Sees(screen)) << screen;
    };
    GoToShop();
    arrives("UserZoneTransitionScreen", "The shop");
    Fire<ReturnToOriginAction>();
    arrives("ShopTransitionScreen", "The zone");
    EXPECT_FALSE(Get<IWindowToWindowModel>().IsTransitioning());

    // The way back has been used up, so this second return closes the zone and leads to no other
    // window.
    Fire<ReturnToOriginAction>();
    EXPECT_TRUE(CanTap("Terms"));
}

TEST_F(WindowSwitchJourney, AScreenThatStillWaitsIsDroppedAndTheShownPopupStays) {
    // The prize takes the popup's place first, so the transition screen has to queue behind it.
    Fire<InsertPopupAction>(Message(Priorized, "A prize"));
    GoToShop();
    Until("The shop", 1);
    Fire<CloseTransitionScreenBetweenWindowsAction>();
    EXPECT_TRUE(Sees("A prize"));
    Fire<ClosePopupAction>();
    // Once the prize is closed, nothing may follow. A screen left in the queue would become the
    // current popup here.
    EXPECT_EQ(Get<IApplicationDynamicObjectsModel>().CurrentPopup(), nullptr);
}

TEST_F(WindowSwitchJourney, AFailureLeavesInputFree) {
    theShop.prefabUrl = "Missing";
    GoToShop();
    Wait(1);
    // Exactly one fault is expected, and taking it here shows that the failed switch was reported.
    // The transition must not keep input blocked afterwards.
    EXPECT_THAT(TakeFaults(), ElementsAre(HasSubstr("can't load prefab Missing")));
    EXPECT_TRUE(CanTap("Terms"));
}

TEST_F(PopupJourney, TheLegalLinksFollowTheLanguage) {
    // The terms exist in two languages, so the two taps on the same button tell which was chosen.
    // The community link has a key without a language and opens in Spanish all the same.
    Get<IExternalUrlsModel>().Set({{"terms_en", "https://plexo.test/terms"},
                                   {"terms_es", "https://plexo.test/terminos"},
                                   {"privacy_policy_es", "https://plexo.test/privacidad"},
                                   {"community", "https://plexo.test/community"}});
    Tap("Terms");
    Get<lobby::IUserSettingsModel>().SetProperties({.language = LanguageType::es_ES});
    Tap("Terms");
    Fire<OpenPrivacyPolicyAction>();
    Fire<OpenCommunityAction>();
    EXPECT_THAT(OpenedUrls(), ElementsAre("https://plexo.test/terms", "https://plexo.test/terminos",
                                          "https://plexo.test/privacidad", "https://plexo.test/community"));
}

TEST_F(PopupJourney, ComingBackFromTheBackgroundRefreshesThenChecksTheToken) {
    Get<marketing::SendDataEventAction>().Add(this, [this](marketing::EventsNames name) { Hear(EnumName(name)); });
    Record<UpdateOnApplicationResumeAction>("update");
    Record<CheckTokenExpirationAction>("token");
    SendToBackground(5);
    Step(2);
    // The order matters as much as the content: both background events come first, then the
    // update, and the token is checked last.
    EXPECT_THAT(TakeHeard(), ElementsAre("UserBackgroundGameStart", "UserBackgroundGameEnd", "update", "token"));
}

}  // namespace
}  // namespace plexo::test

/*
 * Plays start-up from the launch to the lobby while Control lines spoil chosen answers of the
 * server, and checks whether it goes on, halts under a popup or begins again. Faults are set
 * before the first wait, because the waits are what run the game. The evidence is the server's
 * request log, the stored preferences and the opened addresses; the log outlives Quit and
 * restarts, so its counts add up over several runs. HasStarted divides the failures: start-up
 * steps fail before it turns true, those of the first scene after it.
 */
#include "app/application_model.h"
#include "app/startup/steps.h"
#include "app/system_actions.h"
#include "managers/scenes/scene_signals.h"
#include "server/session/user_model.h"
#include "server/session/user_signals.h"
#include "tests/journeys/journey.h"

namespace plexo::test {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using testing::SizeIs;

struct StartupJourney : Journey {
    // The index counts logins in the order of the log, across launches: 0 is the first run's, 1
    // the second's. at() throws when there were fewer.
    Json LoginBody(std::size_t index) { return Json::Parse(Requests("login").at(index).request.body); }
    // Turns true before the lobby is usable, so it can hold while an error popup covers a failed
    // first scene.
    bool HasStarted() { return Get<IApplicationModel>().IsInitialized(); }
};

TEST_F(StartupJourney, AFirstLaunchShowsTheLoaderAndEndsInTheLobbyAndTheNextIsTheSamePlayer) {
    Control("balance credits 12345678");
    Until("Tip");
    const float barAtFirst = Find("Progress/Bar").Position().x;
    Wait(1);
    EXPECT_GT(Find("Progress/Bar").Position().x, barAtFirst);
    ReachLobby();

    EXPECT_EQ(Get<IUserModel>().Credits(), 12345678);
    EXPECT_THAT(Requests("GetClientVersion").at(0).request.path, testing::EndsWith("/android"));
    // The login goes out without the platform header, which the later lobby request does carry.
    EXPECT_FALSE(Requests("login").at(0).request.headers.Find("platform"));
    EXPECT_TRUE(Requests("lobby").at(0).request.headers.Find("platform"));
    EXPECT_EQ(Preferences().At("FirstOpen"), 1);
    EXPECT_EQ(Preferences().At("FirstUserId"), Server().CurrentPlayer()->Id());

    Quit();
    // The device reports a new id for the second launch, yet the login must repeat the first one,
    // so the id has to come from what the installation kept.
    DeviceSettings().id = "another";
    ReachLobby();
    EXPECT_EQ(LoginBody(1).At("deviceId"), LoginBody(0).At("deviceId"));
}

/// How many controllers each place of a sequence has, from 0 to `last`.
template <class Place>
std::vector<std::size_t> ControllersPerPlace(const std::vector<Handle<StepBinding<Place>>>& bindings, Place last) {
    // One counter for each place, with `last` included, hence the + 1. A place without a
    // controller stays 0, and a binding beyond `last` makes at() throw instead of going uncounted.
    std::vector<std::size_t> counts(static_cast<std::size_t>(last) + 1);
    for (const auto& binding : bindings) ++counts.at(static_cast<std::size_t>(binding->step));
    return counts;
}

// The fields are filled by injection, so an instance has to come from a container's Create, as in
// the test below.
struct SequencePlaces : Object {
    InjectAll<StepBinding<StartupStep>> startup;
    InjectAll<StepBinding<FirstSceneStep>> firstScene;
};

TEST_F(StartupJourney, ANewcomerReachesTheLobbyThroughEveryStepOfBothSequences) {
    Options().seasoned = false;
    ReachLobby();
    EXPECT_TRUE(HasStarted());

    const auto places = SceneContainer().Create<SequencePlaces>();
    // Comparing whole vectors catches a gap (0), a doubled controller (2) and a changed number of
    // places. A step added to either sequence needs its count here raised, and a new `last` if it
    // comes at the end.
    const std::vector<std::size_t> one(35, 1);
    EXPECT_EQ(ControllersPerPlace(*places->startup, StartupStep::GetAdMobConfig), one);
    EXPECT_EQ(ControllersPerPlace(*places->firstScene, FirstSceneStep::GetGameChooserTutorialDisplayed),
              std::vector<std::size_t>(13, 1));
}

TEST_F(StartupJourney, TheFirstPlayerOfTheInstallationIsRememberedByTheWholeId) {
    // 2^32 + 41 is 4294967337, so the next player gets 4294967338. Cut to 32 bits that id would be
    // 42, which the last check would notice.
    constexpr std::int64_t kBeyond32Bits = (std::int64_t{1} << 32) + 41;
    Control(fmt::format("player after {}", kBeyond32Bits));
    ReachLobby();
    ASSERT_EQ(Server().CurrentPlayer()->Id(), kBeyond32Bits + 1);
    EXPECT_EQ(Preferences().At("FirstUserId"), kBeyond32Bits + 1);
}

TEST_F(StartupJourney, AnActionThatOnlyATestFiresStillReachesItsController) {
    ReachLobby();
    // The listener owns the subscription and is held until the end of the test, past the Fire that
    // it has to hear.
    const auto listener = SceneContainer().Create<Object>();
    int cleaned = 0;
    Get<CleanNotificationsNotification>().Add(listener.get(), [&] { ++cleaned; });
    Get<CleanNotificationsAction>().Fire();
    // No step of the loop lies between the Fire and this check, so the controller has to answer
    // within the call, and exactly once.
    EXPECT_EQ(cleaned, 1);
}

// Each file fails in its own way: valid JSON that is no object, no answer at all, an error status,
// and JSON that breaks off. The silent one also needs start-up to stop waiting by itself.
TEST_F(StartupJourney, ConfigurationFilesFallBackToThePackedCopies) {
    Control("fail /resources/Application.json body null");
    Control("fail /resources/EndPoints.json silence");
    Control("fail /resources/Translations status 404");
    Control("fail /resources/ExternalUrls.json body {\"urls\": ");
    ReachLobby();
    EXPECT_TRUE(HasStarted());
}

TEST_F(StartupJourney, WithTheResourceServerDownItStartsFromThePackedFiles) {
    // The target is a prefix, so it covers every file below /resources, unlike the single files of
    // the test above.
    Control("fail /resources status 503");
    ReachLobby();
    EXPECT_TRUE(HasStarted());
    // One login means that the fallback happened within the same run, without a restart.
    EXPECT_THAT(Requests("login"), SizeIs(1));
}

TEST_F(StartupJourney, TheMaintenanceSwitchStopsItUnderAPopupWithNoButton) {
    Control(
        R"(fail /resources/Application.json body {"General": {"Maintenance": true}, "Rest": {}, "GameDownload": {}})");
    Until("SystemPopUpGeneralNonButton");
    // Ten seconds in which start-up could go on. Neither the version request nor the FirstOpen
    // mark may appear, so it must have halted before both.
    Wait(10);
    EXPECT_THAT(Requests("GetClientVersion"), IsEmpty());
    EXPECT_FALSE(Preferences().Find("FirstOpen"));
}

// The popup has to survive its own button: the second tap finds it still there and opens the store
// again.
TEST_F(StartupJourney, BelowTheMinimumVersionOnlyTheStoreIsLeft) {
    Control("versions 99.0");
    TapWhenReady("OK");
    TapWhenReady("OK");
    EXPECT_THAT(OpenedUrls(), ElementsAre("market://details?id=example.plexo", "market://details?id=example.plexo"));
    // It acts on the press, also when the finger then slides away.
    Drag("OK", {0, 300});
    EXPECT_THAT(OpenedUrls(), SizeIs(3));
    EXPECT_THAT(Requests("login"), IsEmpty());
}

TEST_F(StartupJourney, TheNoticeStaysOpenAsLongAsItsConfigurationSays) {
    Options().configurations["UpdateAppNotificationConfiguration"] = Json::Parse(R"({"secondsInitialAnimation": 12})");
    Control("versions nonsense 99.0");
    ReachLobby();
    UntilReady("UpdateAppNotice/Update");
    // The notice is set to stay for 12 seconds: after 8 it must still show, and 6 more take it
    // past the end. Without the setting it is gone within 5, as the next test expects.
    Wait(8);
    EXPECT_TRUE(Sees("UpdateAppNotice/Update"));
    UntilGone("UpdateAppNotice/Update", 6);
}

// A minimum version that cannot be read blocks nothing, so the game starts and just the latest
// version, 99.0, counts.
TEST_F(StartupJourney, BelowTheLatestVersionANoticeOpensOnceByItself) {
    Control("versions nonsense 99.0");
    ReachLobby();
    UntilReady("UpdateAppNotice/Update");
    Wait(5);
    EXPECT_FALSE(Sees("UpdateAppNotice/Update"));

    Get<LoadSceneAction>().Fire(SceneName::VideoBingoWorld);
    // The path begins with the new world's name, so a button of the world being left cannot match.
    UntilReady("VideoBingoWorld/UpdateAppNotice/Open");
    // Time for the notice to open by itself a second time, which it must not do; from here on it
    // takes a tap.
    Wait(1);
    EXPECT_FALSE(Sees("UpdateAppNotice/Update"));
    Tap("UpdateAppNotice/Open");
    TapWhenReady("UpdateAppNotice/Update");
    EXPECT_THAT(OpenedUrls(), SizeIs(1));
}

TEST_F(StartupJourney, ARejectedDeviceIsTriedOnceMoreAndTheErrorPopupRestarts) {
    // Two failures use up the first login and its one repetition. The popup's button then starts a
    // new run whose login succeeds, which makes three in the log.
    Control("fail login times 2 code USR-0052");
    Until("PopUpGeneralError");
    EXPECT_THAT(Requests("login"), SizeIs(2));
    TapWhenReady("PopUpGeneralError/Ok");
    ReachLobby();
    EXPECT_THAT(Requests("login"), SizeIs(3));
}

TEST_F(StartupJourney, SilentExchangeRatesDoNotHoldItAndAFailedLobbyShowsTheErrorPopup) {
    Control("fail GetExchangeRates silence");
    Control("fail lobby code USR-0001");
    Until("PopUpGeneralError");
    // The lobby is requested after start-up has completed, so its failure leaves this true; it
    // also shows that the unanswered exchange rates held nothing up.
    EXPECT_TRUE(HasStarted());
}

TEST_F(StartupJourney, AMaintenanceAnswerEndsInAQuietSceneWithASupportButton) {
    Options().language = "pt";
    Control("fail login code MNT-0000");
    TapWhenReady("SupportButton");
    EXPECT_TRUE(Sees("PopUpMaintenanceGeneral"));
    EXPECT_THAT(OpenedUrls(), ElementsAre("https://support.plexo.example/pt"));
    // The log is emptied so that the 30 seconds below show that nothing polls or retries during
    // maintenance.
    Server().ClearRequests();
    Wait(30);
    EXPECT_THAT(Requests("*"), IsEmpty());
    // The scenery peeks in above the blocked input, and answers a tap.
    UntilReady("Crane", 8);
    Tap("Crane");
}

struct FailingStep {
    const char* route;
    /// Else the step is reported and start-up goes on.
    bool stops;
};

struct FailingStepJourney : StartupJourney, testing::WithParamInterface<FailingStep> {};

// A step that does not stop start-up merely has to let the lobby be reached. For the others the
// fault lasts for one request, so the run begun from the popup gets through.
TEST_P(FailingStepJourney, TakesItsRoad) {
    Control(fmt::format("fail {} times 1 code USR-0099", GetParam().route));
    if (!GetParam().stops) {
        ReachLobby();
        return;
    }
    Until("PopUpGeneralError");
    // Long enough to show that start-up does not carry on behind the popup: it stays unfinished
    // and never asks for the lobby.
    Wait(25);
    EXPECT_FALSE(HasStarted());
    EXPECT_THAT(Requests("lobby"), IsEmpty());
    TapWhenReady("PopUpGeneralError/Ok");
    ReachLobby();
}

INSTANTIATE_TEST_SUITE_P(Steps, FailingStepJourney,
                         testing::Values(FailingStep{"GetClientVersion", true}, FailingStep{"UserDetail", true},
                                         FailingStep{"AllAvailableProductsRequest", true},
                                         FailingStep{"GetInformativePromosInfo", true},
                                         FailingStep{"DailyBonusLogin", false}, FailingStep{"GetExchangeRates", false}),
                         [](const auto& info) { return std::string(info.param.route); });

// The lobby waits behind the loader for these; a failure must not leave it waiting there.
struct FirstSceneStepJourney : StartupJourney, testing::WithParamInterface<const char*> {};

TEST_P(FirstSceneStepJourney, FailingShowsTheErrorPopupWhoseCloseStartsAfresh) {
    Control(fmt::format("fail {} times 1 code USR-0099", GetParam()));
    Until("PopUpGeneralError");
    // This is what sets these steps apart from the failing steps above: start-up itself is already
    // complete when they run.
    EXPECT_TRUE(HasStarted());
    TapWhenReady("PopUpGeneralError/Ok");
    ReachLobby();
}

// Without a naming function the cases are numbered, so /0 is "lobby", /1 "FacebookReward" and /2
// "lobbyWorld".
INSTANTIATE_TEST_SUITE_P(Steps, FirstSceneStepJourney, testing::Values("lobby", "FacebookReward", "lobbyWorld"));

}  // namespace
}  // namespace plexo::test

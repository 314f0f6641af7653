/*
 * Plays the game against the development server and judges each journey by the server's request
 * log, the game's models and what the screen shows. Faults are set through Control before the tap
 * or the start that meets them, and the log is cleared between two starts when only the second is
 * to be counted. RoadJourney starts nothing by itself: a test calls ReachLobby, or SlotFlow's own
 * set-up when it needs a slot room. ReloginJourney begins from a connected Facebook account
 * instead.
 */
#include "app/popups/popup_configuration.h"
#include "engine/core/clock.h"
#include "foundation/error_report.h"
#include "foundation/errors/rest_error_popups_model.h"
#include "managers/assetbundles/game_download_signals.h"
#include "managers/sound/sound.h"
#include "platform/files/files.h"
#include "platform/zip/zip_archive.h"
#include "server/rest/rest_service_manager.h"
#include "server/session/user_model.h"
#include "tests/journeys/account/account_journey.h"
#include "tests/journeys/slots/flow_journey.h"

namespace plexo::test {
namespace {

namespace fs = std::filesystem;
using testing::Contains;
using testing::ElementsAre;
using testing::EndsWith;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::Not;
using testing::SizeIs;

/// The road of the requests as the whole game travels it.
class RoadJourney : public SlotFlow {
protected:
    // Each test reaches the lobby in its own way.
    void SetUp() override {}

    /// Where the first request of a key, or of a path, stands in the log.
    std::ptrdiff_t FirstOf(std::string_view target) {
        // The position is found by matching time and path, because the filtered list does not tell
        // where its entries stand in the full one. A target that was never requested makes at(0)
        // throw, so a missing request cannot pass for an early one.
        const auto all = Requests("*");
        const auto first = Requests(target).at(0);
        const auto found = std::ranges::find_if(all, [&](const devserver::LoggedRequest& logged) {
            return logged.seconds == first.seconds && logged.request.path == first.request.path;
        });
        return found - all.begin();
    }

    std::size_t AskedForTheCountry() {
        return Requests("/geo/ipstack").size() + Requests("/geo/ip_api").size() + Requests("/geo/ip_amazon").size();
    }

    /// The reports of the download's failures, from now on.
    std::vector<std::string>& HearDownloadReports() {
        // Reports of other exception types are dropped, so a test can demand an exact list. The
        // listener hears nothing sent before it was added: call this before waiting for the popup
        // that ends the download.
        Get<DoAnErrorReportSignal>().Add(this, [this](const ReportErrorVO& report) {
            if (report.exceptionType == ReportErrorExceptionTypes::kDownloadLoadAssetBundleError)
                downloadReports.push_back(report.message);
        });
        return downloadReports;
    }

    /// Every file under the player's folder.
    std::vector<std::string> FilesOfThePlayer() {
        // Names are taken relative to the data folder, so that the folder's own path can neither
        // satisfy nor spoil a search for a part of a name.
        std::vector<std::string> names;
        for (const auto& file : fs::recursive_directory_iterator(DataFolder())) {
            if (file.is_regular_file()) names.push_back(file.path().lexically_relative(DataFolder()));
        }
        return names;
    }

    // A member rather than a local, since the listener goes on writing to it after
    // HearDownloadReports has returned.
    std::vector<std::string> downloadReports;
};

TEST_F(RoadJourney, AFirstStartReadsTheFilesAsksTheVersionAndSignsInAsThisDevice) {
    ReachLobby();

    for (const char* file :
         {"/resources/Application.json", "/resources/EndPoints.json", "/resources/ExternalUrls.json"}) {
        EXPECT_LT(FirstOf(file), FirstOf("GetClientVersion")) << file;
    }
    const devserver::Request version = Requests("GetClientVersion").at(0).request;
    EXPECT_EQ(version.method, HttpMethod::Get);
    EXPECT_THAT(version.path, EndsWith("/GetClientVersion/android"));
    EXPECT_LT(FirstOf("GetClientVersion"), FirstOf("login"));

    ASSERT_THAT(Requests("login"), SizeIs(1));
    const devserver::Request login = Requests("login").at(0).request;
    EXPECT_EQ(login.method, HttpMethod::Post);
    const Json body = Json::Parse(login.body);
    // One device id goes out under both names, and it must be the one that the device settings
    // hold.
    EXPECT_EQ(body.At("deviceId"), body.At("manufacturerDeviceId"));
    EXPECT_EQ(body.At("deviceId").AsString(), DeviceSettings().id);

    // Every call to the game after the login carries the session that it opened.
    const std::string& token = Get<IUserModel>().BearerToken();
    EXPECT_THAT(token, testing::StartsWith("Bearer "));
    const auto all = Requests("*");
    // Starts one past the login, which is the request that opens the session and so cannot carry
    // it yet. Paths outside /api/, such as the resource files, are not held to the token.
    for (auto logged = all.begin() + FirstOf("login") + 1; logged != all.end(); ++logged) {
        if (!logged->request.path.starts_with("/api/")) continue;
        EXPECT_EQ(logged->request.headers.Find("authorization"), token) << logged->request.path;
    }
    // The device has been registered by the time the lobby is asked for.
    const devserver::Request lobby = Requests("lobby").at(0).request;
    EXPECT_EQ(lobby.headers.Find("platform"), "ANDROID");
    EXPECT_EQ(lobby.headers.Find("device-model"), DeviceSettings().model);
    EXPECT_EQ(lobby.headers.Find("manufacturer-id"), DeviceSettings().id);
    EXPECT_TRUE(lobby.headers.Find("milliseconds-since-last-touch"));
}

TEST_F(RoadJourney, TheCountryOfTheFirstServiceThatKnowsItIsKeptForTheNextStart) {
    // An answer with an empty country code counts as not knowing the country, though it is a
    // proper answer with an address in it. So the second service is asked, and as it says "US" the
    // third is left alone.
    Control(R"(fail /geo/ipstack body {"ip": "203.0.113.7", "country_code": ""})");
    ReachLobby();
    Until([&] { return !Get<IUserModel>().Country().empty(); }, "the country");
    EXPECT_EQ(Get<IUserModel>().Country(), "US");
    EXPECT_EQ(Get<IUserModel>().Ip(), "203.0.113.7");
    EXPECT_THAT(Requests("/geo/ipstack"), SizeIs(1));
    EXPECT_THAT(Requests("/geo/ip_api"), SizeIs(1));
    EXPECT_THAT(Requests("/geo/ip_amazon"), IsEmpty());
    // These two requests leave for services outside the game, so the player's session must not
    // travel with them.
    for (const char* fromOutside : {"/geo/ipstack", "/geo/ip_api"}) {
        EXPECT_FALSE(Requests(fromOutside).at(0).request.headers.Find("authorization")) << fromOutside;
    }

    // The player turns the music off, and starts again.
    TapWhenReady("SettingsButton");
    UntilReady("SettingsBackground");
    Tap("Music");
    Quit();
    // Cleared between the two starts, so that the count below belongs to the second alone. The
    // wait after the lobby gives a late question about the country time to show up in the log.
    Server().ClearRequests();
    ReachLobby();
    Wait(2);

    EXPECT_EQ(AskedForTheCountry(), 0u);
    EXPECT_EQ(Get<IUserModel>().Country(), "US");
    EXPECT_EQ(Get<IUserModel>().Ip(), "203.0.113.7");
    EXPECT_EQ(Preferences().At("IpPlayerPrefsKey"), "203.0.113.7");
    EXPECT_EQ(Preferences().At("CountryPlayerPrefsKey"), "US");
    EXPECT_TRUE(Get<ISoundManagerForController>().IsMuted(SoundType::Music));
}

TEST_F(RoadJourney, ASpinThatGetsNoAnswerEndsInTheRestartPopup) {
    SlotFlow::SetUp();  // NOLINT(bugprone-parent-virtual-call): the suite's own set-up does nothing
    Enter();
    Control("fail SpinRequest silence");
    TapWhenReady(kPlay);
    UntilRequests("SpinRequest", 1);
    const auto now = [&] { return Get<Clock>().RealTime(); };
    // The clock is read once the server has logged the request, not at the tap, so the times below
    // count from the sending.
    const double sentAt = now();
    const auto circle = [&] { return Get<IRestErrorPopupsModel>().ShowingLoadingCircle(); };

    // Brackets the circle's delay: not there after 0.8 s, there after 0.8 + 0.4 = 1.2 s.
    Wait(0.8);
    EXPECT_FALSE(circle());
    Wait(0.4);
    EXPECT_TRUE(circle());
    Until("Wifi", 8);
    EXPECT_NEAR(now() - sentAt, 8, 0.3) << "three seconds after the first copy that got no answer";
    // The fourth copy leaves at 15 s and goes unanswered for five seconds like the others, which
    // makes 20. The limit of 13 s counts from the notice at 8 s, so it runs out at 21, just past
    // the expected moment.
    Until([&] { return Get<IRestServiceManager>().ShowingRestartPopup(); }, "the time-out", 13);
    EXPECT_NEAR(now() - sentAt, 20, 0.3);
    // The spin's own error road hears of the same time-out: it must not put another popup in its place.
    Wait(1);
    UntilReady("Restart", 1);
    EXPECT_TRUE(Sees("PopupErrorConection"));
    const std::string shown = TextOf("PopupErrorConection");
    EXPECT_THAT(shown, HasSubstr("Connection lost"));
    EXPECT_THAT(shown, HasSubstr("We can't reach the casino right now. Check your connection and try again."));
    EXPECT_FALSE(Sees("PopUpGeneralError"));
    EXPECT_FALSE(Sees("Wifi"));
    EXPECT_EQ(State(), GameStates::Idle) << "the room has let go of the spin";

    const auto copies = Requests("SpinRequest");
    ASSERT_THAT(copies, SizeIs(4));
    // The copies leave at about 0, 5, 10 and 15 s with the same game-operation value: one spin
    // sent four times, not four spins.
    for (std::size_t copy = 0; copy < copies.size(); ++copy) {
        EXPECT_NEAR(copies[copy].seconds - copies[0].seconds, 5.0 * copy, 0.2) << copy;
        EXPECT_EQ(copies[copy].request.headers.Find("game-operation"),
                  copies[0].request.headers.Find("game-operation"));
    }
    Tap("Restart");
    Until([&] { return Get<IScenesManager>().GetCurrentScene() == SceneName::Splash; }, "the splash");
}

// The copy sent again is refused as the repeat of the first, which the server ran: the server is there, so no copy more
// goes and no notice says that the game is reconnecting; the room waits under its circle for the first's answer.
TEST_F(RoadJourney, ASpinAnsweredAfterItsCopyWasRefusedWaitsUnderTheCircleAndIsChargedOnce) {
    SlotFlow::SetUp();  // NOLINT(bugprone-parent-virtual-call): the suite's own set-up does nothing
    Enter();
    const Long before = ServerCredits();
    // Only the first copy is held back. The second leaves at about 5 s and is refused, while the
    // first's answer comes at 9.5 s.
    Control("fail SpinRequest times 1 delay 9.5");
    Order({"lose"});
    TapWhenReady(kPlay);
    Until([&] { return Requests("SpinRequest").size() == 2; }, "the copy sent again", 6);
    // Looks at about 6, 7, 8 and 9 s after the first sending. That spans the 8 s mark, where the
    // notice appears when no copy is answered, and stops before the answer at 9.5 s.
    for (int second = 0; second < 4; ++second) {
        Wait(1);
        EXPECT_FALSE(Sees("Wifi")) << second;
        EXPECT_TRUE(Sees("UiBlocker/Charging")) << second;
    }
    UntilState(GameStates::Idle, kLongWait);
    Wait(1);

    ASSERT_THAT(Requests("SpinRequest"), SizeIs(2));
    EXPECT_EQ(Requests("SpinRequest").at(1).error, "SLT-0003");
    // The spin was ordered to lose, so the stake is the whole difference; a second charge would
    // show as another stake missing.
    EXPECT_EQ(ServerCredits(), before - Stake());
    EXPECT_EQ(Amount(kCredits), ServerCredits());
    EXPECT_FALSE(Sees("PopupErrorConection"));
}

// Refused on every copy, each answered 8.5 s late: the notice that the game is reconnecting comes at 8 s and takes the
// circle's place; the first refusal takes it away, and the room's circle comes back at once, not after the delay of a
// new wait, until the copy still out is refused too and "Oops!" says so.
TEST_F(RoadJourney, ASpinRefusedAfterTheNoticeCameShowsItsCircleAgainAtOnce) {
    SlotFlow::SetUp();  // NOLINT(bugprone-parent-virtual-call): the suite's own set-up does nothing
    Enter();
    const Long before = ServerCredits();
    // Without "times" the fault meets both copies: sent at 0 and 5 s, they are refused at about
    // 8.5 and 13.5 s.
    Control("fail SpinRequest delay 8.5 code GAM-0001");
    TapWhenReady(kPlay);
    Until("Wifi", 9);
    Until([&] { return !Sees("Wifi"); }, "the refusal", 1.5);
    // Eight steps of 0.5 s run from about 8.5 to 12.5 s, inside the gap between the two refusals.
    // The 2 s allowed for "Oops!" then reach past 13.5 s.
    for (int step = 0; step < 8; ++step) {
        Wait(0.5);
        EXPECT_FALSE(Sees("Wifi")) << step;
        EXPECT_TRUE(Sees("UiBlocker/Charging")) << step;
    }
    Until("Oops!", 2);
    EXPECT_FALSE(Sees("UiBlocker/Charging"));
    // The refusal at 8.5 s comes before a third copy would leave at 10 s, so the count stays at
    // two.
    EXPECT_THAT(Requests("SpinRequest"), SizeIs(2));
    EXPECT_EQ(ServerCredits(), before);
}

TEST_F(RoadJourney, BackFromTheBackgroundTheSessionIsCheckedAndEachRefusalTakesItsRoad) {
    ReachLobby();
    SendToBackground(5);
    Wait(1);
    ASSERT_THAT(Requests("RefreshToken"), SizeIs(1));
    EXPECT_EQ(Requests("RefreshToken").at(0).request.method, HttpMethod::Get);
    EXPECT_EQ(Requests("RefreshToken").at(0).request.headers.Find("authorization"), Get<IUserModel>().BearerToken());
    EXPECT_FALSE(Sees("PopUpGeneralError"));

    // The roads differ by refusal: this code ends in the error popup, an expired session goes back
    // to the splash to sign in again, and MNT-0000 leads to the maintenance scene.
    Control("fail RefreshToken times 1 code ERR-0001");
    SendToBackground(5);
    UntilReady(std::string("PopUpGeneralError") + "/Ok");

    Quit();
    ReachLobby();
    Control("expire");
    SendToBackground(5);
    Until([&] { return Get<IScenesManager>().GetCurrentScene() == SceneName::Splash; }, "the splash");
    ReachLobby();
    // The log has not been cleared, so this counts the whole test: the first start, the start
    // after Quit, and the login after the session expired.
    EXPECT_THAT(Requests("login"), SizeIs(3));

    Control("fail RefreshToken times 1 code MNT-0000");
    SendToBackground(5);
    Until("PopUpMaintenanceGeneral");
    EXPECT_EQ(Get<IScenesManager>().GetCurrentScene(), SceneName::Maintenance);
}

TEST_F(RoadJourney, AGameArchiveThatIsDamagedOrClimbsOutOfItsFolderEndsInTheErrorPopup) {
    const std::string escaping = MakeZip({{"Vantorel/rules", "rules"}, {"../../escaped", "x"}});
    // Both qualities get the bad archive, so the test does not depend on which one the game picks
    // for this device.
    for (const char* quality : {"sd", "hd"}) {
        Server()
            .Routing()
            .Get(fmt::format("/resources/Games/{}/Vantorel.zip", quality),
                 [escaping](devserver::Call&) { return devserver::Response(200, escaping, "application/zip"); })
            .Public();
    }
    ReachLobby();
    TapWhenReady("Vantorel");
    HearDownloadReports();
    UntilReady(std::string("PopUpGeneralError") + "/Ok");
    EXPECT_THAT(downloadReports, ElementsAre(HasSubstr("Unzip Error HasError")));
    EXPECT_THAT(FilesOfThePlayer(), Not(Contains(HasSubstr("escaped"))));
    EXPECT_THAT(FilesOfThePlayer(), Not(Contains(EndsWith(".zip"))));
    // A failed unpacking must leave no version behind, nor the archive itself, as the checks above
    // and here demand together.
    EXPECT_FALSE(Preferences().Find("VantorelVERSION"));
}

TEST_F(RoadJourney, AGameArchiveWithABadCrcEndsInTheErrorPopupAndAGoodOneIsUnpacked) {
    ReachLobby();
    Control("fail /resources/Games/ badcrc");
    TapWhenReady("Vantorel");
    HearDownloadReports();
    UntilReady(std::string("PopUpGeneralError") + "/Ok");
    EXPECT_THAT(FilesOfThePlayer(), Not(Contains(EndsWith(".zip"))));
    EXPECT_FALSE(Preferences().Find("VantorelVERSION"));
    EXPECT_THAT(downloadReports, ElementsAre(HasSubstr("CRC is incorrect")));
    Quit();

    Control("heal");
    // The first fault is lifted before this one is set. The limited rate stretches the download,
    // so that more than three progress steps can be seen.
    Control("fail /resources/Games/ rate 300000");
    std::vector<managers::DownloadProgressPoco> progress;
    ReachLobby();
    Get<managers::UpdateDownloadProgressNotification>().Add(
        this, [&](const managers::DownloadProgressPoco& step) { progress.push_back(step); });
    TapWhenReady("Vantorel");
    Until("VantorelLoader", 60);

    ASSERT_GT(progress.size(), 3u);
    // Equal neighbours pass as sorted: the count may stand still between two steps but must not
    // fall. The last step must reach the full size.
    EXPECT_TRUE(std::ranges::is_sorted(progress, {}, &managers::DownloadProgressPoco::totalBytesDownloaded));
    EXPECT_EQ(progress.back().totalBytesDownloaded, progress.back().totalBytesToDownload);
    EXPECT_THAT(FilesOfThePlayer(), Not(Contains(EndsWith(".zip"))));
    EXPECT_THAT(FilesOfThePlayer(), Contains(HasSubstr("Vantorel")));
}

TEST_F(RoadJourney, ABannerIsCachedAndFetchedAgainOnlyWhenItsHashChanges) {
    ReachLobby();
    Wait(3);
    const std::size_t first = Requests("/resources/Promotions").size();
    EXPECT_GT(first, 0u);

    Quit();
    Server().ClearRequests();
    ReachLobby();
    Wait(3);
    EXPECT_THAT(Requests("/resources/Promotions"), IsEmpty());

    // The same list, with every picture's hash changed.
    const std::string token = Get<IUserModel>().BearerToken();
    // The list comes straight from the server, asked for with the player's own token, so that the
    // altered copy differs from the real one in the hashes alone.
    const Json list =
        Json::Parse(Server()
                        .Handle({.path = "/api/GetInformativePromosInfo", .headers = {{"authorization", token}}})
                        .response.body);
    std::string text = list.Dump();
    // The key with its quotes and colon is seven characters long, so the search from at + 7 finds
    // the quote that opens the value: "hash":"ab" becomes "hash":"newab". This relies on each hash
    // being a string. The inserted text holds no key, so the search moves on and ends.
    for (std::size_t at = text.find("\"hash\":"); at != std::string::npos; at = text.find("\"hash\":", at + 1)) {
        text.insert(text.find('"', at + 7) + 1, "new");
    }
    Control("fail GetInformativePromosInfo body " + text);
    Quit();
    Server().ClearRequests();
    ReachLobby();
    Wait(3);
    // Equal to the first start's count: the pictures are fetched again, and none more often than
    // before.
    EXPECT_EQ(Requests("/resources/Promotions").size(), first);
}

/// A login in the middle of play, after the player has left Facebook.
struct ReloginJourney : AccountJourney {
    // Matches the route's key, unlike RoadJourney's version. A key that is not in the log gives
    // the log's size, a position after every request.
    std::ptrdiff_t FirstOf(std::string_view key) {
        const auto all = Requests("*");
        return std::ranges::find(all, key, &devserver::LoggedRequest::route) - all.begin();
    }

    Long CreditsOnTheBar() {
        std::string digits = TextOf("GamificationBar/Credits");
        // Keeps the digits alone, so that "1,250" reads as 1250. A text without digits makes stoll
        // throw, which fails the test.
        std::erase_if(digits, [](char character) { return character < '0' || character > '9'; });
        return std::stoll(digits);
    }
};

TEST_F(ReloginJourney, LeavingFacebookSignsInAgainWithInputBlockedAndShowsTheNewAccount) {
    ConnectAsAna();
    EXPECT_EQ(CreditsOnTheBar(), kStartCredits + kReward);
    // Without this the wait below would end at once on the login of the first start. Input is then
    // checked while the new login is still under way.
    Server().ClearRequests();
    Tap("LeaveFacebook");
    Until([&] { return !Requests("login").empty(); }, "the login");
    EXPECT_TRUE(IsBlocked());
    UntilReady("PopupFacebookError/Connect");

    EXPECT_LT(FirstOf("LogOutFacebook"), FirstOf("login"));
    EXPECT_LT(FirstOf("login"), FirstOf("UserDetail"));
    EXPECT_LT(FirstOf("UserDetail"), FirstOf("lobby"));
    // No request may go out with this text where the session's token belongs, not even one sent
    // between the two sessions.
    for (const devserver::LoggedRequest& logged : Requests("*")) {
        EXPECT_NE(logged.request.headers.Find("authorization"), "IsRefreshingToken") << logged.request.path;
    }
    // The reward stayed with the account that was left. The model and the bar are checked apart,
    // since the bar could still show the old sum.
    EXPECT_EQ(User().Credits(), kStartCredits);
    EXPECT_EQ(CreditsOnTheBar(), kStartCredits);
}

TEST_F(ReloginJourney, ARefusedLoginAfterLeavingFacebookEndsInTheErrorPopup) {
    ConnectAsAna();
    const std::string token = User().BearerToken();
    // Set without "times", so a repeated login would be refused as well.
    Control("fail login code USR-0001");
    Tap("LeaveFacebook");
    UntilReady(std::string(kGeneralError) + "/Ok");
    // Input has to be free again for the popup to be answered, and a refused login must leave the
    // earlier token in place.
    EXPECT_FALSE(IsBlocked());
    EXPECT_EQ(User().BearerToken(), token);
}

}  // namespace
}  // namespace plexo::test

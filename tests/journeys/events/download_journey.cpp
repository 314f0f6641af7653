// A game that the player enters from its event's popup before its packages are installed.
#include "managers/assetbundles/asset_bundle_model.h"
#include "managers/assetbundles/download_game_model.h"
#include "server/files/download_remote_file_interactor.h"
#include "server/rest/rest_configuration.h"
#include "tests/journeys/events/event_journey.h"
#include "tools/play/driver/screen_reader.h"

namespace plexo::test {
namespace {

struct CancelCase {
    const char* name;
    /// Set on the server before the player bets.
    const char* fault;
    /// Game time from the window's opening to the cancel.
    double cancelAfter;
    bool newcomer = false;
};

class CancelledEventDownload : public EventJourney, public testing::WithParamInterface<CancelCase> {};

TEST_P(CancelledEventDownload, LeavesTheLobbyUsableWithNoPopup) {
    Options().seasoned = !GetParam().newcomer;
    Control("event start Drift Vantorel_Base");
    Control("fail /resources/Games rate 20000");
    if (*GetParam().fault) Control(GetParam().fault);
    const auto& reports = RecordReports();
    if (GetParam().newcomer) {
        ReachLobby();
        TapWhenReady("AcceptPolicy");
        TapWhenReady("Skip");
        Wait(1);
    }
    OpenPopup("Vantorel");
    // A newcomer is shown first how the popup works.
    if (GetParam().newcomer) TapWhenReady("SeePrizes");
    TapWhenReady("LowBet");
    Until("GameDownloadWindow");
    if (GetParam().cancelAfter > 0) Wait(GetParam().cancelAfter);
    TapWhenReady("CancelDownload");
    ExpectAQuietArrival(SceneName::SlotsWorld, reports);
    EXPECT_FALSE(Sees("PopUpGeneralError"));
    EXPECT_FALSE(Get<IDownloadGameModel>().IsDownloadingGame());
    EXPECT_TRUE(CanTap("Vantorel"));
}

INSTANTIATE_TEST_SUITE_P(Orders, CancelledEventDownload,
                         testing::Values(CancelCase{"AtOnce", "", 0}, CancelCase{"Later", "", 2},
                                         CancelCase{"LoginAnsweredAfter", "fail EventsLogin delay 3", 0},
                                         CancelCase{"LoginAnsweredLongAfter", "fail EventsLogin delay 3", 1},
                                         CancelCase{"PictureSlow", "fail /resources/LoaderImages delay 2", 0},
                                         CancelCase{"LoginSilent", "fail EventsLogin silence", 1},
                                         CancelCase{"NewcomerAtOnce", "", 0, true},
                                         CancelCase{"NewcomerLater", "", 2, true},
                                         CancelCase{"NewcomerLong", "", 20, true}),
                         [](const auto& info) { return std::string(info.param.name); });

// The cancel is pressed in each frame around the one in which the game's package has come.
using EventDownload = EventJourney;

TEST_F(EventDownload, ADownloadCancelledAsItsPackageComesLeavesTheLobbyUsable) {
    Control("event start Drift Vantorel_Base");
    const auto& reports = RecordReports();
    Control("fail /resources/Games delay 1");
    bool came = false;
    for (int frame = 40; frame <= 80; frame += 2) {
        SCOPED_TRACE(frame);
        OpenPopup("Vantorel");
        TapWhenReady("LowBet");
        UntilReady("CancelDownload");
        Step(frame);
        // Too late: the game has come and loads.
        came = !CanTap("CancelDownload");
        if (came) break;
        Tap("CancelDownload");
        // The last bytes came while the cancel was held: it no longer counts, and the game loads.
        Until([&] { return !Sees("GameDownloadWindow"); }, "the window's end");
        came = Get<IScenesManager>().GetTargetScene() == SceneName::Vantorel;
        if (came) break;
        ExpectAQuietArrival(SceneName::SlotsWorld, reports);
        ASSERT_FALSE(Sees("PopUpGeneralError"));
        ASSERT_FALSE(Get<app::ISystemPopupModel>().SystemPopupOpen());
    }
    EXPECT_TRUE(came) << "The cancels were all pressed before the package came";
}

// A download that the player ends, or leaves, while a package is being unzipped. A small read buffer spreads each
// package's unzipping over many frames, one buffer a frame, and the end comes in each of them: the cancel while the
// loader's package unzips (once every byte has come the cancel is no longer offered), the servers closing and a
// restart while either package unzips. Each ends quietly, and the game is downloaded whole the next time.
class UnzippingDownload : public EventJourney {
protected:
    static constexpr int kBufferBytes = 64 << 10;

    UnzippingDownload() { Control("event start Drift Vantorel_Base"); }

    /// Opens the game's download, with neither of its packages installed, and steps to `frames` frames after the
    /// unzipping of the package `package` began. False when that unzipping had ended by then. A control named by
    /// `held` is pressed before the unzipping begins and held, so that its press can end in any frame of it.
    bool ReachTheUnzipping(const std::string& package, int frames, std::string_view held = {}) {
        OpenPopup("Vantorel");
        for (const char* installed : {"VantorelLoaderVERSION", "VantorelVERSION"})
            Get<IPreferences>().DeleteKey(installed);
        Get<server::RestConfiguration>().unzipBufferSize = kBufferBytes;
        const Object listener;
        bool unzipping = false;
        Get<server::DownloadRemoteFileInteractor>().OnProgress.Add(
            &listener, [&](const server::RemoteFileResponseVo& progress) {
                const auto& downloads = Get<managers::IAssetBundleModel>();
                unzipping |=
                    progress.allDataDownloaded && downloads.CurrentAssetBundleToDownload().assetBundleName == package;
            });
        TapWhenReady("LowBet");
        if (!held.empty()) {
            // Once it has come to rest: a button that is still flying in would slip from under the finger.
            UntilReady(held);
            std::optional<Vec2> point;
            for (std::optional<Vec2> last; !last || (*point - *last).Length() >= 2;) {
                Step(3);
                last = std::exchange(point, play::ScreenReader(GetGame().GetEngine()).Reach(held).point);
                if (!point) throw std::runtime_error(std::string(held) + " went away before it was pressed");
            }
            EXPECT_FALSE(unzipping) << "The unzipping began before " << held << " could be pressed";
            _pressed = *point;
            Pointer().PointerDown(*_pressed, 0);
        }
        Until([&] { return unzipping; }, "the unzipping of " + package);
        Step(frames);
        return Sees("GameDownloadWindow") && Get<IScenesManager>().GetTargetScene() != SceneName::Vantorel &&
               !Get<IPreferences>().HasKey(package + "VERSION");
    }

    /// Ends the press that began before the unzipping: it counts, or with `counts` false it is let go of.
    void Release(bool counts = true) {
        if (counts) return Pointer().PointerUp(*std::exchange(_pressed, {}), 0);
        Pointer().CancelPointers();
        _pressed.reset();
    }

    void TearDown() override {
        if (_pressed) Pointer().CancelPointers();
        EventJourney::TearDown();
    }

    Input& Pointer() { return GetGame().GetEngine().Get<Input>(); }

    static constexpr char kLoader[] = "VantorelLoader";
    static constexpr char kGame[] = "Vantorel";

    /// At least how many frames each package takes to unzip, and at most.
    static constexpr int kLeastLoaderFrames = 6;
    static constexpr int kLeastGameFrames = 20;
    static constexpr int kMostFrames = 200;

    void ExpectNoError(const std::vector<ReportErrorVO>& reports) {
        EXPECT_FALSE(Sees("PopUpGeneralError")) << Tree();
        for (const ReportErrorVO& report : reports) ADD_FAILURE() << "Reported: " << report.message;
    }

    /// Where the press that began before the unzipping is held.
    std::optional<Vec2> _pressed;

    /// The game is downloaded whole and played, from the packages that the ends left behind.
    void ExpectTheNextDownloadToPlay() {
        Quit();
        Control("heal");
        OpenPopup("Vantorel");
        TapWhenReady("LowBet");
        UntilIn(SceneName::Vantorel);
        TapWhenReady("PlayButton");
        UntilReady("PlayButton");
    }
};

TEST_F(UnzippingDownload, ACancelInEachFrameOfTheLoadersUnzippingLeavesTheLobbyUsable) {
    const auto& reports = RecordReports();
    // So that the cancel can be pressed before the loader's package has come.
    Control("fail /resources/Games delay 1");
    int frame = 0;
    for (; ReachTheUnzipping(kLoader, frame, "CancelDownload"); ++frame) {
        SCOPED_TRACE(frame);
        Release();
        ExpectAQuietArrival(SceneName::SlotsWorld, reports);
        ASSERT_FALSE(Sees("PopUpGeneralError"));
        ASSERT_FALSE(Get<IDownloadGameModel>().IsDownloadingGame());
    }
    Release(false);
    EXPECT_GE(frame, kLeastLoaderFrames) << "The loader's unzipping was over in so few frames";
    ExpectTheNextDownloadToPlay();
}

TEST_F(UnzippingDownload, TheServersClosingInEachFrameOfEitherUnzippingShowOnlyTheirPopup) {
    for (const auto& [package, least] : {std::pair{kLoader, kLeastLoaderFrames}, std::pair{kGame, kLeastGameFrames}}) {
        int frame = 0;
        for (const int every = std::string_view(package) == kLoader ? 1 : 3; frame <= kMostFrames; frame += every) {
            SCOPED_TRACE(fmt::format("package {}, frame {}", package, frame));
            const auto& reports = RecordReports();
            if (!ReachTheUnzipping(package, frame)) {
                Quit();
                break;
            }
            Control("push maintenance");
            UntilReady("SupportButton");
            Wait(2);
            ExpectNoError(reports);
            ASSERT_FALSE(HasFailure());
            Quit();
        }
        EXPECT_GE(frame, least) << package << "'s unzipping was over in so few frames";
        EXPECT_LE(frame, kMostFrames) << package << "'s unzipping never ended";
    }
    ExpectTheNextDownloadToPlay();
}

TEST_F(UnzippingDownload, ARestartDuringEitherUnzippingDownloadsTheGameAgainWhole) {
    for (const auto& [package, frame] :
         {std::pair{kLoader, 0}, std::pair{kLoader, 8}, std::pair{kGame, 1}, std::pair{kGame, 25}}) {
        SCOPED_TRACE(fmt::format("package {}, frame {}", package, frame));
        ASSERT_TRUE(ReachTheUnzipping(package, frame));
        Quit();
        const auto& reports = RecordReports();
        ReachLobby();
        Wait(2);
        ExpectNoError(reports);
        EXPECT_FALSE(Get<app::ISystemPopupModel>().SystemPopupOpen());
    }
    ExpectTheNextDownloadToPlay();
}

}  // namespace
}  // namespace plexo::test

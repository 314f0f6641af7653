// A game that the player enters from its event's popup before its packages are installed.
#include "managers/assetbundles/download_game_model.h"
#include "tests/journeys/events/event_journey.h"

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

}  // namespace
}  // namespace plexo::test

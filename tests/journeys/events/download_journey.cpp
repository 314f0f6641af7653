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
};

class CancelledEventDownload : public EventJourney, public testing::WithParamInterface<CancelCase> {};

TEST_P(CancelledEventDownload, LeavesTheLobbyUsableWithNoPopup) {
    Control("event start Drift Vantorel_Base");
    Control("fail /resources/Games rate 20000");
    if (*GetParam().fault) Control(GetParam().fault);
    const auto& reports = RecordReports();
    OpenPopup("Vantorel");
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
                                         CancelCase{"LoginSilent", "fail EventsLogin silence", 1}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace plexo::test

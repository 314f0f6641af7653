// A world that the player leaves while one of its requests is pending: the other world opens with no popup over it
// and nothing reported, whatever window the request was for.
#include "tests/journeys/journey.h"

namespace plexo::test {
namespace {

using LeavingJourney = Journey;

TEST_F(LeavingJourney, ChangingWorldWhileARequestIsPendingOpensTheOtherQuietly) {
    struct Case {
        const char* route;
        /// Sends the request and, for a window, closes it again before its answer.
        std::function<void()> send;
    };
    const Case cases[] = {
        {"GetInformativePromosInfo", [&] { Control("push refresh-informative-promos"); }},
        {"ShowGifts",
         [&] {
             TapWhenReady("GiftsButton");
             TapWhenReady("Close");
         }},
        {"Bono4HInitialization",
         [&] {
             TapWhenReady("DiscoBall");
             TapWhenReady("Bono4h/Close");
         }},
        {"PowerUpInventory",
         [&] {
             TapWhenReady("InventoryButton");
             TapWhenReady("Inventory/Close");
         }},
    };
    ReachLobby();
    const auto& reports = RecordReports();
    SceneName world = SceneName::SlotsWorld;
    for (const auto& [route, send] : cases) {
        SCOPED_TRACE(route);
        Control(fmt::format("fail {} times 1 silence", route));
        const std::size_t sent = Requests(route).size();
        send();
        Until([&] { return Requests(route).size() > sent; }, "the request");
        world = world == SceneName::SlotsWorld ? SceneName::VideoBingoWorld : SceneName::SlotsWorld;
        TapWhenReady("GoTo" + EnumName(world));
        ExpectAQuietArrival(world, reports);
        Control("heal");
    }
}

// The servers close while a window is loading: the maintenance popup stands alone, and the window that was left reports
// nothing.
TEST_F(LeavingJourney, MaintenanceWhileAWindowLoadsReportsNothing) {
    struct Case {
        const char* route;
        const char* opener;
    };
    for (const auto& [route, opener] :
         {Case{"AllAvailableProductsRequest", "GamificationBar/Credits"}, Case{"UserView", "Profile/Photo"}}) {
        SCOPED_TRACE(route);
        ReachLobby();
        const auto& reports = RecordReports();
        Control(fmt::format("fail {} times 1 silence", route));
        const std::size_t sent = Requests(route).size();
        TapWhenReady(opener);
        Until([&] { return Requests(route).size() > sent; }, "the request");
        Control("push maintenance");
        UntilReady("SupportButton");
        Wait(2);
        EXPECT_FALSE(Sees("PopUpGeneralError"));
        for (const ReportErrorVO& report : reports) ADD_FAILURE() << "Reported: " << report.message;
        Quit();
        Control("heal");
    }
}

}  // namespace
}  // namespace plexo::test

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

}  // namespace
}  // namespace plexo::test

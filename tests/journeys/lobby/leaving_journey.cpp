// A world that the player leaves while one of its requests is pending: the other world opens with no popup over it
// and nothing reported, whatever window the request was for.
#include "lobby/worlds/world_signals.h"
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

/// Where a world was loading its first list of rooms.
enum class Loading { AtStart, AfterASlotsRoom, AfterABingoRoom, FromABingoRoomToSlots };
/// What came while that list was on its way.
enum class Meanwhile { NewLoginRestart, Maintenance, SecondRequest };

struct HeldList {
    const char* name;
    Loading where;
    Meanwhile what;
};

class AWorldsFirstList : public Journey, public testing::WithParamInterface<HeldList> {
protected:
    /// Until the list has been asked for and is held; returns its world.
    SceneName HoldTheList() {
        const auto& [name, where, what] = GetParam();
        if (where != Loading::AtStart)
            EnterTitle(where == Loading::AfterASlotsRoom ? SceneName::Vantorel : SceneName::Zolvani);
        Control("fail lobbyWorld times 1 silence");
        if (what == Meanwhile::Maintenance) {
            // The servers close, and a request that the world sends alongside its list hears of it first.
            const bool bingo = where == Loading::AfterABingoRoom;
            Control(fmt::format("fail {} times 1 delay 1 code MNT-0000", bingo ? "UserDetail" : "GiftsAmount"));
        }
        if (where == Loading::AtStart) {
            Until([&] { return !Requests("lobbyWorld").empty(); }, "the list");
            return SceneName::SlotsWorld;
        }
        const std::size_t lists = Requests("lobbyWorld").size();
        TapWhenReady(where == Loading::FromABingoRoomToSlots ? "SlotsButton" : "GamificationBar/Back");
        Until([&] { return Requests("lobbyWorld").size() > lists; }, "the list");
        return where == Loading::AfterABingoRoom ? SceneName::VideoBingoWorld : SceneName::SlotsWorld;
    }
};

// The world is left for a restart or for the maintenance scene while its first list is on its way (its loader covers
// the screen, so no login or other change of scene can start then): that list ends quietly, and whatever left takes
// over. A second request for it, which leaves nothing, still ends on the error popup that leads to a usable lobby.
TEST_P(AWorldsFirstList, AbortedByWhatLeavesEndsQuietly) {
    const Meanwhile what = GetParam().what;
    const SceneName world = HoldTheList();
    EXPECT_TRUE(Get<IUiBlockerModel>().IsEnabled()) << "the loader holds the input";
    const auto& reports = RecordReports();
    const auto expectNoListReported = [&] {
        for (const ReportErrorVO& report : reports) {
            EXPECT_NE(report.exceptionType, ReportErrorExceptionTypes::kGameChooserError) << report.message;
        }
    };
    switch (what) {
        case Meanwhile::NewLoginRestart:
            Control("push new-login {}");
            TapWhenReady("PopupNewLogin/Ok");
            Step(3);
            ExpectAQuietArrival(SceneName::SlotsWorld, reports);
            EXPECT_FALSE(Sees("PopUpGeneralError"));
            break;
        case Meanwhile::Maintenance:
            UntilReady("SupportButton");
            Wait(6);
            EXPECT_TRUE(Sees("PopUpMaintenanceGeneral"));
            EXPECT_FALSE(Sees("PopUpGeneralError"));
            // The closing itself is reported; the list is not.
            expectNoListReported();
            break;
        case Meanwhile::SecondRequest:
            Get<lobby::InitializeWorldAction>().Fire(lobby::WorldOf(world));
            TapWhenReady("PopUpGeneralError/Ok");
            ReachLobby();
            break;
    }
}

INSTANTIATE_TEST_SUITE_P(
    Roads, AWorldsFirstList,
    testing::Values(HeldList{"StartRestart", Loading::AtStart, Meanwhile::NewLoginRestart},
                    HeldList{"StartMaintenance", Loading::AtStart, Meanwhile::Maintenance},
                    HeldList{"StartSecondRequest", Loading::AtStart, Meanwhile::SecondRequest},
                    HeldList{"SlotsRestart", Loading::AfterASlotsRoom, Meanwhile::NewLoginRestart},
                    HeldList{"SlotsMaintenance", Loading::AfterASlotsRoom, Meanwhile::Maintenance},
                    HeldList{"BingoRestart", Loading::AfterABingoRoom, Meanwhile::NewLoginRestart},
                    HeldList{"BingoMaintenance", Loading::AfterABingoRoom, Meanwhile::Maintenance},
                    HeldList{"BingoSecondRequest", Loading::AfterABingoRoom, Meanwhile::SecondRequest},
                    HeldList{"BingoToSlotsRestart", Loading::FromABingoRoomToSlots, Meanwhile::NewLoginRestart},
                    HeldList{"BingoToSlotsMaintenance", Loading::FromABingoRoomToSlots, Meanwhile::Maintenance}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace plexo::test

/*
 * Follows a title from the tap in the lobby to its loader scene, whether it is packed, locked
 * behind a price in tickets or has to be downloaded, and checks what remains when the purchase or
 * the download fails. Launching reaches the lobby before each test, so faults set in a test touch
 * just what comes after; the LaunchRecords tests go there themselves, because their configurations
 * must be in place before the launch. A slowed transfer keeps the download window open long enough
 * to act on it. Quit followed by ReachLobby begins a second run, which shows what was kept.
 */
#include "app/popups/dynamic_objects_configuration.h"
#include "app/popups/popup_signals.h"
#include "engine/graphics/canvas.h"
#include "engine/graphics/image.h"
#include "events/presentation/event_info_model.h"
#include "events/presentation/events_model.h"
#include "lobby/launch/launch_signals.h"
#include "managers/assetbundles/download_game_model.h"
#include "managers/assetbundles/game_download_signals.h"
#include "managers/scenes/scene_signals.h"
#include "platform/zip/zip_archive.h"
#include "tests/journeys/lobby/lobby_journey.h"

namespace plexo::test {
namespace {

class Launching : public LobbyJourney {
protected:
    void SetUp() override { ReachLobby(); }

    // Returns as soon as the purchase is confirmed, without waiting for the server's answer; the
    // caller waits for the outcome it expects.
    void Buy(std::string_view title) {
        TapWhenReady(title);
        TapWhenReady("Unlock");
    }

    /// Its loader scene is up, and has let the room load.
    void UntilLoading(SceneName title) {
        Until(EnumName(title) + "Loader");
        // A visible "Ok" also ends the wait, so a popup that comes up first does not hold the
        // test. The target scene is checked afterwards in either case.
        Until([&] { return Get<IScenesManager>().GetCurrentScene() == title || Sees("Ok"); }, "the room's turn");
        EXPECT_EQ(Get<IScenesManager>().GetTargetScene(), title);
    }

    // Counts requests, finished or not. Matching the end of the path keeps a title apart from its
    // loader: "Vantorel.zip" does not match a path that ends in "VantorelLoader.zip".
    std::size_t Downloads(const std::string& name) {
        return std::ranges::count_if(Requests("/resources/Games"),
                                     [&](const auto& logged) { return logged.request.path.ends_with(name + ".zip"); });
    }

    Long Tickets() { return Get<IUserModel>().Tickets(); }
};

TEST_F(Launching, APackedTitleLoadsWithoutADownload) {
    // Set beforehand so that the last check means something: a launch from the lobby has to clear
    // the mark of an event.
    Get<events::IEventsModel>().SetActiveEvent(true);
    Tap("Quelmora");
    UntilLoading(SceneName::Quelmora);
    EXPECT_THAT(Requests("/resources/Games"), testing::IsEmpty());
    EXPECT_FALSE(Get<events::IEventsModel>().ActiveEvent());
}

TEST_F(Launching, AGameIsBoughtOnceAndStaysOpen) {
    Tap("Brastelle");
    TapWhenReady("NotNow");
    EXPECT_THAT(Requests("UnlockGame"), testing::IsEmpty());

    // The answer is so late that a copy of the request goes out.
    Control("fail UnlockGame times 1 delay 8");
    // The server receives the purchase twice but may charge it once: the player starts with 100
    // tickets, and 40 must be left.
    Buy("Brastelle");
    EXPECT_TRUE(IsBlocked());
    UntilReady("Brastelle");
    // An ASSERT, since the next line indexes the list.
    ASSERT_EQ(Requests("UnlockGame").size(), 2);
    EXPECT_EQ(Requests("UnlockGame")[0].request.path, "/api/UnlockGame/slot/Brastelle_Base");
    EXPECT_EQ(Tickets(), 40);
    UntilGone("Brastelle/Price", 2);

    // The second run has to get the balance and the open game from the server. The tap now leads
    // straight to the loader, with no unlock popup between.
    Quit();
    ReachLobby();
    EXPECT_EQ(Tickets(), 40);
    Tap("Brastelle");
    UntilLoading(SceneName::Brastelle);
}

// The price of 250 exceeds the 100 tickets. The balance stays whole, and the label still shows the
// price, so the game has remained locked.
TEST_F(Launching, TooFewTicketsLeaveTheGameLocked) {
    Buy("Solmarra");
    UntilReady("PopUpNoCredits/Decline");
    EXPECT_EQ(Tickets(), 100);
    EXPECT_EQ(TextOf("Solmarra"), "250");
}

TEST_F(Launching, AnUnlockWithoutABalanceKeepsTheTicketsAndAnUnknownRoomOpensNothing) {
    Get<lobby::OpenUnlockGamePopupAction>().Fire({"Nowhere"});
    Step();
    EXPECT_FALSE(Sees("UnlockItemPopup"));

    // The answer succeeds but carries no balance. The game opens, and the tickets must stay at 100
    // instead of being overwritten by a missing value.
    Control("fail UnlockGame body {}");
    Buy("Brastelle");
    UntilGone("Brastelle/Price", 3);
    EXPECT_EQ(Tickets(), 100);
}

TEST_F(Launching, AnEventUnlocksItsRoomOnTheWayIn) {
    const lobby::LoadGamePoco launch{SceneName::Brastelle,
                                     SceneName::BrastelleLoader,
                                     {.minBet = 500, .activeEvent = true, .gameName = SceneName::Brastelle}};
    // Fired directly, as the way in from an event has no purchase popup. The unlock request goes
    // out first, then the loader opens with the event still active and its minimum bet of 500 as
    // the initial bet.
    Get<lobby::UnlockGameBeforeLaunchAction>().Fire(launch);
    Until("BrastelleLoader");
    EXPECT_EQ(Requests("UnlockGame").at(0).request.path, "/api/UnlockGame/slot/Brastelle_Base");
    EXPECT_TRUE(Get<events::IEventsModel>().ActiveEvent());
    EXPECT_EQ(Get<events::IEventInfoModel>().InitialBet(), 500);
}

TEST_F(Launching, ADownloadIsCancelledThenFinishedAndNeverRepeated) {
    // At this rate the loader's package is still on its way when the window is cancelled, so the
    // room's own package has not been requested yet.
    Control("fail /resources/Games rate 20000");
    Tap("Vantorel");
    Until("GameDownloadWindow");
    Wait(2);
    EXPECT_THAT(Requests("/resources/LoaderImages").at(0).request.path,
                testing::MatchesRegex(".*/Slots/[SH]D/VantorelLoader.jpg"));
    EXPECT_NE(TextOf("Tip"), "");
    EXPECT_TRUE(Get<IDownloadGameModel>().IsDownloadingGame());

    Tap("CancelDownload");
    UntilReady("Vantorel");
    EXPECT_FALSE(Get<IDownloadGameModel>().IsDownloadingGame());

    Tap("Vantorel");
    Until("GameDownloadWindow");
    Wait(1);
    // An abort from outside has to lead back to a usable lobby just as the cancel button does.
    Get<AbortGameDownloadByMaintenanceNotification>().Fire();
    UntilReady("Vantorel");

    Control("heal");
    Tap("Vantorel");
    Until("VantorelLoader");
    // The window is still up over the loader scene and leaves when loading is reported as
    // complete, which is done by hand here.
    Get<LoadingPercentageUpdatedNotification>().Fire(1);
    UntilGone("GameDownloadWindow", 1);

    Quit();
    ReachLobby();
    Tap("Vantorel");
    UntilLoading(SceneName::Vantorel);
    // The loader's package was requested by the cancelled, the aborted and the finished attempt;
    // the room's by the last one alone. The run after Quit adds to neither, so the installed title
    // was reused.
    EXPECT_EQ(Downloads("VantorelLoader"), 3);
    EXPECT_EQ(Downloads("Vantorel"), 1);
}

TEST_F(Launching, AWindowWithNothingLeftToFetchLoadsAtOnceAndAnEmptyDownloadCountsAsDone) {
    // The kind's common packages can arrive while the loader picture is on its way.
    const LoadScenesData change{SceneName::SlotsWorld, SceneName::QuelmoraLoader, SceneName::Quelmora,
                                LanguageType::en_US};
    // Quelmora is packed, so a window opened for it by hand has nothing to fetch and must go on to
    // the room by itself instead of waiting for progress.
    Get<OpenWindowAction>().Fire({"GameDownloadWindow", ModuleType::CommonApplication, DynamicObjectType::Window,
                                  DynamicObjectsConfiguration::kGameDownloadWindow,
                                  DownloadGameWindowPoco{{}, true, true, ModuleType::SlotsGame, change}});
    UntilLoading(SceneName::Quelmora);

    Quit();
    ReachLobby();
    Control("fail /resources/Games rate 20000");
    Tap("Vantorel");
    UntilReady("CancelDownload");
    // Zero of zero bytes has no ratio, so it has to count as finished: the bar is full and
    // cancelling is no longer offered.
    Get<UpdateDownloadProgressNotification>().Fire({0, 0});
    EXPECT_EQ(Find("Fill").GetComponent<Image>()->FillAmount(), 1);
    EXPECT_FALSE(CanTap("CancelDownload"));
}

TEST_F(Launching, ARefusedArchiveEndsInTheErrorPopupAndTheNextTapInstallsTheTitle) {
    // The first archive unpacks to 64 MiB of zeros, the second holds folders but no file, and the
    // third is 8 MiB of plain text that is no archive at all.
    const std::pair<const char*, std::string> refused[] = {
        {"a bomb", MakeZip({{.name = "VantorelLoader/scenes", .zeros = std::uint64_t{64} << 20}})},
        {"a hollow archive", MakeZip({{"VantorelLoader/", ""}, {"VantorelLoader/scenes/", ""}})},
        {"an answer longer than the stated size", std::string(8 << 20, 'x')},
    };
    for (const auto& [name, archive] : refused) {
        SCOPED_TRACE(name);
        // Each fault serves one request, so every round meets its own archive and the tap after
        // the loop gets the real one.
        Server().AddFault({.target = "/resources/Games/",
                           .times = 1,
                           .answer = devserver::Response(200, archive, "application/zip")});
        TapWhenReady("Vantorel");
        UntilGeneralError();
        Tap("PopUpGeneralError/Ok");
        UntilGone("PopUpGeneralError");
        // Besides the popup, whatever the download put up must be gone as well, or the next tap
        // could not reach the title.
        EXPECT_FALSE(IsBlocked() || Sees("GameDownloadWindow") || Sees("FullScreenCharging"));
    }
    TapWhenReady("Vantorel");
    UntilLoading(SceneName::Vantorel);
}

TEST_F(Launching, AMissingLoaderPictureEndsInTheErrorPopup) {
    // With no "times" given the fault stays in force, so asking for the picture again would not
    // help.
    Control("fail /resources/LoaderImages status 404");
    Tap("Vantorel");
    UntilGeneralError();
    EXPECT_FALSE(IsBlocked() || Sees("GameDownloadWindow") || Sees("FullScreenCharging"));
}

using LaunchRecords = LobbyJourney;

// The download window is the one that the record of the game's kind of world names, on its layer.
TEST_F(LaunchRecords, TheDownloadWindowIsDrawnOnTheLayerOfItsWorldsRecord) {
    // Vantorel is a slots game, so by default its window follows this record. The layer is changed
    // here to make the record's influence visible.
    Options().configurations["SlotsWorldConfiguration"] = Json::Parse(R"({"sortingLayer": "Tutorial"})");
    Control("fail /resources/Games rate 20000");
    ReachLobby();
    Tap("Vantorel");
    Until("GameDownloadWindow");
    EXPECT_EQ(Find("GameDownloadWindow").GetComponent<Canvas>()->GetSortingLayer(), SortingLayer::Tutorial);
    Tap("CancelDownload");
    UntilReady("Vantorel");
}

// Which world's record that is, the loaders' record says for each kind of game.
TEST_F(LaunchRecords, TheLoadersRecordNamesTheWorldWhoseWindowAKindOfGameDownloadsBehind) {
    // Slots games are pointed at the bingo world's record, and that record alone gets the Tutorial
    // layer. Seeing this layer on a slots title's window therefore proves that the redirection was
    // followed.
    Options().configurations["GameLoadersConfiguration"] =
        Json::Parse(R"({"slotsGameConfiguration": "VideoBingoWorldConfiguration"})");
    Options().configurations["VideoBingoWorldConfiguration"] = Json::Parse(R"({"sortingLayer": "Tutorial"})");
    Control("fail /resources/Games rate 20000");
    ReachLobby();
    Tap("Vantorel");
    Until("GameDownloadWindow");
    EXPECT_EQ(Find("GameDownloadWindow").GetComponent<Canvas>()->GetSortingLayer(), SortingLayer::Tutorial);
    Tap("CancelDownload");
    UntilReady("Vantorel");
}

}  // namespace
}  // namespace plexo::test

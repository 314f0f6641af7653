/*
 * Plays the game through its screens and then checks what the managers beneath them did: which
 * package variant is open, how often a download was asked for, which list rows are alive, which
 * shop shines glint and how long the player has been idle. The tests script the server with
 * Control, move about with Tap and the Until waits, and then read the outcome through Get or from
 * the node tree. Conditions such as a failing download or a small memory have to be in place
 * before the step that meets them. Every test makes its own way to the screen it needs.
 */
#include "app/popups/popup_configuration.h"
#include "app/system_actions.h"
#include "engine/animation/animator.h"
#include "engine/animation/tweens.h"
#include "engine/graphics/image.h"
#include "engine/packages/packages.h"
#include "engine/scene/scenes.h"
#include "engine/text/text.h"
#include "engine/ui/toggle.h"
#include "managers/assetbundles/quality_helper.h"
#include "managers/input/last_touch_clock.h"
#include "managers/scenes/scene_signals.h"
#include "managers/scroll/dynamic_scroll_manager.h"
#include "platform/files/files.h"
#include "tests/journeys/shop/shop_journey.h"

namespace plexo::test {
namespace {

namespace fs = std::filesystem;
using testing::ElementsAre;
using testing::Not;

using PackagesJourney = Journey;

TEST_F(PackagesJourney, AModulePackageThatCannotBeOpenedStopsStartUpInThePackagelessPopup) {
    // The download folder comes first, so these stand for the packed copies.
    for (const char* variant : {"sd", "hd"}) {
        // Both variants are spoiled because the device's memory decides which one is opened; with
        // only one of them broken, start-up could pick the other and go on.
        const fs::path file = DataFolder() / "AssetBundles/Modules/LevelUp" / fmt::format("assets.{}", variant);
        fs::create_directories(file.parent_path());
        ReplaceFile(file, "not a package");
    }
    Until("GeneralErrorNoAssetBundles");
    // The extra second shows that the popup is where start-up rests, not something that flashes by
    // on the way to the lobby.
    Wait(1);
    EXPECT_TRUE(Sees("GeneralErrorNoAssetBundles"));
    EXPECT_NE(Get<IScenesManager>().GetCurrentScene(), SceneName::SlotsWorld);
    EXPECT_TRUE(Requests("lobby").empty());
}

TEST_F(PackagesJourney, StartUpFillsTheBarAndAWeakDeviceGetsTheStandardPackages) {
    for (const int memory : {512, 4096}) {
        // Set before the start, since the choice of quality follows from it: 512 has to give the
        // sd packages and 4096 the hd ones.
        DeviceSettings().memoryMegabytes = memory;
        std::vector<float> shown;
        // Added before ReachLobby so that the list holds the percentages from the start of
        // loading. It captures shown by reference, which is why the game is quit before the round
        // ends and the vector goes.
        Get<LoadingPercentageUpdatedNotification>().Add(this, [&](float percentage) { shown.push_back(percentage); });
        ReachLobby();
        ASSERT_FALSE(shown.empty());
        EXPECT_TRUE(std::ranges::is_sorted(shown)) << "the bar never goes back";
        EXPECT_EQ(shown.back(), 100);

        const bool isHd = memory > 1024;
        EXPECT_EQ(Get<managers::QualityHelper>().IsHdDevice(), isHd);
        auto& packages = Get<Packages>();
        for (const char* name : {"Modules/CommonApplication/assets", "Scenes/SlotsWorld/assets"}) {
            EXPECT_TRUE(packages.FindOpen(fmt::format("{}.{}", name, isHd ? "hd" : "sd"))) << name;
            // The other variant has to stay closed; a game that opened both would pass the check
            // above.
            EXPECT_FALSE(packages.FindOpen(fmt::format("{}.{}", name, isHd ? "sd" : "hd"))) << name;
        }
        Quit();
    }
}

TEST_F(PackagesJourney, AStalledSecondZipShowsTheIconThenTheRetryWhichFetchesOnlyIt) {
    ReachLobby();
    const std::string quality = Get<managers::QualityHelper>().IsHdDevice() ? "hd" : "sd";
    const std::string loaderZip = fmt::format("/resources/Games/{}/VantorelLoader.zip", quality);
    const std::string gameZip = fmt::format("/resources/Games/{}/Vantorel.zip", quality);
    // Only the first request for the second zip stalls. The loader zip is left alone and the next
    // request for the game zip can succeed, so the request counts tell what the retry fetched.
    Control(fmt::format("fail {} times 1 stall 500", gameZip));

    Tap("Vantorel");
    Until("GameDownloadWindow");
    Until("Wifi", 30);
    EXPECT_FALSE(Sees("RetryPopUp"));
    Until("RetryPopUp", 30);
    EXPECT_FALSE(Sees("Wifi"));
    EXPECT_EQ(Requests(loaderZip).size(), 1);

    TapWhenReady("RetryPopUp/Ok");
    UntilIn(SceneName::Vantorel);
    // Still one request for the loader, as before the retry, against two for the game: the zip
    // that had already arrived is not fetched again.
    EXPECT_EQ(Requests(loaderZip).size(), 1);
    EXPECT_EQ(Requests(gameZip).size(), 2);
}

TEST_F(PackagesJourney, ACardAnswersATapButNotThroughAPopup) {
    EnterTitle(SceneName::Zolvani);
    // The taps are judged by the card's scale, so a tween left over from entering the title must
    // not be mistaken for an answer to the tap.
    const auto quiet = [this] { return !Get<Tweens>().IsAnyPlaying(); };
    Node& card = Find("Card3");
    Until(quiet, "a moment with no tween");
    // A point instead of a node's name, so the tap goes to whatever lies on top there. The same
    // point is tapped again once the help page covers the card.
    Tap("@1065,500");
    Wait(0.4);
    EXPECT_GT(card.Scale().x, 1.1f);
    Wait(3);
    EXPECT_EQ(card.Scale().x, 1);

    Tap("HelpButton");
    UntilReady("PagePicker");
    Until(quiet, "a moment with no tween");
    Tap("@1065,500");
    // The same delay after which the first tap had the card above 1.1, so a tap that got through
    // the popup would be caught in full swing.
    Wait(0.4);
    EXPECT_EQ(card.Scale().x, 1);
}

using ListsJourney = Journey;

TEST_F(ListsJourney, AFlungListRestsOnARowWithOnlyTheRowsInSightAliveAndEachShowsItsOwnPictures) {
    ReachLobby();
    // With no friends every resident of the server is someone to invite.
    Control(R"(state friends {"ids": []})");
    TapWhenReady("SocialButton");
    TapWhenReady("InviteFriends");
    UntilReady("FilterBlocked");
    Wait(1);
    const auto& scroller = *Find("Users").GetComponent<managers::DynamicScroll>();
    ASSERT_GT(scroller.NumberOfCells(), 5) << "a list longer than its window";
    const std::string firstNick = TextOf("Users/Container/User/Nick");

    // A long way in a very short time, so the list is flung and travels on after the finger has
    // left.
    Drag("Users", {0, -500}, 0.12);
    Wait(2);
    EXPECT_FALSE(scroller.IsTweening());
    EXPECT_LT(scroller.ActiveCellViews().size(), scroller.NumberOfCells());
    const float position = scroller.ScrollPosition();
    // Goes from position to row and back again: the start of the row found here must lie within
    // half a unit of where the list stopped, which holds only if it came to rest on a row.
    const int row = scroller.GetCellViewIndexAtPosition(position);
    EXPECT_GT(row, 0);
    EXPECT_NEAR(position, scroller.GetScrollPositionForCellViewIndex(row, managers::CellViewPosition::Before), 0.5f);

    auto& packages = Get<managers::IAssetBundleManager>();
    Handle<managers::DynamicScrollRowCell> picked;
    for (const Handle<managers::ScrollerCellView>& view : scroller.ActiveCellViews()) {
        for (const auto& slot : view.As<managers::DynamicScrollCell>()->RowCellViews()) {
            const managers::CellItem& item = slot->GetData();
            // A row may have slots with no item to show; they have no picture to compare.
            if (!item) continue;
            const Asset<Sprite> own = packages.GetAssetFromCommonAssetBundle<Sprite>(item->assetBundleType,
                                                                                     item->moduleType, item->imageName);
            // Without this, a missing sprite on both sides would compare as equal below.
            ASSERT_TRUE(own) << item->imageName;
            EXPECT_EQ(slot->GetNode().Find("Photo/Avatar")->GetComponent<Image>()->GetSprite(), own) << item->imageName;
            // Takes the first filled slot of the row after the one at rest, to be tapped once the
            // loop is done.
            if (!picked && view->DataIndex() == row + 1) picked = slot;
        }
    }
    ASSERT_TRUE(picked);
    const std::string nick = picked->GetNode().Find("Nick")->GetComponent<Text>()->GetText();
    EXPECT_NE(nick, firstNick);
    Tap(nick);
    Wait(0.3);
    EXPECT_TRUE(picked->GetNode().Find("CheckBox")->GetComponent<Toggle>()->IsOn());
}

class ShopShinesJourney : public ShopJourney {};

TEST_F(ShopShinesJourney, EachTileGlintsOneShineAtATimeAndTheirTurnsChange) {
    ReachLobby();
    const Node& world = *Get<Scenes>().Active();
    EXPECT_TRUE(world.Find("World/Backdrop")->IsActiveSelf());
    OpenShop();
    EXPECT_FALSE(world.Find("World/Backdrop")->IsActiveSelf()) << "hidden behind the full-screen window";
    const Node& list = Find("ShopContent");
    std::map<std::string, std::set<std::string>> used;
    for (int frame = 0; frame < 600; ++frame, Step()) {
        for (const char* tile : {"Offer0", "Pack1", "Pack6"}) {
            int glinting = 0;
            for (int shine = 0; shine < 3; ++shine) {
                const std::string name = fmt::format("Shines/Shine{}", shine);
                // A shine counts as glinting while its Animator is enabled. No shine at all is
                // allowed in a frame, two on one tile are not.
                if (!list.Find(fmt::format("{}/{}", tile, name))->GetComponent<Animator>()->IsEnabled()) continue;
                ++glinting;
                used[tile].insert(name);
            }
            ASSERT_LE(glinting, 1) << tile;
        }
    }
    for (const char* tile : {"Offer0", "Pack1", "Pack6"}) EXPECT_GE(used[tile].size(), 2) << tile;

    Tap("ShopWindow/Close");
    UntilGone("ShopWindow");
    EXPECT_TRUE(world.Find("World/Backdrop")->IsActiveSelf());
}

TEST_F(PackagesJourney, TheNextRequestTellsHowLongThePlayerHasBeenIdle) {
    ReachLobby();
    Drag("GameList", {0, 20}, 0.1);
    Wait(2.5);
    // Cleared after the wait and before the push, so that the first request on record is one sent
    // after the idle time.
    Control("requests clear");
    Control("push refresh-informative-promos");
    Until([this] { return !Requests("*").empty(); }, "a request");
    const std::optional<std::string> idle = Requests("*").at(0).request.headers.Find("milliseconds-since-last-touch");
    ASSERT_TRUE(idle);
    // The drag ended at least 2.5 seconds ago; the upper limit leaves two more for the push to
    // arrive and be answered.
    EXPECT_GE(std::stoi(*idle), 2500);
    EXPECT_LT(std::stoi(*idle), 4500);
}

// A start and the maintenance screen forget a mouse press that is held through them: from then on the player counts as
// idle until the next press, which is heard as ever once the button has been let go.
TEST_F(PackagesJourney, AMousePressHeldThroughARestartOrTheMaintenanceScreenIsForgotten) {
    const auto idle = [&] { return Get<LastTouchClock>().MillisecondsSinceLastTouch(); };
    const auto holdThrough = [&](std::string_view what, const std::function<void()>& leave) {
        SCOPED_TRACE(what);
        // Taken before leave() and used after it, so this relies on the engine outliving a restart
        // of the app.
        Input& input = GetGame().GetEngine().Get<Input>();
        input.PointerDown({10, 10}, Input::kMouse);
        Wait(0.5);
        leave();
        Wait(2);
        // Two seconds have passed since leave(), with a little slack. If the held button still
        // counted as a touch, the time would stay near zero.
        EXPECT_GE(idle(), 1900) << "the press is held";
        input.PointerUp({10, 10}, Input::kMouse);
        Step();
        EXPECT_GE(idle(), 1900) << "the press is let go";
    };

    ReachLobby();
    holdThrough("a restart", [&] {
        Get<RestartAppAction>().Fire();
        // Lets the restart take hold first; otherwise ReachLobby could be content with the lobby
        // that is being left.
        Step(3);
        ReachLobby();
    });
    TapWhenReady("GoTo" + EnumName(SceneName::VideoBingoWorld));
    EXPECT_LT(idle(), 100) << "the tap on the way to bingo";
    UntilIn(SceneName::VideoBingoWorld);

    holdThrough("the maintenance screen", [&] {
        Control("push maintenance");
        UntilReady("SupportButton");
    });
    TapWhenReady("SupportButton");
    EXPECT_LT(idle(), 100) << "a tap on the maintenance screen";
}

}  // namespace
}  // namespace plexo::test

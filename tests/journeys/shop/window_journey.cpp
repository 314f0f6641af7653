/*
 * Checks the shop window itself: what it lists, how its tabs and offers move, how it redraws on a
 * push, and what is left on the screen when a load fails or runs slow. The later cases collect the
 * free tickets and compare them with the server's answers, including lost ones. Most cases open
 * the window with OpenShop; those that look at the spinner or at a failed load tap the credits
 * button themselves, as OpenShop would wait past that moment.
 */
#include "app/popups/popup_models.h"
#include "app/popups/window_to_window.h"
#include "engine/animation/animator.h"
#include "engine/graphics/canvas.h"
#include "tests/journeys/shop/shop_journey.h"

namespace plexo::test {
namespace {

using ShopWindowJourney = ShopJourney;

TEST_F(ShopWindowJourney, OffersAndPacksAreShownAndTheTabsFollowTheList) {
    ReachLobby();
    // Keeps the catalogue away long enough for the spinner and the blocked input to be seen.
    Control("fail AllAvailableProductsRequest times 1 delay 1");
    Tap("GamificationBar/Credits");
    Until("ShopWindow/Spinner", 0.5);
    EXPECT_TRUE(Get<IUiBlockerModel>().IsEnabled());
    UntilGone("ShopWindow/Spinner");
    Wait(1);
    EXPECT_EQ(Requests("/resources/Megapacks").size(), 4);
    EXPECT_EQ(TextOf("Offer0/Lines"), "750,000 credits 60 tickets 1 new avatar");
    EXPECT_TRUE(Sees("Offer0/Ribbon"));
    EXPECT_EQ(Tracked("Icon_Credits"), 1);

    // The highlight lies right of the centre under the credits tab and left of it under the offers
    // tab, so the sign of x tells which is lit.
    const auto creditsAreLit = [this] { return Find("Highlight").Position().x > 0; };
    EXPECT_FALSE(creditsAreLit());
    EXPECT_FALSE(CanTap("Pack5/Buy"));
    ScrollToPacks();
    EXPECT_TRUE(creditsAreLit());
    EXPECT_TRUE(CanTap("Pack5/Buy"));
    EXPECT_EQ(TextOf("Pack2/Buy"), "$4.99");
    // Scrolls back by hand, without touching a tab, to show that the lit tab follows the list's
    // position.
    Drag("Pack2", {0, 250});
    Wait(1);
    EXPECT_FALSE(creditsAreLit());

    Get<shop::ShowCollectCreditsShopAnimationAction>().Fire();
    Until("CreditsCollect", 1);
    UntilGone("CreditsCollect", 3);

    Tap("MegapackBar/Close");
    UntilReady("GamificationBar/Credits", 1);
    EXPECT_EQ(Tracked("StoreExit"), 1);
}

TEST_F(ShopWindowJourney, TheOffersShineOneAfterAnotherInTheGamesTime) {
    ReachLobby();
    std::set<int> shone;
    // Notes which offers shine in the current frame, so it has to run frame by frame. It returns
    // whether the first has shone, which suits the first wait; the last wait adds its own check
    // for the second.
    const auto look = [&] {
        for (const int offer : {0, 1}) {
            const std::string button = fmt::format("Offer{}/Buy", offer);
            if (Sees(button) && Find(button).GetComponent<engine::Animator>()->CurrentState().name == "Shine") {
                shone.insert(offer);
            }
        }
        return shone.contains(0);
    };
    TapWhenReady("GamificationBar/Credits");
    Until(look, "the first offer's shine");
    Get<Clock>().SetTimeScale(0);
    // Frames go by while the game's time stands still. A shine timed by real time or by frames
    // would reach the second offer here.
    for (int frame = 0; frame < 60; ++frame) {
        Step();
        look();
    }
    EXPECT_FALSE(shone.contains(1));
    Get<Clock>().SetTimeScale(1);
    Until([&] { return look() && shone.contains(1); }, "the second offer's shine", 0.5);
}

TEST_F(ShopWindowJourney, TheTabsPlayTheStatesThatTheConfigurationNames) {
    // Gives the move from offers to credits the name of the opposite state. The highlight then
    // stays on the left although the packs are scrolled to, which shows that the name is taken
    // from the configuration.
    Options().configurations["ShopConfiguration"] = Json::Parse(R"({"offersToCredits": "CreditsToSpecialOffers"})");
    ReachLobby();
    OpenShop();
    ScrollToPacks();
    EXPECT_LT(Find("Highlight").Position().x, 0) << "the configured state keeps the offers lit";
}

TEST_F(ShopWindowJourney, APushRedrawsTheOffersWhateverComesOfIt) {
    ReachLobby();
    OpenShop();
    const auto push = [this](std::string_view offers) {
        Control(fmt::format(R"(shared shop {{"megaPacks": {}}})", offers));
        Control("push refresh-megapacks");
        // The spinner must be seen before its end is awaited, or the second wait could pass before
        // the redraw has begun.
        Until("ShopWindow/Spinner", 2);
        UntilGone("ShopWindow/Spinner", 10);
        Wait(1);
    };

    // The delay keeps the spinner up long enough for push to see it. The missing pictures must
    // cost neither the offer nor its title.
    Control("fail AllAvailableProductsRequest delay 0.5");
    Control("fail /resources/Megapacks status 404");
    // Logging is turned up for this push alone, as the warning about the picture is what the test
    // reads from the error stream.
    Log::SetLevel(LogLevel::Warning);
    testing::internal::CaptureStderr();
    push(R"(["mega_royal"])");
    const std::string log = testing::internal::GetCapturedStderr();
    Log::SetLevel(LogLevel::Off);
    EXPECT_THAT(log, testing::ContainsRegex("Error getting megapack image: .* Error code: -?[0-9]+ Url: "
                                            "[^ ]+/resources/Megapacks/[^ ]+"));
    EXPECT_EQ(TextOf("Offer0/Title"), "Royal treasure");
    EXPECT_FALSE(Sees("Ribbon") || Sees("Offer1") || Sees("Offer0/Loading"));

    Control("heal");
    // The first push meets a refusal, and the ones after it only the delay. The order matters, as
    // each fault is met by the next request.
    Control("fail AllAvailableProductsRequest times 1 delay 0.5 code SHP-0009");
    Control("fail AllAvailableProductsRequest delay 0.5");
    push("[]");
    // The refused reload leaves the offer from before in place, although the server's list is
    // empty by now.
    EXPECT_TRUE(CanTap("Offer0/Buy"));

    push("[]");
    // The same push, answered this time, takes away the offers together with their tab and leaves
    // the packs.
    EXPECT_FALSE(Sees("Offers") || Sees("OffersTab"));
    EXPECT_TRUE(CanTap("Pack1/Buy"));

    push(R"(["mega_star", "mega_boost"])");
    EXPECT_TRUE(CanTap("Offer1/Buy"));
    ScrollToPacks();
    EXPECT_TRUE(CanTap("Pack6/Buy"));
}

TEST_F(ShopWindowJourney, AnOddCatalogueIsShownAsFarAsItGoes) {
    ReachLobby();
    // The count is a word instead of a number, and the line reads 0 tickets rather than going
    // missing.
    const std::string item = R"({"type": "tickets", "textkey": "MEGAPACK_TICKETS", "countkey": "some"})";
    // Doubled braces are fmt's way to write one, and {0} puts the same item in six times. The pack
    // has a price but no content, and the megapack has neither id nor price.
    Control(fmt::format(
        R"(fail AllAvailableProductsRequest body {{"packs": [{{"id": "pack_1", "price": 5, "content": {{}}}}],)"
        R"( "megaPacks": [{{"content": {{"items": [{0},{0},{0},{0},{0},{0}]}}}}]}})",
        item));
    OpenShop();
    EXPECT_EQ(TextOf("Offer0/Line4"), "0 tickets");
    ScrollToPacks();
    // Prices are in cents, so 5 is shown as $0.05.
    EXPECT_EQ(TextOf("Pack1/Buy"), "$0.05");
    EXPECT_FALSE(Sees("Pack2"));
}

TEST_F(ShopWindowJourney, AFailedLoadClosesTheWindowAndTheNextOneWorks) {
    ReachLobby();
    // Both faults hold for one request, so the OpenShop after the loop loads without them and
    // shows that a failure leaves nothing behind.
    for (const char* fault :
         {"ShopBonusAvailability times 1 code SHP-0009",
          R"(AllAvailableProductsRequest times 1 body {"powerUps": [{"content": {"scope": "x"}}]})"}) {
        Control(std::string("fail ") + fault);
        Log::SetLevel(LogLevel::Error);
        testing::internal::CaptureStderr();
        TapWhenReady("GamificationBar/Credits");
        Wait(1);
        const std::string log = testing::internal::GetCapturedStderr();
        Log::SetLevel(LogLevel::Off);
        EXPECT_FALSE(Sees("ShopWindow")) << fault;
        // The bonus's check says where it failed, twice.
        const bool isBonus = std::string_view(fault).starts_with("ShopBonusAvailability");
        for (const char* line :
             {"Error ShopBonusAvailability rest service: ", "Error on ShopBonusAvailabilityInteractor: "}) {
            // Compared with isBonus, so the lines must be there when the bonus's check fails and
            // must be absent when the catalogue does.
            EXPECT_EQ(log.find(line) != std::string::npos, isBonus) << fault << ": " << line;
        }
    }
    OpenShop();
    EXPECT_TRUE(CanTap("Offer0/Buy"));
}

TEST_F(ShopWindowJourney, ASlowPackageBringsANoticeThatLeadsOut) {
    // The package is never answered, so only the window's own time-out can bring the notice. Its
    // button has to give the lobby back.
    Control("fail /resources/OnDemand/Shop silence");
    ReachLobby();
    Tap("GamificationBar/Credits");
    TapWhenReady("CustomTimeoutErrorPopup/Ok");
    UntilReady("GamificationBar/Credits", 1);
}

// The notice stands on the error layer of the popup configuration; below the system layer, the input's blocker
// covers it.
TEST_F(ShopWindowJourney, ASlowPackagesNoticeStandsOnTheErrorLayerOfThePopupConfiguration) {
    Options().configurations["PopUpConfiguration"] = Json::Parse(R"({"popupErrorSortingLayer": "Loading"})");
    Control("fail /resources/OnDemand/Shop silence");
    ReachLobby();
    Tap("GamificationBar/Credits");
    Until("CustomTimeoutErrorPopup/Ok");
    EXPECT_EQ(Find("CustomTimeoutErrorPopup").GetComponent<Canvas>()->GetSortingLayer(), SortingLayer::Loading);
}

TEST_F(ShopWindowJourney, ComingFromAnotherWindowTakesTheTransitionScreenAway) {
    ReachLobby();
    Get<OpenWindowFromWindowAction>().Fire({PlexoWindow::UserZone, PlexoWindow::Shop});
    UntilReady("Pack1/Buy", 5);
    // The screen shown between two windows counts as a popup, so none may be left once the shop
    // can be used.
    EXPECT_FALSE(Get<IApplicationDynamicObjectsModel>().CurrentPopup());
}

TEST_F(ShopWindowJourney, TheFreeTicketsAreCollectedOnceAndMayReachAnotherGame) {
    EnterTitle(SceneName::Vantorel);
    const Long tickets = User().Tickets();
    // The price is set to exactly what the player holds after one collection of 20 tickets, so the
    // first one reaches it.
    Control(fmt::format(R"(room Solmarra_Base {{"price": {}}})", tickets + 20));
    const auto collect = [this] {
        OpenShop();
        Drag("Offer2/Picture", {0, -250}, 1);
        TapWhenReady("Bonus");
        EXPECT_FALSE(Sees("Bonus"));
        Until("TicketsCollect", 2);
        UntilGone("TicketsCollect", 3);
        Tap("MegapackBar/Close");
    };
    collect();
    EXPECT_EQ(User().Tickets(), tickets + 20);
    EXPECT_TRUE(Get<IApplicationDynamicObjectsModel>().IsSpecificPopupPending("NewGameAvailablePopup"));

    OpenShop();
    Drag("Offer2/Picture", {0, -250}, 1);
    // Without the clock moved on, the bonus has already been taken and its row stays hidden.
    EXPECT_FALSE(Sees("Bonus"));
    Tap("MegapackBar/Close");

    Control("clock advance 30000");
    // The tickets must arrive even when the rooms cannot be asked for.
    Control("fail lobbyWorld code GAM-0001");
    collect();
    EXPECT_EQ(User().Tickets(), tickets + 40);

    // Given for a copy whose answer was lost, and refused to the copy sent again with the code alone.
    Control("clock advance 30000");
    Control("fail ShopBonusRedeem times 1 drop handled");
    Control("fail ShopBonusRedeem times 1 omit answer");
    collect();
    // Waited for rather than read at once, as this balance does not come with the redeem's own
    // answer. Three collections of 20 make 60.
    Until([&] { return User().Tickets() == tickets + 60; }, "the balance");
}

// The copy sent again is refused as a repeat with the code alone, after the first went unheard: only the tickets that
// the server holds tell whether it gave them to that one. Taken a while before, the first copy lost on the way, they
// are not collected, and the row stays hidden; given to the copy whose answer was lost, they are.
TEST_F(ShopWindowJourney, FreeTicketsRefusedAfterALostCopyAreCollectedAsTheServersTicketsTell) {
    ReachLobby();
    const Long tickets = User().Tickets();
    bool collected = false;
    // Opens the shop, takes the bonus under the given faults and closes the shop again. With
    // takenBefore, the server is told of an earlier collection only once the row is on the screen,
    // since a row loaded after that would be hidden and could not be tapped.
    const auto take = [&](std::initializer_list<const char*> faults, bool takenBefore) {
        OpenShop();
        Drag("Offer2/Picture", {0, -250}, 1);
        UntilReady("Bonus");
        if (takenBefore) {
            Control(fmt::format(R"(state shop {{"bonusAt": {}}})",
                                ToUnixMilliseconds(Server().Now() - std::chrono::minutes(2))));
        }
        for (const char* fault : faults) Control(fmt::format("fail ShopBonusRedeem times 1 {}", fault));
        collected = false;
        // The collecting animation is short and may be over before the wait ends, so every frame
        // is looked at. The empty hook set later takes this one off again.
        AfterEachFrame([&] { collected = collected || Sees("TicketsCollect"); });
        Tap("Bonus");
        Wait(5);
        AfterEachFrame({});
        EXPECT_FALSE(Sees("Bonus"));
        EXPECT_FALSE(Get<app::ISystemPopupModel>().SystemPopupOpen()) << Tree();
        Tap("MegapackBar/Close");
        UntilGone("ShopWindow");
    };

    const std::size_t details = Requests("UserDetail").size();
    take({"drop"}, true);
    EXPECT_FALSE(collected) << "tickets collected that the server did not give";
    // One more UserDetail than before: after the refusal the app asks for the balance once, and
    // that answer decides whether the tickets are collected.
    EXPECT_EQ(Requests("UserDetail").size(), details + 1) << "the balance in hand asked again";
    EXPECT_EQ(Requests("ShopBonusRedeem").size(), 2);
    EXPECT_EQ(User().Tickets(), tickets);
    EXPECT_EQ(TextOf("GamificationBar/Tickets"), std::to_string(tickets));

    Control("clock advance 30000");
    // Here the server gives the tickets to the first copy and only its answer is lost, so the
    // balance asked for is 20 higher and they are collected.
    take({"drop handled", "omit answer"}, false);
    EXPECT_TRUE(collected);
    EXPECT_EQ(User().Tickets(), tickets + 20);
    EXPECT_EQ(TextOf("GamificationBar/Tickets"), std::to_string(tickets + 20));
}

// In a room, tickets found given by the balance asked that reach the price of another game announce it, as those that
// an answer tells do: the tickets shown are still those from before as the rooms are asked.
TEST_F(ShopWindowJourney, FreeTicketsFoundGivenInARoomMayReachAnotherGame) {
    EnterTitle(SceneName::Vantorel);
    const Long tickets = User().Tickets();
    // Set to what the player will hold after the 20 free tickets, so those alone make the other
    // game affordable.
    Control(fmt::format(R"(room Solmarra_Base {{"price": {}}})", tickets + 20));
    OpenShop();
    Drag("Offer2/Picture", {0, -250}, 1);
    UntilReady("Bonus");
    Control("fail ShopBonusRedeem times 1 drop handled");
    Control("fail ShopBonusRedeem times 1 omit answer");
    Tap("Bonus");
    Until("TicketsCollect", 5);
    EXPECT_EQ(User().Tickets(), tickets + 20);
    EXPECT_TRUE(Get<IApplicationDynamicObjectsModel>().IsSpecificPopupPending("NewGameAvailablePopup"));
}

}  // namespace
}  // namespace plexo::test

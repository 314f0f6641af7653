/*
 * Buys packs, megapacks and power-ups through the shop window, the store's dialog and the test
 * server, and compares the player's balance with the server's. Most cases reach the dialog with
 * ChoosePack or Buy, pay, and then collect from a popup. Faults are ordered through Control ahead
 * of the request that they are to meet. Three things tell how far a purchase has come: the
 * validation requests in the server's log, the store's unconfirmed purchases, and the credits,
 * which in the popup cases move only on Collect.
 */
#include "app/popups/popup_signals.h"
#include "app/system_actions.h"
#include "engine/graphics/canvas.h"
#include "engine/graphics/image.h"
#include "games/common/bets_model.h"
#include "rewards/daily_bonus/daily_bonus_flows.h"
#include "rewards/daily_bonus/daily_bonus_model_impl.h"
#include "shop/presentation/purchase_signals.h"
#include "shop/presentation/shop_model.h"
#include "shop/shop_configuration.h"
#include "tests/journeys/shop/shop_journey.h"

namespace plexo::test {
namespace {

using testing::HasSubstr;
using testing::IsEmpty;

// What pack_2, the product behind the Pack2 tile, pays. From the 100,000 at the start it brings
// the balance to 700,000.
constexpr Long kPackCredits = 600'000;
constexpr char kErrorPopup[] = "Purchase failed";

class PurchaseJourney : public ShopJourney {
protected:
    // Needs the shop open with the tile within reach, as it neither opens the window nor scrolls.
    // It waits for both buttons, so it may follow straight after a checkout or popup that is still
    // closing.
    void Buy(std::string_view tile) {
        TapWhenReady(std::string(tile) + "/Buy");
        TapWhenReady("Pay");
    }

    // Waits for the exact balance rather than for at least that much, so a purchase that stays
    // credited twice fails here. The server is compared afterwards, which catches an app that
    // merely added up the right sum by itself.
    void UntilCredits(Long credits) {
        Until([&] { return User().Credits() == credits; }, "the new balance", 10);
        EXPECT_EQ(ServerCredits(), credits);
    }
};

TEST_F(PurchaseJourney, APackIsValidatedThenConfirmedThenCollected) {
    ChoosePack();
    // Holds the answer back for longer than the wait of 0.5 after Pay, so the checks that follow
    // see the purchase sent but not yet confirmed.
    Control("fail AndroidPurchaseRequest delay 1");
    Tap("Pay");
    Wait(0.5);
    ASSERT_EQ(Requests(kValidation).size(), 1);
    const devserver::Request sent = Requests(kValidation)[0].request;
    EXPECT_EQ(sent.path, "/api/AndroidPurchaseRequest/pack");
    EXPECT_EQ(Json::Parse(sent.body).At("productId"), Json("pack_2"));
    EXPECT_EQ(Store().Unconfirmed().size(), 1);

    // The purchase is confirmed to the store before the player collects, while the balance still
    // shows the 100,000 from before. Only Collect brings it to 700,000.
    UntilReady("ShopCreditPopUp/Collect");
    EXPECT_THAT(Store().Unconfirmed(), IsEmpty());
    EXPECT_FALSE(Sees("ShopWindow"));
    EXPECT_EQ(TextOf("ShopCreditPopUp/Credits/Amount"), "600,000");
    EXPECT_EQ(User().Credits(), kStartCredits);
    TapWhenReady("Collect");
    UntilGone("ShopCreditPopUp", 1);
    Until("700,000", 10);
    EXPECT_EQ(User().Tickets(), 130);
    EXPECT_EQ(User().Vips(), 50);
    EXPECT_EQ(Tracked("PurchaseConfirmed"), 1);
}

TEST_F(PurchaseJourney, APackWhosePopupTheConfigurationLacksIsCollectedAtOnce) {
    // The list has entries for the shop window and the power-up's popup but none for
    // ShopCreditPopUp. With no popup to collect from, the credits must come without a further tap.
    Options().configurations["ShopConfiguration"] = Json::Parse(R"({"popups": [
        {"popupName": "Shop", "prefabName": "ShopWindow", "sortingLayer": 3},
        {"popupName": "ShopPowerupPopup", "prefabName": "ShopPowerupPopup", "sortingLayer": 4}]})");
    ChoosePack();
    Tap("Pay");
    UntilCredits(kStartCredits + kPackCredits);
    UntilFree();
    EXPECT_FALSE(Sees("ShopCreditPopUp"));
    EXPECT_EQ(User().Tickets(), 130);
}

TEST_F(PurchaseJourney, ARoomGoesOnAfterAPurchaseEvenWithoutItsRoomList) {
    EnterTitle(SceneName::Vantorel);
    OpenShop();
    // The open shop stops the room's time, so the scale has to be back at 1 once the purchase is
    // collected, even though the request for the rooms fails.
    EXPECT_EQ(Get<Clock>().TimeScale(), 0);
    ScrollToPacks();
    Control("fail lobbyWorld code GAM-0001");
    Buy("Pack2");
    TapWhenReady("ShopCreditPopUp/Collect");
    UntilCredits(kStartCredits + kPackCredits);
    UntilGone("ShopCreditPopUp", 1);
    EXPECT_EQ(Get<Clock>().TimeScale(), 1);
}

TEST_F(PurchaseJourney, AMegapackOpensGiftByGift) {
    // The skin's pictures apart from the avatars', so that the one it is drawn from shows.
    Options().configurations["AvatarConfiguration"] =
        Json::Parse(R"({"bigSkinPrefix": "Medium", "bigSkinAssetBundle": "GamificationBar"})");
    const auto picture = [this](const std::string& place) {
        return Find(place + "/Avatar/Picture").GetComponent<Image>()->GetSprite()->Name();
    };
    ReachLobby();
    OpenShop();
    // Cleared once the window has loaded, so the UserView and catalogue requests counted below
    // belong to the purchase and not to the opening of the shop.
    Server().ClearRequests();
    Buy("Offer1");
    // The gifts come in a fixed order and each needs its own Next. The text is read before the
    // tap, as the tap moves on to the following gift.
    for (const char* gift : {"900,000 credits", "40 tickets", "Finn new look", "3 Pinora plays"}) {
        UntilReady("Next");
        EXPECT_EQ(TextOf("Gift"), gift);
        if (TextOf("Gift") == "Finn new look") EXPECT_EQ(picture("Gift"), "MediumfoxStar");
        Tap("Next");
    }
    UntilReady("Collect");
    EXPECT_THAT(TextOf("Summary"), HasSubstr("40 tickets Finn"));
    EXPECT_EQ(picture("Summary"), "MediumfoxStar");
    EXPECT_EQ(Json::Parse(Requests(kValidation).at(0).request.body).At("qualifier"), Json("mega_star"));
    EXPECT_EQ(Requests("UserView").size(), 1);
    // Opening the gifts pays nothing yet: the balance moves from 100,000 to 1,000,000 on the
    // Collect that follows the summary.
    EXPECT_EQ(User().Credits(), kStartCredits);

    TapWhenReady("Collect");
    UntilCredits(kStartCredits + 900'000);
    // Leaves time for a second catalogue request to reach the log, so that the count of one means
    // something.
    Wait(1);
    EXPECT_EQ(Requests(kCatalogue).size(), 1);
    EXPECT_TRUE(CanTap("GamificationBar/Credits"));
}

// Autoplay goes on under the megapack's popup, and the balances of those spins hold the pack already: the collect
// keeps the bar at what the player has rather than bringing back the purchase's higher balance.
TEST_F(PurchaseJourney, SpinsAnsweredUnderTheMegapackPopupHoldItsCredits) {
    EnterTitle(SceneName::Quelmora);
    Hold("PlayButton", 1);
    // One press buys one spin, so a second request shows that the hold has started autoplay.
    Until([this] { return Requests("SpinRequest").size() >= 2; }, "autoplay", 10);
    OpenShop();
    // Starts the count of spins anew, so that the three awaited further down were all sent after
    // the shop was opened.
    Server().ClearRequests();
    Buy("Offer1");
    UntilReady("Next");
    // The server has added the megapack by the time its popup can be used, so this figure is the
    // purchase's balance, which Collect must not bring back.
    const Long purchased = ServerCredits();
    Until([this] { return Requests("SpinRequest").size() >= 3; }, "spins under the popup", 20);
    for (int gift = 0; gift < 4; ++gift) TapWhenReady("Next");
    UntilReady("Collect");
    Until([&] { return User().Credits() < purchased; }, "a spin's balance", 10);

    Tap("Collect");
    Wait(0.1);
    // Checked just after the tap and again when the popup has gone, as the higher balance could
    // return at either moment.
    EXPECT_LT(User().Credits(), purchased);
    // The server may have charged a spin whose answer is still on its way, so the player may be
    // ahead of it by one stake.
    EXPECT_LE(User().Credits(), ServerCredits() + Get<games::IBetsModel>().Stake());
    Until([this] { return !Sees("ShopMegaPackPopUp"); }, "the popup to close", 5);
    EXPECT_LT(User().Credits(), purchased);
}

TEST_F(PurchaseJourney, AMegapackThatCannotBeShownStillBringsItsBalance) {
    ReachLobby();
    OpenShop();
    // The request for the UserView fails, and with it the megapack's popup. The 900,000 credits
    // have to arrive without a Collect.
    Control("fail UserView code USR-0001");
    Buy("Offer1");
    UntilCredits(kStartCredits + 900'000);
    UntilFree();

    // The offer is withdrawn while the player pays.
    TapWhenReady("Offer2/Buy");
    // Comes between Buy and Pay, so the product paid for is no longer among the offers when its
    // validation is answered.
    Control(R"(shared shop {"megaPacks": []})");
    Control("push refresh-megapacks");
    Wait(1);
    Tap("Pay");
    // Counted from the start and thus over both megapacks: 900,000 from the first and 3,000,000
    // from the second.
    UntilCredits(kStartCredits + 3'900'000);
    UntilFree();
    EXPECT_FALSE(Sees("ShopMegaPackPopUp"));
}

TEST_F(PurchaseJourney, CancellingLeavesNoTraceAndARefusalOffersARestart) {
    ChoosePack();
    Tap("Cancel");
    UntilFree();
    // A cancelled checkout never reaches the server. Its one trace is the event for analytics.
    EXPECT_THAT(Requests(kValidation), IsEmpty());
    EXPECT_EQ(Tracked("PurchaseCancel"), 1);

    // Only the first validation is refused, so the one made after the restart goes through and the
    // pack can be collected.
    Control("fail AndroidPurchaseRequest times 1 code SHP-0004");
    Buy("Pack2");
    TapWhenReady("Got it");
    // The purchase was not confirmed, so the restart settles it.
    TapWhenReady("ShopCreditPopUp/Collect");
    // The second login shows that the button of the refusal's popup has restarted the app.
    EXPECT_EQ(Requests("login").size(), 2);
    UntilCredits(kStartCredits + kPackCredits);
}

TEST_F(PurchaseJourney, ARefusalsPopupStandsOnTheErrorLayerOfThePopupConfiguration) {
    // Set before ChoosePack brings up the lobby. The layer named here must be the one on which the
    // refusal's popup is drawn.
    Options().configurations["PopUpConfiguration"] = Json::Parse(R"({"popupErrorSortingLayer": "Loading"})");
    Control("fail AndroidPurchaseRequest times 1 code SHP-0004");
    ChoosePack();
    Tap("Pay");
    Until("Got it");
    EXPECT_EQ(Find("SystemPopUpGeneralOneButton").GetComponent<Canvas>()->GetSortingLayer(), SortingLayer::Loading);
}

TEST_F(PurchaseJourney, TheAnswerDecidesOnConfirmationAndPopup) {
    // Each row is a fault, whether the store's purchase is confirmed after it, and whether the
    // error popup shows. The two answers with SHP-0007 differ: as a body with a trailing blank it
    // shows no popup, as a code it does. The row with the popup stands last, so no later Buy has
    // to get past it.
    const struct {
        const char* answer;
        bool confirms, showsPopup;
    } cases[] = {{"code SHP-0002", true, false},
                 {R"(body {"errorCode": "SHP-0007 "})", true, false},
                 {"code SHP-0099", false, false},
                 {"code SHP-0007", true, true}};
    // Used for its way to the packs alone. After Cancel the window is still open at the tiles, and
    // every row can buy from there.
    ChoosePack();
    Tap("Cancel");
    for (const auto& [answer, confirms, showsPopup] : cases) {
        Control(std::string("fail AndroidPurchaseRequest times 1 ") + answer);
        Buy("Pack2");
        UntilFree();
        EXPECT_EQ(Store().Unconfirmed().empty(), confirms) << answer;
        EXPECT_EQ(Sees(kErrorPopup), showsPopup) << answer;
        // Settles what a row such as SHP-0099 leaves unconfirmed. Otherwise the next row would
        // start with that purchase still pending and its check for an empty store would tell
        // nothing about its own answer.
        Store().ConfirmPendingPurchase("pack_2");
    }
}

// Validated without the balance after it, which is asked for as the pack is collected.
TEST_F(PurchaseJourney, AValidationWithoutTheBalanceIsConfirmedAndShowsThePack) {
    ChoosePack();
    Tap("Cancel");
    Control(R"(fail AndroidPurchaseRequest times 1 body {"product": "pack_2", "content": {}})");
    Buy("Pack2");
    TapWhenReady("ShopCreditPopUp/Collect", 5);
    UntilGone("ShopCreditPopUp");
    Wait(2);
    EXPECT_TRUE(Store().Unconfirmed().empty());
    EXPECT_FALSE(Sees(kErrorPopup));
    // Compared with the server rather than with a fixed sum: what matters is that the balance
    // asked for on collecting has arrived.
    EXPECT_EQ(User().Credits(), ServerCredits());
}

TEST_F(PurchaseJourney, AnAbortedValidationFreesTheInputAndBuyingAgainDoesNotChargeTwice) {
    ChoosePack();
    Control("fail AndroidPurchaseRequest times 1 silence");
    Tap("Pay");
    Wait(1);
    // Ends the validation that hangs without an answer. The short limit on the next tap shows that
    // the input comes back at once and not after a time-out.
    Get<AbortAllServicesAction>().Fire(ServiceManagerAction::AbortAll);
    TapWhenReady("Pack2/Buy", 1);
    // No Pay is tapped after the second Buy. The purchase already paid for is taken up again, and
    // the balance grows by one pack only.
    TapWhenReady("ShopCreditPopUp/Collect", 2);
    UntilCredits(kStartCredits + kPackCredits);
}

TEST_F(PurchaseJourney, APurchaseThatFindsAnotherUnderWayFailsAndLeavesTheInputToIt) {
    ChoosePack();
    int failed = 0;
    Get<rewards::DailyBonusPinoraFirePurchaseFailedNotification>().Add(this, [&] { ++failed; });
    // Fired while the pack's dialog is still open. It must report its failure within a frame and
    // must not release the blocker, which belongs to the pack's purchase.
    Get<rewards::DailyBonusPurchasePinoraFireAction>().Fire();
    Step();
    EXPECT_EQ(failed, 1);
    EXPECT_TRUE(Get<IUiBlockerModel>().IsEnabled()) << "the pack is still being bought";
    Tap("Pay");
    TapWhenReady("ShopCreditPopUp/Collect");
    UntilCredits(kStartCredits + kPackCredits);
}

// A gift link that waits for a silent copy after a refusal holds no input, so a pack may be bought meanwhile. The
// link's wait that ends as the validation is still out leaves the input to the purchase until its answer.
TEST_F(PurchaseJourney, APackBoughtWhileAGiftLinkWaitsHoldsTheInputPastTheLinksEnd) {
    ReachLobby();
    // The two faults are used up in order: the first copy of the redeem goes unanswered and the
    // second is refused. A third request is found further down, when the app asks about the copy's
    // run.
    Control("fail SocialPromoRedeem times 1 silence");
    Control("fail SocialPromoRedeem times 1 code MKT-0011");
    // Read just before the link is handed over, as the later times are measured from here, however
    // long the steps between them take.
    const double linked = Get<Clock>().RealTime();
    OpenLink("plexo://gift?promoKey=WELCOME");
    Wait(9);
    ASSERT_TRUE(Sees("UiBlocker/Charging")) << "the link waits";
    OpenShop();
    ScrollToPacks();
    Tap("Pack2/Buy");
    UntilReady("Pay");
    // Out as the link's wait ends at its time-out, 20 s after it was handed.
    Wait(18 - (Get<Clock>().RealTime() - linked));
    // Paid at about 18 s and answered 4 s later, the validation is out until about 22 s, so the
    // link's end at 20 s falls within it. The loop stops at 21.5 s, just before the answer.
    Control("fail AndroidPurchaseRequest times 1 delay 4");
    Tap("Pay");
    while (Get<Clock>().RealTime() - linked < 21.5) {
        // Looked at every quarter of a second rather than once at the end, so a release of the
        // input around the link's end is noticed.
        ASSERT_FALSE(CanTap("ShopWindow/Close")) << Get<Clock>().RealTime() - linked;
        Wait(0.25);
    }
    ASSERT_THAT(Requests("SocialPromoRedeem"), testing::SizeIs(3)) << "asked about its run";
    ASSERT_THAT(Requests(kValidation), testing::SizeIs(1)) << "still out";
    EXPECT_FALSE(CanTap("ShopWindow/Close"));
    EXPECT_FALSE(CanTap("Pack1/Buy"));
    // The gift and the pack each show their popup, in whichever order they come.
    for (int popup = 0; popup < 2; ++popup) {
        Until([&] { return CanTap("SocialPromoRedeem/Collect") || CanTap("ShopCreditPopUp/Collect"); }, "a popup", 6);
        Tap(CanTap("SocialPromoRedeem/Collect") ? "SocialPromoRedeem/Collect" : "ShopCreditPopUp/Collect");
        Wait(1);
    }
    Wait(3);
    EXPECT_FALSE(Sees("SocialPromoRedeem"));
    EXPECT_FALSE(Sees("ShopCreditPopUp"));
    // Both are paid once: 100,000 at the start, 600,000 from the pack and 25,000 from the gift
    // make 725,000.
    EXPECT_EQ(User().Credits(), kStartCredits + kPackCredits + 25'000);
    EXPECT_EQ(User().Credits(), ServerCredits());
}

TEST_F(PurchaseJourney, AnUnclearFailureIsRestoredOrTimesOutButNeverFailsTheNextPurchase) {
    ChoosePack();
    Tap("Fail");
    Until(kErrorPopup, 1);
    Get<CloseSystemPopupAction>().Fire();
    TapWhenReady("Pack2/Buy");
    // Longer than the time-out measured below, so a failure left over from the first purchase
    // would have shown by now over the second one's dialog.
    Wait(12);
    EXPECT_FALSE(Sees(kErrorPopup));

    // With a restore that does not end, only the time-out can report the failure. It may not show
    // within 9 s and must show within the 2 s after that.
    Store().Scripted().restoreNeverEnds = true;
    Tap("Fail");
    Wait(9);
    EXPECT_FALSE(Sees(kErrorPopup));
    Until(kErrorPopup, 2);
    Get<CloseSystemPopupAction>().Fire();

    TapWhenReady("Pack2/Buy");
    TapWhenReady("Fail");
    // The store hands over the pack after it has reported a failure. The purchase is then shown as
    // bought, and no late error may follow within the 12 s.
    Store().Deliver("pack_2");
    UntilReady("ShopCreditPopUp/Collect", 2);
    Wait(12);
    EXPECT_FALSE(Sees(kErrorPopup));
}

TEST_F(PurchaseJourney, AnUnreadableReceiptIsAnErrorAndHoldsNothingUp) {
    ChoosePack();
    // A receipt without its fields brings the error popup at once instead of a validation.
    Store().Deliver("pack_2", "{}");
    Until(kErrorPopup, 1);
    Quit();
    Store().Deliver("pack_3");
    TapWhenReady("ShopCreditPopUp/Collect");
    // One validation for two deliveries: pack_3 was sent, while pack_2 stays with the store
    // unconfirmed and does not block it.
    EXPECT_EQ(Requests(kValidation).size(), 1);
    EXPECT_TRUE(Store().Unconfirmed().contains("pack_2"));
}

TEST_F(PurchaseJourney, AStoreThatIsNotReadySaysSo) {
    for (const bool isStarting : {true, false}) {
        // Scripted before the lobby is reached, so the store is in this state from the start. The
        // reason is the same in both rounds; isStarting alone decides which message the player
        // reads.
        Store().Scripted() = {InitializationFailureReason::AppNotKnown, isStarting};
        ReachLobby();
        EXPECT_EQ(Get<shop::IShopModel>().Initializing(), isStarting);
        OpenShop();
        Tap("Offer0/Buy");
        UntilFree();
        EXPECT_THAT(TextOf("Message"), HasSubstr(isStarting ? "still getting ready" : "can't be reached"));
        Quit();
    }
}

TEST_F(PurchaseJourney, PurchasesFollowTheConfigurationsSwitch) {
    ReachLobby();
    // Held by reference, as the switch has to change in the configuration that the running app
    // uses.
    auto& configuration = Get<shop::ShopConfiguration>();
    configuration.purchasesEnabled = false;
    OpenShop();
    ScrollToPacks();
    Tap("Pack2/Buy");
    UntilFree();
    EXPECT_THAT(TextOf("Message"), HasSubstr("can't be reached"));
    // The purchase is refused before the store is asked, so no dialog has opened.
    EXPECT_FALSE(Store().Checkout());
    TapWhenReady("Ok");

    configuration.purchasesEnabled = true;
    Buy("Pack2");
    TapWhenReady("ShopCreditPopUp/Collect");
    UntilCredits(kStartCredits + kPackCredits);
}

TEST_F(PurchaseJourney, AnotherProductDeliveredMeanwhileWaitsItsTurnUnderItsOwnKind) {
    ChoosePack();
    Store().Deliver("pinora_fire");
    Wait(0.5);
    // A delivery that comes while the pack's dialog is open is held back, not validated beside it.
    EXPECT_THAT(Requests(kValidation), IsEmpty());

    // With each answer 1 s late, a single request 0.5 s after Pay shows that the pack waits for
    // the other product's answer.
    Control("fail AndroidPurchaseRequest delay 1");
    Get<shop::ConsumePendingPurchasesAction>().Fire();
    Tap("Pay");
    Wait(0.5);
    EXPECT_EQ(Requests(kValidation).size(), 1);
    UntilReady("ShopCreditPopUp/Collect");
    // The delivered product goes first and the pack second. Each path ends in its own kind, so the
    // checkout that was open has not lent its kind to the other product.
    EXPECT_THAT(Requests(kValidation).at(0).request.path, testing::EndsWith("/pinora-fire-play"));
    EXPECT_THAT(Requests(kValidation).at(1).request.path, testing::EndsWith("/pack"));
    EXPECT_THAT(Store().Unconfirmed(), IsEmpty());
}

TEST_F(PurchaseJourney, QuittingAnywhereAfterPayingCreditsThePurchaseOnce) {
    // Before the server has it, before its answer arrives, and before collecting. A validation whose answer never came
    // is shown at the next start, whether the server had credited it or not.
    Long credits = kStartCredits;
    // The faults follow the order of the comment above: not handled by the server, handled but
    // unanswered, and answered within the wait but not collected. The total is carried from round
    // to round: 700,000, then 1,300,000, then 1,900,000.
    for (const std::string fault : {"silence", "handled silence", "delay 0.1"}) {
        ChoosePack();
        Control("fail AndroidPurchaseRequest times 1 " + fault);
        Tap("Pay");
        Wait(1);
        Quit();

        ReachLobby();
        // An answered purchase is already confirmed and in the server's balance, so the next start
        // has nothing to show for it.
        const bool unseen = fault != "delay 0.1";
        ASSERT_EQ(Sees("ShopCreditPopUp"), unseen) << fault;
        if (unseen) TapWhenReady("Collect");
        UntilCredits(credits += kPackCredits);
        Quit();

        // A further start must find nothing left to validate, or the same purchase could be
        // credited again.
        Server().ClearRequests();
        ReachLobby();
        EXPECT_THAT(Requests(kValidation), IsEmpty()) << fault;
        EXPECT_FALSE(Sees("ShopCreditPopUp"));
    }
}

TEST_F(PurchaseJourney, PendingPlaysReachTheDailyBonus) {
    Store().Deliver("mega_star");
    Store().Deliver("pinora_fire");
    Until("ShopMegaPackPopUp");
    EXPECT_THAT(Store().Unconfirmed(), IsEmpty());
    const rewards::DailyBonusLoginPoco& board = Get<rewards::DailyBonusModel>().Login().value();
    // Read while the megapack's popup still stands, so the plays do not wait for its Collect.
    EXPECT_EQ(board.accumulatedPlays, 3);
    EXPECT_EQ(board.state, rewards::PinoraState::PinoraFire);
}

TEST_F(PurchaseJourney, APowerUpIsSavedOrUsed) {
    Store().Deliver("power_up_free_plays");
    ReachLobby();
    // Its buttons act as the press ends on them: a press that slides away does nothing.
    UntilReady("ShopPowerupPopup/Save");
    Drag("ShopPowerupPopup/Save", {-300, 0});
    EXPECT_TRUE(Sees("ShopPowerupPopup"));
    TapWhenReady("ShopPowerupPopup/Save");
    Wait(1);
    const Json saved = Json::Parse(Requests("SavePowerUp").at(0).request.body).At("powerUp");
    EXPECT_EQ(saved.At("type"), Json("free-plays"));
    EXPECT_EQ(saved.At("scope"), Json("slots"));

    OpenShop();
    // Bought through the action with a product from the catalogue, which is why the shop is opened
    // first: the list has to be loaded.
    Get<shop::PowerUpPurchaseProductAction>().Fire(Get<shop::IShopModel>().AvailableProducts()->powerUps.at(0));
    TapWhenReady("Pay");
    TapWhenReady("ShopPowerupPopup/Use");
    Until("ACTIVATED!");
    EXPECT_FALSE(Sees("ShopWindow"));
    EXPECT_EQ(Json::Parse(Requests("ActivatePowerUp").at(0).request.body).At("type"), Json("xp"));
}

TEST_F(PurchaseJourney, TheLobbyDoesNotWaitForEverForTheShopsPackage) {
    Control("fail /resources/OnDemand/Shop delay 45");
    Store().Deliver("mega_boost");
    Store().Deliver("welcome_package");
    ReachLobby();
    // Confirming does not wait for the shop's package. Only the popups do, and they come once the
    // delay is lifted.
    EXPECT_THAT(Store().Unconfirmed(), IsEmpty());
    EXPECT_FALSE(Sees("ShopMegaPackPopUp"));
    Control("heal");

    // The popups come one after the other in the order of delivery, and the second appears only
    // when the first is collected.
    for (const char* popup : {"ShopMegaPackPopUp", "ShopMegaPackWelcomePopUp"}) {
        Until(popup);
        for (int gift = 0; gift < 3; ++gift) TapWhenReady("Next");
        TapWhenReady("Collect");
    }
    UntilCredits(kStartCredits + 3'750'000);
}

}  // namespace
}  // namespace plexo::test

/*
 * Plays the rewarded-video offer in the lobby and in the shop, from the offer's button to the
 * credits paid, against a scripted ad service and a test server. Most tests enter through Arrive,
 * which fixes the player's level and bonus, and then tap the offer and pick an ending in the test
 * video. Results are read from the requests sent, the player's credits in the model and the text
 * on the credits bar, which may differ until the prize is collected. Faults are queued with
 * Control before the step that sends the request they are to meet.
 */
#include "account/ads/ad_mob_configuration.h"
#include "account/ads/ad_mob_model_impl.h"
#include "account/ads/ad_signals.h"
#include "engine/graphics/canvas.h"
#include "rewards/bono4h/bono4h_signals.h"
#include "tests/journeys/account/account_journey.h"

namespace plexo::test {
namespace {

using namespace account;
using testing::IsEmpty;
using testing::SizeIs;

struct AdsJourney : AccountJourney {
    // The prize in credits, as the shop test adds it up. The texts "2.50 K" and "2,500" expected
    // elsewhere spell the same amount, so they change with it.
    static constexpr Long kPrize = 2500;

    /// With the four-hour bonus still to wait for, unless it is to be ready.
    void Arrive(int level = 2, bool bonusIsReady = false) {
        // The first visit gives the server a player to change. The level and the bonus time are
        // set on that player, and the relaunch makes the game load them. Relaunch also clears the
        // recorded requests, so counts taken after Arrive begin with the second start.
        ReachLobby();
        Control(fmt::format("level {}", level));
        // Zero lies in the past, so the bonus is ready. Otherwise it is due an hour after the
        // server's time, in milliseconds, which is longer than the tests here run, so it does not
        // take the offer's place meanwhile.
        const Long readyAt = bonusIsReady ? 0 : ToUnixMilliseconds(Server().Now() + std::chrono::hours(1));
        Control(fmt::format(R"(state intervalBonus {{"readyAt": {}}})", readyAt));
        Relaunch();
        ReachLobby();
        // Gives the lobby's own look for an ad a second to end, since several tests use or check
        // WatchAd straight after this.
        Wait(1);
    }

    // The ending is a button of the test video: FinishVideo, CloseVideo or FailVideo. The closing
    // second lets the outcome settle, so a caller may check it at once.
    void Watch(std::string_view offer, std::string_view ending) {
        TapWhenReady(offer);
        TapWhenReady(ending);
        Wait(1);
    }

    // Looks for an ad on demand. Tests need it after they change the server's state, because time
    // passing does not bring the offer back by itself.
    void Request() {
        Get<RequestAdAction>().Fire();
        Wait(1);
    }
};

TEST(AdMobConfiguration, OnlyTheProEnvironmentUsesTheProductionUnit) {
    AdMobConfiguration configuration{.productionAdUnitId = "live", .testAdUnitId = "test"};
    // An environment added later is covered only once it is put in this list.
    for (const EnvironmentType environment :
         {EnvironmentType::Dev, EnvironmentType::Int, EnvironmentType::Qa, EnvironmentType::Pre}) {
        configuration.environment = environment;
        EXPECT_EQ(configuration.AdUnitId(), "test") << EnumName(environment);
    }
    configuration.environment = EnvironmentType::Pro;
    EXPECT_EQ(configuration.AdUnitId(), "live");
}

// Follows one ad to its end. The redeem goes out before the popup can be collected, yet the model
// keeps 100,000 until Collect is tapped; then the bar reads 100,000 + 2,500 = 102,500.
TEST_F(AdsJourney, AWatchedAdPaysWhenItsPopupClosesAndTheNextOneWaits) {
    Arrive();
    EXPECT_EQ(TextOf("WatchAd/Prize"), "2.50 K");
    Tap("WatchAd");
    Until("TestVideo");
    // No ending is tapped in this test, so the video has to run out by itself before the popup
    // comes.
    UntilReady("AdMobPrizePopup/Collect");
    // The dumped text is compared as a whole, so the order of the members and the two nulls count
    // as well.
    EXPECT_EQ(BodyOf("StartDisplayAd").Dump(),
              R"({"appId":"development","blockId":"rewarded-test","Headers":null,"Body":null})");
    EXPECT_EQ(Requests("RedeemAd").at(0).request.path, "/api/RedeemAd/ad-1-1");
    EXPECT_EQ(TextOf("AdMobPrizePopup/Amount"), "2,500");
    EXPECT_EQ(User().Credits(), kStartCredits);

    TapWhenReady("AdMobPrizePopup/Collect");
    Wait(3);
    EXPECT_EQ(TextOf("GamificationBar/Credits"), "102,500");
    Request();
    EXPECT_FALSE(Sees("WatchAd"));

    Wait(120);
    EXPECT_FALSE(Sees("WatchAd")) << "nothing looks at the clock by itself";
    // The count is taken before the check, to show that the availability check answers from what
    // the game already holds and does not ask the server for the wait again.
    const std::size_t asked = Requests("MillisToNextAdMob").size();
    Get<CheckAdAvailabilityAction>().Fire();
    Wait(1);
    EXPECT_TRUE(CanTap("WatchAd")) << "the loaded video is offered once asked";
    EXPECT_THAT(Requests("MillisToNextAdMob"), SizeIs(asked));
    Request();
    EXPECT_TRUE(CanTap("WatchAd"));
}

// A redeem whose answer does not tell the prize paid the one on offer, which is shown, also where it tells nothing at
// all. Where the game knows none, no figure is: the bar takes what the server holds, and nothing says that it failed.
TEST_F(AdsJourney, ARedeemThatDoesNotTellThePrizePaidTheOneOnOffer) {
    Arrive();
    struct Case {
        const char* fault;
        const char* bar;
    };
    // The rounds share one player, so the figures add up: 100,000 + 2,500 = 102,500, then 105,000.
    // The part after the loop pays once more and ends at 107,500.
    for (const auto& [fault, bar] : {Case{"omit prize", "102,500"}, Case{"handled body {}", "105,000"}}) {
        SCOPED_TRACE(fault);
        // The ad of the round before has started a wait. Setting it to zero lets the next request
        // bring an offer at once.
        Control(R"(state ads {"nextAt": 0})");
        Control(fmt::format("fail RedeemAd times 1 {}", fault));
        Request();
        Watch("WatchAd", "FinishVideo");
        UntilReady("AdMobPrizePopup/Collect");
        EXPECT_EQ(TextOf("AdMobPrizePopup/Amount"), "2,500");
        TapWhenReady("AdMobPrizePopup/Collect");
        Wait(3);
        EXPECT_EQ(TextOf("GamificationBar/Credits"), bar);
        EXPECT_EQ(User().Credits(), Server().CurrentPlayer()->Wallet().credits);
    }

    Control("fail RedeemAd omit prize");
    Control(R"(state ads {"nextAt": 0})");
    Request();
    TapWhenReady("WatchAd");
    // The prize is dropped while the video is open, after the offer has been asked for. The
    // redeem's answer omits it too, so neither side gives a figure and no popup may come.
    Get<AdMobModel>().adReward.reset();
    TapWhenReady("FinishVideo");
    Wait(3);
    EXPECT_FALSE(Sees("AdMobPrizePopup"));
    EXPECT_FALSE(Get<app::ISystemPopupModel>().SystemPopupOpen());
    EXPECT_EQ(TextOf("GamificationBar/Credits"), "107,500");
    EXPECT_EQ(User().Credits(), Server().CurrentPlayer()->Wallet().credits);
}

TEST_F(AdsJourney, AnAdThatIsNotWatchedPaysNothingAndIsOfferedAgain) {
    Arrive();
    // Each Watch taps the offer again, so the second one also shows that closing the video brought
    // the offer back.
    Watch("WatchAd", "CloseVideo");
    Watch("WatchAd", "FailVideo");
    // This refusal comes before any video, so no ending is tapped; it is enough that the offer
    // becomes ready again.
    Control("fail StartDisplayAd times 1 code ADS-0001");
    TapWhenReady("WatchAd");
    UntilReady("WatchAd");
    EXPECT_THAT(Requests("RedeemAd"), IsEmpty());

    // Refused on its only copy, the key was never redeemed.
    Control("fail RedeemAd times 1 code ADS-0002");
    Watch("WatchAd", "FinishVideo");
    EXPECT_TRUE(CanTap("WatchAd"));
    EXPECT_FALSE(Sees("AdMobPrizePopup"));
    EXPECT_EQ(User().Credits(), kStartCredits);
}

// The copy sent again is refused as a repeat with the code alone, after the first went unheard: only the credits that
// the server holds tell whether it paid that one. A key that it no longer offers, its first copy lost on the way, pays
// nothing, and the offer ends as after any refusal; a key redeemed on the copy whose answer was lost shows its prize,
// whose collect leaves the bar at the server's.
TEST_F(AdsJourney, ARepeatRefusedAfterALostCopyIsPaidAsTheServersCreditsTell) {
    Arrive();
    TapWhenReady("WatchAd");
    UntilReady("FinishVideo");
    // The key is taken away while the video is open and the first copy of the redeem is dropped,
    // so the copy that does arrive finds no key to pay for.
    Control(R"(state ads {"key": null})");
    Control("fail RedeemAd times 1 drop");
    const std::size_t details = Requests("UserDetail").size();
    Tap("FinishVideo");
    bool prizeShown = false;
    // Looked at after every frame, because a popup shown for a moment would be gone by the checks
    // below. The watcher refers to a local variable, so the empty call further down takes it off
    // before the test ends.
    AfterEachFrame([&] { prizeShown = prizeShown || Sees("AdMobPrizePopup"); });
    Until([&] { return !Get<IUiBlockerModel>().IsEnabled(); }, "the offer's end");
    Wait(3);
    AfterEachFrame({});
    EXPECT_FALSE(prizeShown) << "a prize shown that the server did not pay";
    EXPECT_FALSE(Get<app::ISystemPopupModel>().SystemPopupOpen()) << Tree();
    EXPECT_THAT(Requests("RedeemAd"), SizeIs(2));
    EXPECT_EQ(Requests("UserDetail").size(), details + 1) << "the balance in hand asked again";
    EXPECT_EQ(TextOf("GamificationBar/Credits"), "100,000");
    EXPECT_EQ(User().Credits(), kStartCredits);
    EXPECT_TRUE(CanTap("WatchAd"));

    // The two faults are met in order. The first copy is handled and only its answer is lost; the
    // second is answered with the code alone. The server has therefore paid, unlike in the first
    // half.
    Control("fail RedeemAd times 1 drop handled");
    Control("fail RedeemAd times 1 omit answer");
    Watch("WatchAd", "FinishVideo");
    UntilReady("AdMobPrizePopup/Collect");
    EXPECT_EQ(TextOf("AdMobPrizePopup/Amount"), "2,500");
    EXPECT_FALSE(Get<app::ISystemPopupModel>().SystemPopupOpen()) << Tree();
    Wait(1);
    EXPECT_EQ(TextOf("GamificationBar/Credits"), "100,000") << "the prize counted before it is collected";
    TapWhenReady("AdMobPrizePopup/Collect");
    Wait(3);
    EXPECT_EQ(TextOf("GamificationBar/Credits"), "102,500");
    EXPECT_EQ(User().Credits(), Server().CurrentPlayer()->Wallet().credits);
    EXPECT_FALSE(Sees("WatchAd"));
}

TEST_F(AdsJourney, TheOfferAndThePrizeTakeTheirTemplatesLayerAndSoundsFromTheConfiguration) {
    // The options are filled in before Arrive starts the game. The offer's layer is given as the
    // number 2 and expected as Hud, while the popup's layer comes by name from the other
    // configuration.
    Options().configurations["AdMobConfiguration"] = Json::Parse(
        R"({"adMobPrizePopupPrefab": "AdMobPrizeShopPopup", "adMobAnimationSortingLayer": 2, "admobPopup": "Ads/Clap"})");
    // The prize popup stands where ordinary popups do.
    Options().configurations["PopUpConfiguration"] = Json::Parse(R"({"popupSortingLayer": "Tutorial"})");
    Arrive();
    const Handle<Canvas> offer = Find("AdEntry").Children().at(0)->GetComponent<Canvas>();
    ASSERT_TRUE(offer);
    EXPECT_EQ(offer->GetSortingLayer(), SortingLayer::Hud);

    Tap("WatchAd");
    Until("TestVideo");
    Until("AdMobPrizeShopPopup/Collect");
    EXPECT_EQ(Find("AdMobPrizeShopPopup").GetComponent<Canvas>()->GetSortingLayer(), SortingLayer::Tutorial);
    // Checked as soon as Collect exists and not when it is ready, because Hears counts only a clip
    // that is still playing.
    EXPECT_TRUE(Hears("Ads/Clap"));
    EXPECT_FALSE(Sees("AdMobPrizePopup"));
    UntilReady("AdMobPrizeShopPopup/Collect");
}

TEST_F(AdsJourney, NothingIsOfferedBelowTheLevelOrWithoutAVideo) {
    // Below the level the game does not even ask for the wait. The empty list speaks of the second
    // start, as Arrive clears the requests of the first.
    Arrive(1);
    EXPECT_THAT(Requests("MillisToNextAdMob"), IsEmpty());

    Ads().Scripted().hasNothingToLoad = true;
    Arrive(2);
    EXPECT_FALSE(Sees("WatchAd"));

    Ads().Scripted() = {};
    AdMobConfiguration& configuration = Get<AdMobConfiguration>();
    // The old id is kept by the exchange so that it can be put back for the last part.
    const std::string unit = std::exchange(configuration.testAdUnitId, "");
    Request();
    EXPECT_FALSE(Sees("WatchAd"));

    configuration.testAdUnitId = unit;
    // Two requests in a row must leave one offer under AdEntry, not one for each.
    Request();
    Request();
    EXPECT_EQ(Find("AdEntry").Children().size(), 1u);
}

TEST_F(AdsJourney, NothingIsOfferedBeforeTheServerHasNamedTheWait) {
    Control("fail MillisToNextAdMob code USR-0001");
    Arrive();
    // The prize has been asked for, so what holds the offer back here is the wait that the server
    // refused to tell.
    EXPECT_THAT(Requests("GetAdPrize"), SizeIs(1));
    EXPECT_FALSE(Sees("WatchAd"));
}

// The lobby looks for an ad by itself; a world left while it looks reports nothing, and the next world looks again.
TEST_F(AdsJourney, ChangingWorldWhileTheLobbyLooksForAnAdReportsNothing) {
    Arrive();
    const auto& reports = RecordReports();
    SceneName world = SceneName::SlotsWorld;
    for (const char* route : {"MillisToNextAdMob", "GetAdPrize"}) {
        SCOPED_TRACE(route);
        // The silence keeps the request open, so the world is left while the look is still under
        // way.
        Control(fmt::format("fail {} times 1 silence", route));
        const std::size_t sent = Requests(route).size();
        Request();
        Until([&] { return Requests(route).size() > sent; }, "the request");
        // The loop starts from the slots world and goes to video bingo for the first route, then
        // back to slots for the second.
        world = world == SceneName::SlotsWorld ? SceneName::VideoBingoWorld : SceneName::SlotsWorld;
        TapWhenReady("GoTo" + EnumName(world));
        ExpectAQuietArrival(world, reports);
        // One request above the old count is the unanswered one; the second above it is the new
        // world's own.
        Until([&] { return Requests(route).size() > sent + 1; }, "the ad looked for again");
    }
    UntilReady("WatchAd");
}

TEST_F(AdsJourney, TheOfferGivesWayToTheFourHourBonus) {
    Arrive();
    ASSERT_TRUE(Sees("WatchAd"));
    // Clears the hour's wait that Arrive set, so that the check finds the bonus ready and puts it
    // up before the ad is asked for.
    Control("state intervalBonus clear");
    Get<rewards::CheckIfAvaiableBono4HAction>().Fire();
    Until("DiscoBall");
    Request();
    EXPECT_FALSE(Sees("WatchAd"));
}

TEST_F(AdsJourney, InTheShopTheCreditsChangeAtOnce) {
    // The bonus is ready here, which in the lobby would displace the offer; the shop makes its own
    // all the same.
    Arrive(2, true);
    Tap("GamificationBar/Credits");
    Watch("WatchShopAd", "FinishVideo");
    // Unlike in the lobby, the model counts the prize before Collect is tapped.
    EXPECT_EQ(User().Credits(), kStartCredits + kPrize);

    TapWhenReady("AdMobPrizeShopPopup/Collect");
    Until("CreditsCollect", 1);
    EXPECT_FALSE(Sees("WatchShopAd"));

    // An answer without the balance has it asked for at once; one without the prize paid the one on offer.
    Long paid = 1;
    for (const char* member : {"balance", "prize"}) {
        SCOPED_TRACE(member);
        Control(R"(state ads {"nextAt": 0})");
        Control(fmt::format("fail RedeemAd times 1 omit {}", member));
        Get<RequestAdShopAction>().Fire();
        Watch("WatchShopAd", "FinishVideo");
        UntilReady("AdMobPrizeShopPopup/Collect");
        EXPECT_EQ(TextOf("AdMobPrizeShopPopup/Amount"), "2,500");
        // paid starts at 1 for the ad above and is raised before it is used: the first round
        // expects 100,000 + 2 × 2,500 = 105,000, the second 107,500.
        EXPECT_EQ(User().Credits(), kStartCredits + ++paid * kPrize);
        TapWhenReady("AdMobPrizeShopPopup/Collect");
        UntilGone("AdMobPrizeShopPopup");
    }
}

TEST_F(AdsJourney, StartUpStopsWhenTheServiceOrItsConfigurationFails) {
    Ads().Scripted().failsToStart = true;
    Until(kGeneralError);
    // Start-up stops at the service, before its configuration is asked for.
    EXPECT_THAT(Requests("GetAdsConfig"), IsEmpty());

    Relaunch();
    // The service works again, so the second start gets as far as the configuration and stops
    // there, before the lobby is loaded.
    Ads().Scripted() = {};
    Control("fail GetAdsConfig code USR-0001");
    Until(kGeneralError);
    EXPECT_THAT(Requests("lobby"), IsEmpty());
}

}  // namespace
}  // namespace plexo::test

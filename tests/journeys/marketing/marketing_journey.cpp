/*
 * Checks what the game reports to its two marketing services, attribution and analytics, by
 * playing or by firing the marketing actions and then reading the calls that each service
 * recorded. The records run on through Quit and a second ReachLobby, so expected lists often span
 * two runs, and a check on the newest event takes the last entry. The same fact can take different
 * forms: attribution gets text where analytics gets numbers, as with "1" and 1. Configuration,
 * failing requests and a failing service are set up before the lobby is reached, since start-up
 * already sends events.
 */
#include "app/popups/popup_signals.h"
#include "engine/ui/button.h"
#include "games/slots/presentation/slots_models.h"
#include "lobby/rating/rating_signals.h"
#include "marketing/analytics_user_properties.h"
#include "marketing/marketing_signals.h"
#include "server/session/user_model.h"
#include "tests/journeys/journey.h"

namespace plexo::test {
namespace {

using namespace marketing;
using testing::ElementsAre;
using testing::IsEmpty;

struct MarketingJourney : Journey {
    /// The calls of one kind; for "track", of one event.
    static std::vector<Json> Calls(const CallRecord& service, const char* call, const char* event = nullptr) {
        std::vector<Json> calls;
        // The event is looked at only when the kind has matched and an event was asked for, so
        // calls of other kinds need not have that field. The calls keep the order in which they
        // were made.
        std::ranges::copy_if(service.Calls(), std::back_inserter(calls), [&](const Json& made) {
            return made.At("call") == call && (!event || made.At("event") == event);
        });
        return calls;
    }

    /// One parameter of each time that an event was tracked; null where it was absent.
    static std::vector<Json> Sent(const CallRecord& service, const char* event, const char* parameter) {
        std::vector<Json> values;
        for (const Json& call : Calls(service, "track", event)) {
            const Json* const value = call.At("properties").Find(parameter);
            // An absent parameter still takes a place in the list, so the value at an index
            // belongs to the event at that same index.
            values.push_back(value ? *value : Json());
        }
        return values;
    }

    // The user's property as it stands now: later "set" calls win over earlier ones, and a call
    // that does not mention the property leaves the previous value standing. Null if it was never
    // set.
    Json Profile(const char* property) {
        Json latest;
        for (const Json& call : Calls(Analytics(), "set")) {
            if (const Json* const value = call.At("properties").Find(property)) latest = *value;
        }
        return latest;
    }
};

TEST_F(MarketingJourney, AnalyticsWaitsForTheUserAndTheFirstSessionIsTheFirstRun) {
    ReachLobby();
    EXPECT_EQ(Calls(Attribution(), "start").at(0).At("environment"), "sandbox");
    // The user is made known before anything else, so no event can reach analytics without an
    // owner.
    EXPECT_EQ(Analytics().Calls().front().At("call"), "identify");
    std::int64_t sequence = 0;
    // Counts from 1 without gaps, so a lost, doubled or reordered event breaks the comparison.
    for (const Json& call : Calls(Analytics(), "track"))
        EXPECT_EQ(call.At("properties").At("EventSequenceNumber"), ++sequence);
    EXPECT_EQ(Profile("Authentication"), "Anonymous");
    EXPECT_EQ(Profile("Platform"), "ANDROID");

    // A token that comes only as bytes, with an empty text. It is passed on to analytics but must
    // not end up in the preferences.
    Get<SetDeviceTokenAction>().Fire({"", {1, 2, 3}});
    EXPECT_EQ(Calls(Analytics(), "pushDeviceToken").size(), 1u);
    EXPECT_EQ(Preferences().Find("AndroidDeviceToken"), nullptr) << "only an Android token is kept";
    Execute("token phone-1");
    EXPECT_EQ(Preferences().At("AndroidDeviceToken"), "phone-1");
    Attribution().ChangeAttribution({.network = "Ads", .campaign = "Summer"});
    EXPECT_EQ(Profile("AttributionCampaign"), "Summer");

    // The second run finds the preferences of the first, which is how it knows that it is not the
    // first session and that a token is stored.
    Quit();
    ReachLobby();
    EXPECT_THAT(Sent(Analytics(), "LoaderStart", "FirstSession"), ElementsAre(1, 0));
    EXPECT_THAT(Sent(Attribution(), "WorldEnter", "FirstSession"), ElementsAre("1", "0"));
    // One registration and one pushed token for both runs together, whereas analytics hears of the
    // stored token again at the second start.
    EXPECT_EQ(Calls(Attribution(), "track", "GuestRegister").size(), 1u);
    EXPECT_EQ(Calls(Attribution(), "pushToken").size(), 1u);
    EXPECT_EQ(Calls(Analytics(), "union").size(), 2u) << "the stored token is sent again";
}

TEST_F(MarketingJourney, TheLowBalanceFlagsGoOnlyWhenTheyHold) {
    ReachLobby();
    struct Case {
        Long credits, tickets;
        std::vector<std::string> flags;
    };
    // Lt leaves its limit out and Leq includes it: 100,000 credits raise nothing, 99,999 raise the
    // first flag and 500 both, while 501 raise only the first. Tickets below zero raise neither
    // ticket flag, though the balance itself is still sent as "-1".
    const Case cases[] = {{100'000, 100, {}},
                          {99'999, 99, {"TicketsLt100", "CreditsLt100000"}},
                          {500, 0, {"TicketsLt100", "TicketsLeq0", "CreditsLt100000", "CreditsLeq500"}},
                          {501, -1, {"CreditsLt100000"}}};
    for (const Case& balance : cases) {
        Get<IUserModel>().SetCredits(balance.credits);
        Get<IUserModel>().SetTickets(balance.tickets);
        Get<SendMarketingEventAction>().Fire(EventsTokens::StoreExit);
        // The last one, because the exits of the earlier cases are still on record.
        const Json sent = Calls(Attribution(), "track", "StoreExit").back().At("properties");
        std::vector<std::string> flags;
        // Flags are gathered in the order of this list, so the cases above have to name theirs in
        // the same order.
        for (const char* flag : {"TicketsLt100", "TicketsLeq0", "CreditsLt100000", "CreditsLeq500"}) {
            if (const Json* value = sent.Find(flag)) {
                EXPECT_EQ(*value, "1");
                flags.push_back(flag);
            }
        }
        EXPECT_EQ(flags, balance.flags) << balance.credits << " " << balance.tickets;
        EXPECT_EQ(sent.At("Tickets"), std::to_string(balance.tickets));
    }
}

TEST_F(MarketingJourney, TheNamesLabelsAndLimitsAreThoseOfTheConfiguration) {
    Options().configurations["MarketingConfiguration"] = Json::Parse(
        R"({"eventsNames": {"LoaderStart": "AppLoading"}, "anonymousAuthentication": "Guest", "lowCreditsLimit": 1000})");
    ReachLobby();
    EXPECT_THAT(Sent(Analytics(), "AppLoading", "FirstSession"), ElementsAre(1));
    // The configured name takes the place of the usual one; the event is not sent under both.
    EXPECT_THAT(Calls(Analytics(), "track", "LoaderStart"), IsEmpty());
    EXPECT_EQ(Profile("Authentication"), "Guest");

    // With the limit at 1000, a balance of 5000 raises no flag although it lies far below 100,000,
    // and 999 does. The flag keeps its name whatever the limit is.
    Get<IUserModel>().SetCredits(5000);
    Get<SendMarketingEventAction>().Fire(EventsTokens::StoreExit);
    EXPECT_FALSE(Calls(Attribution(), "track", "StoreExit").back().At("properties").Find("CreditsLt100000"));
    Get<IUserModel>().SetCredits(999);
    Get<SendMarketingEventAction>().Fire(EventsTokens::StoreExit);
    EXPECT_TRUE(Calls(Attribution(), "track", "StoreExit").back().At("properties").Find("CreditsLt100000"));
}

TEST_F(MarketingJourney, AnAttributionServiceThatDoesNotStartIsReportedAndTheGameGoesOn) {
    Attribution().FailStart("no network");
    // The log has to be on for the failure to be written, and is captured only while the game
    // starts. It is turned off again before the checks.
    Log::SetLevel(LogLevel::Info);
    testing::internal::CaptureStderr();
    ReachLobby();
    const std::string log = testing::internal::GetCapturedStderr();
    Log::SetLevel(LogLevel::Off);
    EXPECT_THAT(log, testing::HasSubstr("INIT_APP: Error initializing the app, error initializing marketing: The "
                                        "attribution service did not start: no network"));
    EXPECT_THAT(Calls(Attribution(), "start"), IsEmpty());
    EXPECT_FALSE(Calls(Attribution(), "track").empty()) << "events are still sent";
}

TEST_F(MarketingJourney, PurchasesThatStartWhileTheRatesAreAwaitedAreEachReportedOnceInDollars) {
    // The first request for the rates fails, so both purchases below start while no rate is known.
    // Their events have to be held back until a later request succeeds.
    Control("fail GetExchangeRates times 1 code USR-0001");
    ReachLobby();
    Get<SetInitPurchaseEventAction>().Fire({"Pack", "small", 0.9f, "EUR"});
    Get<SetInitPurchaseEventAction>().Fire({"Pack", "large", 9, "EUR"});
    Wait(1);
    // Prices are divided by the rate: at 0.9 euros to the dollar, 0.9 becomes 1 and 9 becomes 10.
    // Exactly two values also means that neither start was lost or sent twice.
    EXPECT_THAT(Sent(Attribution(), "PurchaseStart", "PurchaseAmountUsd"), ElementsAre("1", "10"));

    // None of these outcomes names a purchase, so they are put down to the one that started last,
    // the large pack. The reason decides whether a cancellation is reported as PurchaseCancel or
    // as PurchaseFailed.
    Get<SendCancelPurchaseEventAction>().Fire({"UserCancelled", ""});
    Get<SendCancelPurchaseEventAction>().Fire({"PaymentDeclined", "No funds"});
    Get<SendSuccessfulPurchaseEventAction>().Fire();
    Get<SendSuccessfulPurchaseEventAction>().Fire();
    EXPECT_THAT(Sent(Analytics(), "PurchaseCancel", "PackId"), ElementsAre("large"));
    EXPECT_THAT(Sent(Analytics(), "PurchaseFailed", "PurchaseFailureReason"), ElementsAre("PaymentDeclined"));
    // Two successes in a row, of which only the first may claim to be the first purchase.
    EXPECT_THAT(Sent(Analytics(), "PurchaseConfirmed", "FirstPurchase"), ElementsAre(1, 0));
    // Attribution is given the price as paid, 9 euros, and analytics the charge in dollars, 10.
    EXPECT_EQ(Calls(Attribution(), "track", "PurchaseConfirmed").at(0).At("revenue"), 9.0);
    EXPECT_NEAR(Calls(Analytics(), "charge").at(0).At("dollars").AsNumber(), 10, 0.001);
}

TEST_F(MarketingJourney, ARateOfNothingLeavesThePriceInDollarsUnknown) {
    // The rates arrive properly, but the euro's is zero and cannot be divided by. The real's shows
    // that the other rates stay usable: 11 / 5 = 2.2.
    Control(R"(fail GetExchangeRates times 2 status 200 body {"rates": {"EUR": 0, "BRL": 5}})");
    ReachLobby();
    Get<SetInitPurchaseEventAction>().Fire({"Pack", "large", 11, "BRL"});
    // Started last on purpose, so that the success below belongs to the purchase whose price in
    // dollars is unknown. It is still confirmed and charged, with 0 as the amount.
    Get<SetInitPurchaseEventAction>().Fire({"Pack", "small", 9, "EUR"});
    Wait(1);
    Get<SendSuccessfulPurchaseEventAction>().Fire();
    EXPECT_THAT(Sent(Attribution(), "PurchaseStart", "PurchaseAmountUsd"), ElementsAre("2.2", "0"));
    EXPECT_THAT(Sent(Analytics(), "PurchaseConfirmed", "PurchaseAmountUsd"), ElementsAre(0.0));
    EXPECT_EQ(Calls(Analytics(), "charge").at(0).At("dollars"), 0.0);
}

TEST_F(MarketingJourney, AnEventThatCannotBeBuiltCostsOnlyItself) {
    ReachLobby();
    // No purchase has started, so there is nothing to confirm. The ticket event two lines on has
    // to arrive all the same, with a price of 0 as no unlock was tried.
    Get<SendSuccessfulPurchaseEventAction>().Fire();
    Get<SendGoToSceneEventAction>().Fire(static_cast<SceneName>(100));
    Get<SendInsufficientTicketsEventAction>().Fire();
    EXPECT_THAT(Calls(Analytics(), "track", "PurchaseConfirmed"), IsEmpty());
    EXPECT_THAT(Sent(Analytics(), "UserNoTicketsToUnlock", "ItemPrice"), ElementsAre(0));
}

TEST_F(MarketingJourney, AnEmailIsOnlySentWithConsent) {
    ReachLobby();
    FacebookLoginEvent user{.facebookId = "7010",
                            .name = "Ana Ruiz",
                            .firstName = "Ana",
                            .lastName = "Ruiz",
                            .email = "ana@mail.example",
                            .birthday = "02/30",
                            .hasMailingConsent = true};
    // At every level, the most talkative included.
    Log::SetLevel(LogLevel::Debug);
    testing::internal::CaptureStderr();
    Get<SendFacebookLoginEventAction>().Fire(user);
    Execute("token phone-secret");
    const std::string log = testing::internal::GetCapturedStderr();
    Log::SetLevel(LogLevel::Off);
    // These two checks prove that the log was written at all; in an empty log the search for
    // personal data below would find nothing either.
    EXPECT_THAT(log, testing::HasSubstr("MARKETING EVENT_NAME: "));
    EXPECT_THAT(log, testing::HasSubstr("A push notification token was received"));
    for (const char* secret : {"7010", "Ana", "Ruiz", "ana@mail.example", "phone-secret"}) {
        EXPECT_THAT(log, testing::Not(testing::HasSubstr(secret))) << "the log is no place for it";
    }

    EXPECT_EQ(Profile("$email"), "ana@mail.example");
    // The text "null", for a user who came without a gender. A property that was never sent would
    // read as a null value instead.
    EXPECT_EQ(Profile("Gender"), "null");
    // The birthday has no year, so no age can be worked out from it.
    EXPECT_EQ(Profile("Age"), "");

    user.hasMailingConsent = false;
    Get<SendFacebookLoginEventAction>().Fire(user);
    // The address has to be overwritten with an empty text. Merely leaving it out would not do, as
    // Profile would still find the one sent with consent.
    EXPECT_EQ(Profile("$email"), "");
    EXPECT_EQ(Profile("Email"), "");
}

TEST_F(MarketingJourney, AWorldARoomAndBackOpenAndCloseTheirSessions) {
    Control("balance credits 90000 tickets 1000");
    UntilReady("Quelmora");
    Control("level 30");
    TapWhenReady("Quelmora");
    // The popup comes up only if the game is still locked. Unlocking does not enter the game, so
    // its card is tapped a second time.
    if (Sees("UnlockItemPopup")) {
        TapWhenReady("Unlock");
        TapWhenReady("Quelmora");
    }
    UntilReady("HelpButton");
    for (const char* outcome : {"win", "lose"}) {
        Control(std::string("next slots ") + outcome);
        const auto inState = [&](games::slots::GameStates state) {
            // The state is captured by value because the returned check outlives this call, and
            // with it the parameter.
            return [&, state] { return Get<games::slots::ISlotsGameStateModel>().State() == state; };
        };
        TapWhenReady("PlayButton");
        // The game is idle until the press takes hold, so waiting for Idle alone could be over
        // before the spin had begun.
        Until(inState(games::slots::GameStates::Spinning), "the spin");
        Until(inState(games::slots::GameStates::Idle), "the end of the spin", 400);
    }
    TapWhenReady("GamificationBar/Back");
    UntilReady("Quelmora");

    // What each kind of event said of its sessions, in the order the attribution service heard them.
    std::vector<std::string> order;
    for (const Json& call : Calls(Attribution(), "track")) {
        const std::string event = call.At("event").AsString();
        // Popups and other events may fall in between; only those that open, use or close a
        // session matter here.
        if (event == "WorldEnter" || event == "WorldExit" || event == "GameEnter" || event == "GamePlay" ||
            event == "GameWon" || event == "GameExit")
            order.push_back(event);
    }
    // Leaving a game reports the world's exit before the game's, and both come before the lobby's
    // new WorldEnter. There are two plays but one GameWon, as the second spin was made to lose.
    EXPECT_THAT(order, ElementsAre("WorldEnter", "GameEnter", "GamePlay", "GameWon", "GamePlay", "WorldExit",
                                   "GameExit", "WorldEnter"));

    const std::vector<Json> worlds = Sent(Attribution(), "WorldEnter", "WorldSid");
    EXPECT_NE(worlds.at(0), worlds.at(1)) << "a fresh world session";
    EXPECT_EQ(Sent(Attribution(), "WorldExit", "WorldSid").at(0), worlds.at(0));
    // Compares whole lists: as many exits as entries, each with the session of its entry.
    EXPECT_EQ(Sent(Attribution(), "GameExit", "GameSid"), Sent(Attribution(), "GameEnter", "GameSid"));
    // Sent gives null for a missing parameter, so the second WorldEnter carried no game session.
    EXPECT_THAT(Sent(Attribution(), "WorldEnter", "GameSid").back(), Json()) << "the game session is closed";
    const std::vector<Json> plays = Sent(Attribution(), "GamePlay", "PlayId");
    EXPECT_NE(plays.at(0), plays.at(1));
    // The win belongs to the first spin, the one that was made to win.
    EXPECT_EQ(Sent(Attribution(), "GameWon", "PlayId").at(0), plays.at(0));
    EXPECT_THAT(Sent(Analytics(), "GamePlay", "PlayId"), testing::ContainerEq(plays));
    EXPECT_THAT(Sent(Attribution(), "GameEnter", "SkyluneSize"), ElementsAre("NoSize"));

    // Each service numbers its own events.
    for (const CallRecord* service :
         {static_cast<const CallRecord*>(&Attribution()), static_cast<const CallRecord*>(&Analytics())}) {
        std::int64_t sequence = 0;
        for (const Json& call : Calls(*service, "track")) {
            const Json number = call.At("properties").At("EventSequenceNumber");
            // Attribution sends its numbers as text and analytics as integers, so both forms are
            // read before they are compared with the count.
            EXPECT_EQ(number.IsString() ? std::stoll(number.AsString()) : number.AsInteger(), ++sequence);
        }
    }
}

TEST_F(MarketingJourney, TheShopABannerAGameUnlockAGiftAndARatingAreEachReported) {
    Control(R"(shared promotions {"ids": ["Megapacks"]})");
    ReachLobby();

    TapWhenReady("GamificationBar/Credits");
    UntilReady("CreditsTab");
    EXPECT_THAT(Sent(Attribution(), "StoreEnter", "PriorObjectName"), ElementsAre("Icon_Credits"));
    EXPECT_THAT(Sent(Analytics(), "StoreEnter", "PriorObjectName"), ElementsAre("Icon_Credits"));
    TapWhenReady("ShopWindow/Close");
    UntilGone("ShopWindow");
    EXPECT_EQ(Calls(Attribution(), "track", "StoreExit").size(), 1u);

    TapWhenReady("Banner0");
    UntilReady("SEE OFFERS");
    // Fired on the button itself, so the test does not depend on which part of the dimmed area the
    // popup leaves free.
    Find("PromotionPopup/Dim").GetComponent<Button>()->OnClick.Fire();
    UntilGone("PromotionPopup");
    EXPECT_EQ(Calls(Analytics(), "track", "InAppBannerOpen").size(), 1u);
    EXPECT_THAT(Sent(Analytics(), "PopUpBannerCloseCancel", "AdvertButtonAction"), testing::SizeIs(1));

    // Tapped twice in all: the first popup is declined and the second accepted, which makes two
    // openings, one cancel and one yes.
    TapWhenReady("Brastelle");
    TapWhenReady("NotNow");
    UntilGone("UnlockItemPopup");
    EXPECT_EQ(Calls(Analytics(), "track", "PopupUnlockGameClosedCancel").size(), 1u);
    TapWhenReady("Brastelle");
    TapWhenReady("Unlock");
    // The unlock is not done the moment the button is tapped, so the test waits for its event
    // before it looks at the details.
    Until([&] { return !Calls(Attribution(), "track", "GameUnlock").empty(); }, "the unlock");
    EXPECT_EQ(Calls(Analytics(), "track", "PopupUnlockGameOpen").size(), 2u);
    EXPECT_THAT(Sent(Attribution(), "GameUnlock", "UnlockedGame"), ElementsAre("Brastelle_Base"));
    EXPECT_THAT(Sent(Attribution(), "GameUnlock", "FirstUnlockedGame"), ElementsAre("1"));
    EXPECT_THAT(Sent(Analytics(), "PopupUnlockGameClosedYes", "ItemId"), ElementsAre("Brastelle_Base"));
    EXPECT_THAT(Sent(Analytics(), "GameUnlock", "FirstUnlockedGame"), ElementsAre(1));
    UntilReady("Solmarra");
    // Read before the tap, to be compared with the price in the event. std::stoll stops at the
    // first character that is not a digit, so the label has to show the price without separators.
    const std::string price = TextOf("Solmarra/Price");
    TapWhenReady("Solmarra");
    TapWhenReady("Unlock");
    UntilReady("PopUpNoCredits/Decline");
    EXPECT_THAT(Sent(Attribution(), "UserNoTicketsToUnlock", "ItemId"), ElementsAre("Solmarra_Base"));
    EXPECT_THAT(Sent(Analytics(), "UserNoTicketsToUnlock", "ItemPrice"), ElementsAre(std::stoll(price)));
    Tap("PopUpNoCredits/Decline");
    UntilGone("PopUpNoCredits");

    TapWhenReady("GiftsButton");
    UntilReady("GiftsHelp");
    Wait(0.5);
    // The gift is fixed before the slot is opened; the position reported afterwards is that of the
    // slot tapped, 2.
    Control(R"(next gift {"credits": 1000})");
    TapWhenReady("Slot2");
    Until([&] { return !Calls(Analytics(), "track", "GiftPlusOpen").empty(); }, "the gift");
    EXPECT_THAT(Sent(Analytics(), "GiftPlusOpen", "GiftPosition"), ElementsAre(2));
    EXPECT_THAT(Calls(Analytics(), "track", "PopupGiftsOpen"), testing::SizeIs(1));
    Quit();

    ReachLobby();
    // Clears any wish not to be asked again, which would keep the popup away.
    GetGame().GetEngine().Get<IPreferences>().SetInt("RateAppDontShowAgain", 0);
    Get<lobby::ShowRateAppPopupAction>().Fire();
    // Asking for the popup only puts it in line; this brings it to the screen.
    Get<DequeueApplicationPopupAction>().Fire();
    UntilReady("RateAppPopup");
    Tap("Star4");
    UntilGone("RateAppPopup");
    EXPECT_THAT(Sent(Analytics(), "PopupReviewStoresEnd", "TotalStars"), ElementsAre(4));
    EXPECT_EQ(Calls(Analytics(), "track", "PopupReviewStoresStart").size(), 1u);
}

TEST_F(MarketingJourney, TheUserPropertiesStepEndsAtOnceAndSendsNothing) {
    ReachLobby();
    EXPECT_EQ(SetAnalyticsUserPropertiesRequestVo("7", true).loginMethod, "Facebook");
    EXPECT_EQ(SetAnalyticsUserPropertiesRequestVo("7", false).loginMethod, "Anonymous");

    auto& interactor = Get<SetAnalyticsUserPropertiesInteractor>();
    // Reaching the lobby has already made calls, so the counts are taken here and compared at the
    // end.
    const std::size_t attribution = Attribution().Calls().size();
    const std::size_t analytics = Analytics().Calls().size();
    int ended = 0;
    interactor.OnEnded.Add(&interactor, [&ended](const NothingResponseVo&) { ++ended; });
    for (int time = 1; time <= 2; ++time) {
        interactor.Interact({"7", false});
        // No Step lies between Interact and this check, so the step must end within the call, each
        // time it is run.
        EXPECT_EQ(ended, time) << "before Interact returns";
    }
    EXPECT_EQ(Attribution().Calls().size(), attribution);
    EXPECT_EQ(Analytics().Calls().size(), analytics);
}

TEST_F(MarketingJourney, FreshInstallStepsAreStoredOnceAndSentNowhere) {
    ReachLobby();
    const std::size_t analytics = Analytics().Calls().size();
    auto& track = Get<TrackFreshInstallEventAction>();
    track.Fire({FreshInstallFunnelEventValue::kTutorialChangeNick});
    // The same step again: the stored value has to stay 1, a mark that it was reached and no
    // counter.
    track.Fire({FreshInstallFunnelEventValue::kTutorialChangeNick});
    track.Fire({""});
    // Neither an empty step nor this one may leave an entry in the preferences.
    track.Fire({FreshInstallFunnelEventValue::kWrongFunnel});
    EXPECT_EQ(Preferences().At("TUTORIAL_NAME"), 1);
    EXPECT_EQ(Preferences().Find("WRONG_FUNNEL"), nullptr);
    EXPECT_EQ(Preferences().Find(""), nullptr);
    EXPECT_EQ(Analytics().Calls().size(), analytics);
}

}  // namespace
}  // namespace plexo::test

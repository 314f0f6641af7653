/*
 * Takes the Facebook connection through its life: connect and reward, the merge of two accounts,
 * the login at start-up, logging out, and a gift link that comes in the midst of a sign-in. Tests
 * reach the lobby, pick a user or a failure in the test dialog through Connect, and compare
 * popups, requests, stored values and credits. AsAna connects without a merge unless the server is
 * told otherwise, while AsBruno leads to the merge offer, where Confirm settles which account
 * stays. Cases that end without a connection close with ExpectLobbyWorks.
 */
#include "account/facebook/facebook_signals.h"
#include "app/popups/generic_popups.h"
#include "app/popups/popup_signals.h"
#include "app/system_actions.h"
#include "engine/graphics/canvas.h"
#include "engine/graphics/image.h"
#include "engine/ui/toggle.h"
#include "foundation/error_report.h"
#include "lobby/settings/settings_signals.h"
#include "lobby/settings/user_settings_model.h"
#include "push/push_signals.h"
#include "server/storage/local_storage.h"
#include "tests/journeys/account/account_journey.h"

namespace plexo::test {
namespace {

using namespace account;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::Not;
using testing::SizeIs;

struct FacebookJourney : AccountJourney {
    std::string Stored(std::string_view key) { return Get<PlayerPrefStorageInteractor>().GetString(key); }
    // Goes through value(), so a profile must have been set first.
    std::string ProfileName() { return Get<lobby::IUserSettingsModel>().FacebookUserInfo().value().facebookName; }
    bool IsChosen(std::string_view account) { return Find(account).GetComponent<Toggle>()->IsOn(); }

    // Returns as soon as the popup exists. The tests that go on from here wait 0.6 seconds or more
    // before they tap Confirm.
    void ReachMergeOffer() {
        ReachLobby();
        Connect("AsBruno");
        Until("MergeAccountPopup");
    }

    void Keep(std::string_view account) {
        TapWhenReady(account);
        Tap("Confirm");
    }

    // The common ending where no account was connected. Besides what is on screen, it checks that
    // the push channel has exactly one consumer, neither lost nor doubled, and that a refresh
    // still gets through to the server.
    void ExpectLobbyWorks() {
        Wait(1);
        EXPECT_FALSE(Sees(kConnectPopup));
        EXPECT_TRUE(CanTap("LinkFacebook"));
        EXPECT_EQ(Broker().ConsumerCount(), 1u);

        // The server's balance is put one credit above what the game holds, so the equality below
        // can come only from a fresh answer.
        const Long credits = User().Credits() + 1;
        Control(fmt::format("balance credits {}", credits));
        Get<lobby::RefreshUserCreditsAction>().Fire();
        Wait(0.5);
        EXPECT_EQ(User().Credits(), credits);
    }
};

TEST_F(FacebookJourney, TheReminderLeadsToAConnectThatPaysOnceAndLasts) {
    StartUnasked();
    // The consent questions are answered beforehand, so that no popup of theirs stands in the
    // reminder's way.
    Control(R"(shared gdpr {"tarvoPolicy": true, "thirdPartyPolicy": false})");
    ReachLobby();
    EXPECT_EQ(Facebook().Application(), 0);
    EXPECT_EQ(TextOf("PrizeMark"), "+50 K");
    Until(kConnectPopup, 200);
    // The reminder comes 180 seconds into the game's clock; the 200 above is only the limit of the
    // wait.
    EXPECT_NEAR(Get<Clock>().Time(), 180, 1);
    Wait(0.5);
    EXPECT_EQ(TextOf("Offer/Reward/Amount"), "50,000");

    Tap("Offer/Connect");
    TapWhenReady("AsAna");
    Until("Connected");
    // The page must still stand after 2.7 seconds and be gone within 0.5 more, so it closes by
    // itself about three seconds after it appears.
    Wait(2.7);
    EXPECT_EQ(TextOf("Connected/Reward"), "50,000");
    UntilGone(kConnectPopup, 0.5);

    // The token holds a bar, which is escaped as %7C in the path but stays as it is in the JSON
    // body below.
    EXPECT_EQ(Requests("LogInFacebook").at(0).request.path, "/api/LogInFacebook/test-token%7C1001");
    EXPECT_EQ(BodyOf("FacebookLogin").At("token"), "test-token|1001");
    EXPECT_THAT(Requests("FacebookRewardRedeem"), SizeIs(1));
    EXPECT_EQ(User().Credits(), kStartCredits + kReward);
    EXPECT_EQ(User().Tickets(), 120);
    EXPECT_EQ(ProfileName(), "Ana Reyes");
    EXPECT_EQ(Stored("FacebookUserId"), "1001");
    // The token is kept between starts, but must not stand in the preferences as plain text.
    EXPECT_THAT(Preferences().Dump(), Not(HasSubstr("test-token")));

    Relaunch();
    ReachLobby(SceneName::VideoBingoWorld);
    // The start signs in through Facebook alone: no anonymous login beside it, and no second
    // reward.
    EXPECT_THAT(Requests("FacebookLogin"), SizeIs(1));
    EXPECT_THAT(Requests("login"), IsEmpty());
    EXPECT_THAT(Requests("FacebookRewardRedeem"), IsEmpty());
    EXPECT_TRUE(CanTap("LeaveFacebook"));
    // Relaunch clears the server's requests but not the analytics calls, so the one event found is
    // that of the first connect.
    EXPECT_EQ(Tracked(R"("event":"FacebookLogin")"), 1) << "the login at start-up sends no event";
}

TEST_F(FacebookJourney, ASecondLoginWhileTheFirstIsUnderWayLeavesItAloneAndTheRewardIsPaid) {
    ReachLobby();
    // The delay holds the login open, so that the second login action falls within it.
    Control("fail FacebookLogin times 1 delay 1");
    Connect("AsAna");
    Until([&] { return !Requests("FacebookLogin").empty(); }, "the login");
    Get<FacebookLoginAction>().Fire();
    Until("Connected");
    UntilGone(kConnectPopup, 5);
    EXPECT_THAT(Requests("FacebookLogin"), SizeIs(1));
    EXPECT_THAT(Requests("FacebookRewardRedeem"), SizeIs(1));
    EXPECT_EQ(User().Credits(), kStartCredits + kReward);
    EXPECT_FALSE(IsBlocked());
}

// A chooser refresh asked for while the login runs is refused, and leaves the login's block alone.
TEST_F(FacebookJourney, AnEventPushDuringTheLoginLeavesTheLobbyBlockedUntilTheLoginEnds) {
    ReachLobby();
    Control("fail FacebookLogin times 1 delay 2");
    Connect("AsAna");
    Until([&] { return !Requests("FacebookLogin").empty(); }, "the login");
    // Counted before the push: the number must stand still while the login runs, and grow once the
    // login has ended.
    const std::size_t lists = Requests("lobbyWorld").size();
    Get<push::SlotsEventStartNotification>().Fire({"slot", "First"});
    // Half a second lies well within the two seconds by which the login is delayed.
    Wait(0.5);
    EXPECT_TRUE(IsBlocked()) << "the login is still under way";
    EXPECT_EQ(Requests("lobbyWorld").size(), lists);
    Until("Connected");
    UntilGone(kConnectPopup, 5);
    UntilReady("Quelmora");
    EXPECT_FALSE(IsBlocked());
    EXPECT_FALSE(Sees("Refreshing") || Sees(kGeneralError));
    EXPECT_GT(Requests("lobbyWorld").size(), lists) << "the login reloads the list";
}

TEST_F(FacebookJourney, TheReminderWaitsAnotherWhileBehindAPopup) {
    StartUnasked();
    Control(R"(shared gdpr {"tarvoPolicy": true})");
    ReachLobby();
    // Brings the clock to 170, ten seconds before the reminder is due. The popup stays open until
    // 185, so the reminder finds it in the way at 180 and waits another 180 seconds, to 360.
    Wait(170 - Get<Clock>().Time());
    Get<OpenTwoButtonGenericPopupAction>().Fire({"HEY", "HEY", "", "BUTTON_YES", "BUTTON_NO"});
    Wait(15);
    Tap("Decline");
    Until(kConnectPopup, 200);
    EXPECT_NEAR(Get<Clock>().Time(), 360, 1);

    TapWhenReady("Offer/Close");
    EXPECT_FALSE(Sees(kConnectPopup));
}

TEST_F(FacebookJourney, AConnectThatDoesNotSucceedLeavesTheLobbyWorking) {
    ReachLobby();
    Connect("CancelLogin");
    ExpectLobbyWorks();

    Connect("FailLogin");
    TapWhenReady("PopupFacebookError/Connect");
    // The dialog is answered, but without the permissions. The login then ends on the device: no
    // token is kept and the server is not asked.
    Facebook().Scripted().withholdsPermissions = true;
    TapWhenReady("AsAna");
    ExpectLobbyWorks();
    EXPECT_FALSE(Facebook().AccessToken());
    EXPECT_THAT(Requests("LogInFacebook"), IsEmpty());

    Facebook().Scripted() = {};
    Control("fail LogInFacebook times 1 code SOC-0010");
    Connect("AsAna");
    ExpectLobbyWorks();

    // No user is picked from here on, since the dialog was answered in the step before; the tap
    // alone leads to the requests. The faults are a merge offered without its details, a refused
    // login and an empty answer to the login.
    for (const char* fault : {R"(LogInFacebook times 1 body {"canMerge": true})", "FacebookLogin times 1 code SOC-0099",
                              "FacebookLogin times 1 body {}"}) {
        SCOPED_TRACE(fault);
        Control(std::string("fail ") + fault);
        Tap("LinkFacebook");
        ExpectLobbyWorks();
        EXPECT_FALSE(IsLogged());
    }

    // The server has forgotten the link, so the login turns into one more connect.
    Control("fail FacebookLogin times 1 code SOC-0011");
    Tap("LinkFacebook");
    Until("Connected");
    EXPECT_EQ(Stored("FacebookUserId"), "1001");
}

TEST_F(FacebookJourney, TheAccessTokenIsInNoLog) {
    ReachLobby();
    // The faults bring the lines written for failed requests into the log as well, not only those
    // of a success.
    Control("fail LogInFacebook times 1 drop");
    Control("fail LogInFacebook times 1 silence");
    Control("fail LogInFacebook times 1 status 502");

    testing::internal::CaptureStderr();
    // The level is raised only once the capture is on, and set to Off again before the text is
    // taken, so the log covers just the connect.
    Log::SetLevel(LogLevel::Debug);
    Connect("AsAna");
    UntilGone(kConnectPopup);
    Log::SetLevel(LogLevel::Off);
    const std::string log = testing::internal::GetCapturedStderr();

    // Shows that the request was logged at all; an empty log would pass the next check without
    // proving anything.
    EXPECT_THAT(log, HasSubstr("api/LogInFacebook"));
    EXPECT_THAT(log, Not(HasSubstr("test-token")));
}

TEST_F(FacebookJourney, AConnectPopupThatWaitsItsTurnFollowsTheFlow) {
    ReachLobby();
    // This popup is open first, so the connect popup has to wait its turn while the sign-in goes
    // on.
    Get<OpenTwoButtonGenericPopupAction>().Fire({"HEY", "HEY", "", "BUTTON_YES", "BUTTON_NO"});
    Get<FacebookConnectAction>().Fire();
    TapWhenReady("AsAna");
    Wait(2);
    // The test leaves open whether the first popup still stands at this point, and closes it only
    // where it does.
    if (Sees("Decline")) Tap("Decline");
    UntilGone(kConnectPopup, 4);
    EXPECT_EQ(User().Credits(), kStartCredits + kReward);
}

TEST_F(FacebookJourney, WithoutAProfileTheConnectStillEnds) {
    ReachLobby();
    // The address leads to a file that is not a picture, so the profile cannot be loaded; the name
    // then falls back to "Player".
    Facebook().Users().front().pictureUrl = "file:///etc/hostname";
    Connect("AsAna");
    Until("Connected");
    EXPECT_EQ(ProfileName(), "Player");
    UntilReady("LeaveFacebook");
}

TEST_F(FacebookJourney, AFailureThatLeavesTheAccountInDoubtOffersARestart) {
    for (const std::string key : {"FacebookRewardRedeem", "UserDetail", "lobby"}) {
        SCOPED_TRACE(key);
        ReachLobby();
        Control("fail " + key + " times 1 code USR-0001");
        // The rounds connect the same user, so the mark of a paid reward is cleared to make the
        // reward due again in each.
        Control("shared facebookRewarded clear");
        Get<FacebookConnectAction>().Fire();
        // A round that failed late may have left the player logged in, in which case the dialog
        // does not come.
        if (!IsLogged()) TapWhenReady("AsAna");
        Until(kGeneralError);
        Wait(0.5);
        EXPECT_FALSE(IsBlocked());
        if (key == "FacebookRewardRedeem") EXPECT_FALSE(Sees(kConnectPopup));
        Relaunch();
    }
}

TEST_F(FacebookJourney, KeepingTheCloudAccountSignsInToItAndConnectsAgain) {
    ReachMergeOffer();
    Wait(0.6);
    // The cloud account is chosen in advance here, so Confirm alone keeps it.
    EXPECT_TRUE(IsChosen("CloudAccount"));
    EXPECT_EQ(TextOf("CloudAccount/Credits/Amount"), "840,000");
    EXPECT_FLOAT_EQ(Find("CloudAccount/Tickets/Fill").GetComponent<Image>()->FillAmount(), 0.48f);
    EXPECT_FLOAT_EQ(Find("CurrentAccount/Tickets/Fill").GetComponent<Image>()->FillAmount(), 0.8f);
    // While the choice is open, no token is stored yet.
    EXPECT_EQ(Stored("FacebookToken"), "");

    // Clears the requests of the first sign-in, so that the counts below are those of the merge
    // alone: one login to the kept account, then one connect.
    Server().ClearRequests();
    Tap("Confirm");
    UntilReady("LeaveFacebook");
    EXPECT_EQ(BodyOf("MergeFacebookAccount").At("account"), "CLOUD_ACCOUNT");
    for (const char* key : {"login", "LogInFacebook", "FacebookLogin"}) EXPECT_THAT(Requests(key), SizeIs(1)) << key;
    EXPECT_EQ(User().Level(), 12);
    EXPECT_EQ(TextOf("GamificationBar/Credits"), "840,000");
    EXPECT_EQ(Tracked(R"("call":"reset")"), 1);
    // The other account's profile begins anew: a reset, then that account's identity, then one login pair.
    const auto& calls = Analytics().Calls();
    const auto reset = std::ranges::find_if(calls, [](const Json& call) { return call.At("call") == "reset"; });
    // The search starts at the reset, so an identity sent earlier is not taken for the new one.
    // Without a reset it starts at the end and finds nothing, which the assertion below catches as
    // well.
    const auto identify =
        std::find_if(reset, calls.end(), [](const Json& call) { return call.At("call") == "identify"; });
    ASSERT_NE(identify, calls.end());
    EXPECT_NE(identify->At("userId"), calls.front().At("userId"));
    EXPECT_EQ(Tracked(R"("event":"FacebookLogin")"), 1);
    EXPECT_EQ(std::ranges::count_if(
                  Attribution().Calls(),
                  [](const Json& call) { return call.Dump().find(R"("event":"FacebookLogin")") != std::string::npos; }),
              1);
}

// The other account's lobby leaves out its level: the level is the one that its profile has just told, not the one of
// the account left.
TEST_F(FacebookJourney, KeepingTheCloudAccountWhoseLobbyLeavesOutTheLevelTakesTheProfilesLevel) {
    ReachMergeOffer();
    Wait(0.6);
    // Set once the offer is up, so that it spares the lobby of the first account and meets the one
    // loaded after the merge.
    Control("fail lobby omit currentLevel");
    Tap("Confirm");
    UntilReady("LeaveFacebook");
    EXPECT_EQ(User().Level(), 12);
    EXPECT_EQ(TextOf("GamificationBar/Medal"), "12");
}

TEST_F(FacebookJourney, KeepingTheCurrentAccountIsNotOverruledAndLasts) {
    ReachMergeOffer();
    Find("CurrentAccount").GetComponent<Toggle>()->SetOn(true);
    // The second gives a late choice of the cloud account time to overrule the player's; the body
    // sent shows that none did.
    Wait(1);
    Tap("Confirm");
    UntilReady("LeaveFacebook");
    EXPECT_EQ(BodyOf("MergeFacebookAccount").At("account"), "CURRENT_ACCOUNT");
    EXPECT_EQ(User().Level(), 1);

    Relaunch();
    ReachLobby();
    EXPECT_TRUE(IsLogged());
    // The kept account still has its 100,000: this merge added no reward of 50,000.
    EXPECT_EQ(User().Credits(), kStartCredits);
}

TEST_F(FacebookJourney, AMergeNeedsAChoiceCanBeDeclinedAndSaysWhenItFails) {
    // With the account set like this, neither side is chosen in advance. Confirm then sends
    // nothing, and the popup can still be closed.
    Control("facebook 1002 1");
    ReachMergeOffer();
    Wait(1);
    Tap("Confirm");
    Tap("MergeAccountPopup/Close");
    EXPECT_THAT(Requests("MergeFacebookAccount"), IsEmpty());
    ExpectLobbyWorks();

    Control("fail MergeFacebookAccount code ERR-0003");
    // No user is picked, as the dialog was answered before the merge was declined.
    Tap("LinkFacebook");
    Keep("CloudAccount");
    Until(kGeneralError);
    EXPECT_FALSE(Sees(kConnectPopup));
}

TEST_F(FacebookJourney, AMergeWhosePopupTheConfigurationLacksIsReportedAndLeavesTheLobbyWorking) {
    // The list names the connect popup alone, so the merge popup has no record to be opened from.
    Options().configurations["FacebookConfiguration"] = Json::Parse(
        R"({"popups": [{"popupName": "FacebookRewardPopup", "prefabName": "FacebookRewardPopup", "sortingLayer": 6}]})");
    Control("facebook 1002 1");
    ReachLobby();
    const Object listener;
    std::vector<std::string> reported;
    // Listening starts in the lobby, so reports made during the start are not collected. Contains
    // allows others beside the expected one.
    Get<DoAnErrorReportSignal>().Add(&listener, [&](const ReportErrorVO& error) { reported.push_back(error.message); });
    Connect("AsBruno");
    Wait(2);
    EXPECT_FALSE(Sees("MergeAccountPopup"));
    EXPECT_THAT(reported, testing::Contains("popupName MergeAccountPopup don't exist on popup dictionary"));
    ExpectLobbyWorks();
}

// The connect popup stands on its record's layer; without it in the record the connection is made all the same.
TEST_F(FacebookJourney, TheConnectPopupFollowsItsRecord) {
    // The record is partial and sits under a key instead of in a list. The popup still opens, so
    // what it leaves out is filled in from elsewhere.
    Options().configurations["FacebookConfiguration"] =
        Json::Parse(R"({"popups": {"1": {"sortingLayer": "Effects"}}})");
    ReachLobby();
    TapWhenReady("LinkFacebook");
    UntilReady("AsAna");
    EXPECT_EQ(Find(kConnectPopup).GetComponent<Canvas>()->GetSortingLayer(), SortingLayer::Effects);
}

TEST_F(FacebookJourney, AConnectionWhosePopupTheConfigurationLacksIsMadeAndTheLobbyWorks) {
    Options().configurations["FacebookConfiguration"] = Json::Parse(
        R"({"popups": [{"popupName": "MergeAccountPopup", "prefabName": "MergeAccountPopup", "sortingLayer": 6}]})");
    ReachLobby();
    const Object listener;
    std::vector<std::string> reported;
    Get<DoAnErrorReportSignal>().Add(&listener, [&](const ReportErrorVO& error) { reported.push_back(error.message); });
    Connect("AsAna");
    Wait(3);
    EXPECT_THAT(reported, testing::Contains("popupName FacebookRewardPopup don't exist on popup dictionary"));
    EXPECT_FALSE(Sees(kConnectPopup));
    EXPECT_TRUE(CanTap("LeaveFacebook"));
    // Compared with what the server holds and not with a fixed sum, so the test leaves open
    // whether the reward was paid.
    EXPECT_EQ(User().Credits(), Control("balance").At("credits").AsInteger());
}

TEST_F(FacebookJourney, TheConnectRewardPlaysTheSuccessSoundThatTheInterfaceConfigurationNames) {
    Options().configurations["ApplicationSoundsConfiguration"] =
        Json::Parse(R"({"popupSuccess": "Interface/OpenSection"})");
    ReachLobby();
    Connect("AsAna");
    Until("Connected");
    // One more frame, so that the sound has begun by the time it is listened for.
    Step();
    EXPECT_TRUE(Hears("Interface/OpenSection"));
    EXPECT_FALSE(Hears("Interface/PopupSuccess"));
}

TEST_F(FacebookJourney, AnOfferAtStartUpCannotBeDismissedAndRestarts) {
    ConnectAsAna();
    // Changes what the server holds for Ana's user, so that the login at the next start meets a
    // merge offer.
    Control("facebook 1001 30");
    Relaunch();
    UntilReady("Confirm");
    Wait(1);
    // Taps a bare point of the screen. Neither this nor a close button may end the choice, because
    // the start cannot go on without it.
    Tap("@20,400");
    EXPECT_FALSE(Sees("MergeAccountPopup/Close"));

    Keep("CurrentAccount");
    // The switch disappears because the game restarts by itself; the test does not relaunch it.
    UntilGone("WorldSwitch");
    ReachLobby();
    // One login brought the offer and one followed the restart; Relaunch had cleared those before.
    EXPECT_THAT(Requests("FacebookLogin"), SizeIs(2));
    EXPECT_TRUE(CanTap("LeaveFacebook"));
    EXPECT_EQ(User().Credits(), kStartCredits + kReward);
}

TEST_F(FacebookJourney, AStartUpLoginThatFailsFallsBackAndOffersToConnect) {
    ConnectAsAna();
    Relaunch();
    // Set between the two starts, so that the stored login fails to refresh and the dialog comes.
    // Cancelling it falls back to one anonymous login and drops the token.
    Facebook().Scripted().refreshError = "expired";
    TapWhenReady("CancelLogin");
    UntilReady("PopupFacebookError/Connect");
    EXPECT_THAT(Requests("login"), SizeIs(1));
    EXPECT_EQ(Stored("FacebookToken"), "");
}

TEST_F(FacebookJourney, TheOfferToConnectAgainStandsOnTheConfiguredLayerOfPopups) {
    Options().configurations["PopUpConfiguration"] = Json::Parse(R"({"popupSortingLayer": "Tutorial"})");
    ConnectAsAna();
    Tap("LeaveFacebook");
    UntilReady("PopupFacebookError/Connect");
    EXPECT_EQ(Find(kErrorPopup).GetComponent<Canvas>()->GetSortingLayer(), SortingLayer::Tutorial);
}

TEST_F(FacebookJourney, LoggingOutStartsAfreshAndTheNextUserIsTheOneStored) {
    ConnectAsAna();
    Tap("LeaveFacebook");
    UntilReady("PopupFacebookError/Connect");
    EXPECT_THAT(Requests("LogOutFacebook"), SizeIs(1));
    EXPECT_EQ(Stored("FacebookToken"), "");
    for (const char* key : {"FacebookUserId", "CountryIsSendedToServer"}) EXPECT_FALSE(Preferences().Find(key)) << key;
    // The 50,000 of the account just left are gone: the player stands on a fresh one.
    EXPECT_EQ(User().Credits(), kStartCredits);
    // The new account's channel has to be up before the push is sent, and the badge has to show a
    // number before one is added to it.
    Until([&] { return Broker().ConsumerCount() == 1; }, "the push channel");
    Until("GiftsBadge");
    const std::string gifts = std::to_string(std::stoi(TextOf("GiftsBadge")) + 1);
    Control("push gift-received");
    Until([&] { return TextOf("GiftsBadge") == gifts; }, "a push to the new account", 5);

    Tap("PopupFacebookError/Connect");
    TapWhenReady("AsCarla");
    Until("Connected");
    Wait(1);
    EXPECT_EQ(Stored("FacebookToken"), "test-token|1003");
    EXPECT_EQ(Get<IFacebookModel>().UserId(), "1003");
    EXPECT_FALSE(Preferences().Find("SlotsTutorialSeen")) << "another newcomer is shown the tutorials";
}

TEST_F(FacebookJourney, AFailedOrAbortedLogoutKeepsTheLoginAndItsPushChannel) {
    ConnectAsAna();
    // A refusal is an answer and shows an error. With silence the logout stays open until the
    // abort ends it, and then no error may show.
    for (const bool aborted : {false, true}) {
        SCOPED_TRACE(aborted ? "aborted" : "failed");
        Control(aborted ? "fail LogOutFacebook times 1 silence" : "fail LogOutFacebook times 1 code USR-0001");
        Tap("LeaveFacebook");
        Wait(1);
        if (aborted) Get<AbortAllServicesAction>().Fire(ServiceManagerAction::AbortAll);
        Wait(1);
        EXPECT_EQ(Sees(kGeneralError), !aborted);
        EXPECT_FALSE(IsBlocked());
        Until([&] { return Broker().ConsumerCount() == 1; }, "the push channel", 5);
        EXPECT_NE(Stored("FacebookToken"), "");
        // Closes the error of the failed round, so that the next round can reach the button.
        Get<CloseSystemPopupAction>().Fire();
        UntilReady("LeaveFacebook");
    }
}

TEST_F(FacebookJourney, ATokenThatTheServerRejectsLogsOut) {
    Control("fail LogInFacebook code SOC-0003");
    ReachLobby();
    Connect("AsAna");
    UntilReady("PopupFacebookError/Connect");
    EXPECT_FALSE(Facebook().AccessToken());
    // One login at the start and one after the log-out that the rejected token caused.
    EXPECT_THAT(Requests("login"), SizeIs(2));
}

// A gift link whose redeem is out as the player connects, or keeps the other account, or that is handed while the
// sign-in is out, is redeemed once the sign-in has loaded the account, in the lobby where the player stays: the account
// signed in is paid, and the gift's popup shows, instead of the key waiting for the lobby's next opening.
enum class SignIn { Connect, Merge, MergeWithTheLinkDuringIt };

struct GiftLinkAsThePlayerSignsIn : FacebookJourney, testing::WithParamInterface<SignIn> {};

TEST_P(GiftLinkAsThePlayerSignsIn, IsRedeemedOnceTheSignInEnds) {
    Control(R"(shared promotions {"keys": {"START": 1000}})");
    // Waits until the redeem has been sent, so that the sign-in started afterwards overlaps with
    // it.
    const auto handTheLink = [&] {
        OpenLink("plexo://gift?promoKey=START");
        Until([&] { return !Requests("SocialPromoRedeem").empty(); }, "the redeem");
    };
    if (GetParam() == SignIn::Connect) {
        ReachLobby();
        // The three seconds keep the redeem's answer out while the player connects.
        Control("fail SocialPromoRedeem times 1 delay 3");
        handTheLink();
        Connect("AsAna");
    } else {
        ReachMergeOffer();
        Wait(0.6);
        if (GetParam() == SignIn::Merge) {
            Control("fail SocialPromoRedeem times 1 delay 3");
            handTheLink();
            Tap("Confirm");
        } else {
            // Here the order is turned round: the login is held back for two seconds and the link
            // is opened while it blocks the interface. No redeem is waited for, as it is due only
            // when the sign-in ends.
            Control("fail login times 1 delay 2");
            Tap("Confirm");
            Until([&] { return !Requests("login").empty() && IsBlocked(); }, "the sign-in");
            OpenLink("plexo://gift?promoKey=START");
        }
    }
    Until([&] { return CanTap("SocialPromoRedeem/Collect"); }, "the gift", 10);
    EXPECT_EQ(TextOf("SocialPromoRedeem/Amount"), "1,000");
    Wait(0.7);
    Tap("SocialPromoRedeem/Collect");
    UntilGone("SocialPromoRedeem");
    UntilReady("LeaveFacebook");
    Wait(3);
    ExpectTheServersCreditsOnTheBar();
    if (GetParam() != SignIn::Connect) {
        // Confirm kept the cloud account: its 840,000 and the gift of 1,000 make 841,000.
        EXPECT_EQ(Server().CurrentPlayer()->Wallet().credits, 841'000) << "the account kept is paid";
    }
    EXPECT_FALSE(IsBlocked());
}

std::string SignInName(const testing::TestParamInfo<SignIn>& info) {
    constexpr std::array<const char*, 3> kNames = {"Connect", "Merge", "MergeWithTheLinkDuringIt"};
    // The enumerator's value is the index, so the names must stand in the order of SignIn. One
    // without a name makes at() throw.
    return kNames.at(static_cast<std::size_t>(info.param));
}

// A new way of signing in runs only once it is listed here.
INSTANTIATE_TEST_SUITE_P(Links, GiftLinkAsThePlayerSignsIn,
                         testing::Values(SignIn::Connect, SignIn::Merge, SignIn::MergeWithTheLinkDuringIt), SignInName);

}  // namespace
}  // namespace plexo::test

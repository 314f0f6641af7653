/*
 * Plays the friends panel through taps, drags and typing, then checks the text on screen, the
 * requests sent and the server's own state. Control scripts the server: a "fail" command replaces,
 * delays or refuses coming answers, so it has to be issued before the tap that causes the request.
 * Configuration overrides are likewise set before the lobby is reached. Fixed waits are part of
 * the checks, because many tests assert what has not happened yet or what a late answer must not
 * change.
 */
#include "engine/graphics/canvas.h"
#include "engine/graphics/image.h"
#include "engine/ui/scroll_view.h"
#include "social/friends_zone_model.h"
#include "tests/journeys/journey.h"

namespace plexo::test {
namespace {

using testing::HasSubstr;
using testing::Not;

struct Friends : Journey {
    // Some tests call ReachLobby themselves to script the server first and then come here, so
    // ReachLobby must also work when the lobby is already showing.
    void OpenPanel() {
        ReachLobby();
        Tap("SocialButton");
        UntilReady("InviteFriends");
        Wait(0.5);
    }

    // Needs the panel to be open already, because InviteFriends is a button on it.
    void OpenInviteWindow() {
        TapWhenReady("InviteFriends");
        UntilReady("FilterBlocked");
        Wait(0.5);
    }

    // Picks an entry from a friend's menu. The tap on the nick opens the menu, so the entry has to
    // be waited for before it can be tapped.
    void Choose(const char* nick, const char* entry) {
        TapWhenReady(nick);
        TapWhenReady(entry);
    }

    // Waits a fixed time instead of waiting for a result, so a search that the server holds back
    // is still running on return. The slow search test depends on that.
    void Filter(const char* toggle) {
        Tap(toggle);
        Wait(0.3);
    }

    // Needs at least one recorded request for the key; with none, size() - 1 is not a valid index.
    Json LastBody(const char* key) { return Json::Parse(Requests(key).at(Requests(key).size() - 1).request.body); }
    // Reads the server's state rather than the panel, so a change shown on screen but never stored
    // is caught.
    std::size_t FriendsOnServer() { return Control("state friends").At("ids").AsArray().size(); }
};

TEST_F(Friends, TheLeaderboardOpensOnThePlayerAndSortsByTheLastPick) {
    OpenPanel();
    // The whole body is compared, so an extra or missing field fails too.
    EXPECT_EQ(LastBody("FriendsList"), Json::Parse(R"({"sorter": "level", "initialPosition": 1, "sizePage": 20})"));
    EXPECT_EQ(Requests("CountPendingInvitations").size(), 1);
    EXPECT_EQ(TextOf("FriendsCount"), "7 FRIENDS");
    EXPECT_THAT(TextOf("FriendsList"), HasSubstr("9 YOU LEVEL 1"));

    // The reload waits for the picks to settle, and a new pick restarts the wait. At the first
    // size check 0.6 + 0.9 = 1.5 s have passed since BALANCE but 0.9 s since WON, and nothing has
    // been sent. At 1.7 s after WON there is a single new request, for "won"; BALANCE is never
    // asked for.
    Tap("SortBALANCE");
    Wait(0.6);
    EXPECT_FALSE(Sees("YOU")) << "the rows spin";
    Tap("SortWON");
    Wait(0.9);
    EXPECT_EQ(Requests("FriendsList").size(), 1);
    Wait(0.8);
    ASSERT_EQ(Requests("FriendsList").size(), 2);
    EXPECT_EQ(LastBody("FriendsList").At("sorter"), Json("won"));

    // The list opened around the player at position 9, so it must be dragged to bring position 1
    // into view.
    Drag("FriendsList", {600, 0}, 0.5);
    Wait(1.5);
    EXPECT_THAT(TextOf("FriendsList"), HasSubstr("1 Marina 15.80 M")) << "also in rows that were out of sight";
}

TEST_F(Friends, ALeaderboardByAKeyThatTheRowsDoNotShowIsStillListed) {
    // The sorter is written "State" here but is expected in the request as "state".
    Options().configurations["NewFriendsZoneConfiguration"] = Json::Parse(R"({"leaderboardSorter": "State"})");
    ReachLobby();
    // With status 200 and a body, "fail" scripts a successful answer. The rows carry no state
    // value, and the player's row shows YOU instead of the nick "Me" because its type is "self".
    // As it applies once, the later sort by WON gets the server's usual list, with the player at
    // 9.
    Control(R"(fail FriendsList times 1 status 200 body {"friends": [{"position": 1, "id": 2, "nick": "Marina",)"
            R"( "type": "real", "level": 3}, {"position": 2, "id": 1, "nick": "Me", "type": "self"}], "total": 1})");
    Tap("SocialButton");
    UntilReady("InviteFriends");
    EXPECT_EQ(LastBody("FriendsList").At("sorter"), Json("state"));
    EXPECT_THAT(TextOf("FriendsList"), HasSubstr("1 Marina"));
    EXPECT_THAT(TextOf("FriendsList"), HasSubstr("2 YOU"));

    Tap("SortWON");
    Wait(2);
    EXPECT_EQ(LastBody("FriendsList").At("sorter"), Json("won"));
    EXPECT_THAT(TextOf("FriendsList"), HasSubstr("9 YOU"));
}

TEST_F(Friends, OneMenuIsOpenAtATimeAndFitsItsRow) {
    OpenPanel();
    Tap("Hopper");
    Wait(0.3);
    EXPECT_EQ(TextOf("FriendMenu"), "PROFILE GIFT BLOCK");
    Tap("Plexo");
    Wait(0.3);
    EXPECT_EQ(TextOf("FriendMenu"), "PROFILE");
    // The player's own row opens no menu, yet tapping it still closes the one that is open.
    Tap("YOU");
    Wait(0.5);
    EXPECT_FALSE(Sees("FriendMenu"));

    Tap("Hopper");
    // Dragging the list closes the menu as well.
    Drag("Tiago", {50, 0}, 1);
    Wait(1);
    EXPECT_FALSE(Sees("FriendMenu"));

    const float outOfSight = Find("YOU").WorldPosition().x;
    // Taps a screen position instead of a name, to hit the row cut off by the edge. The list then
    // moves left, which shows as a smaller x for the player's row.
    Tap("@1050,520");
    Wait(0.5);
    EXPECT_LT(Find("YOU").WorldPosition().x, outOfSight - 0.5f) << "a cut row is scrolled in";
}

TEST_F(Friends, LateAndFailedListsLeaveThePanelUsable) {
    // Both answers are held for 2 s and the panel is hidden meanwhile. The 3 s wait outlasts them,
    // so they arrive at a hidden panel and must not bring its content back.
    Control("fail FriendsList times 1 delay 2");
    Control("fail CountPendingInvitations times 1 delay 2");
    OpenPanel();
    Tap("HideFriends");
    Wait(3);
    EXPECT_FALSE(Sees("FriendsContent"));

    Control("fail FriendsList times 1 code ERR-0003");
    Tap("SocialButton");
    Until("ListFailed");
    EXPECT_FALSE(Sees("LoadingFriends") || Sees("Counting"));
    // Picking another sorter is the way out of a failed list: it asks again and clears the failure
    // message.
    TapWhenReady("SortWON");
    Until("YOU");
    EXPECT_FALSE(Sees("ListFailed"));

    // The answer arrives, but with a number where the rows belong.
    Control(R"(fail FriendsList times 1 body {"friends": 7})");
    Tap("SortLEVEL");
    // The rows of the previous list are still up just after the tap. Without waiting for them to
    // go, the next line would pass at once and prove nothing.
    UntilGone("YOU");
    Until("YOU", 2);
}

TEST_F(Friends, AButtonOfTheBarSendsThePanelAwayFirst) {
    OpenPanel();
    Tap("InventoryButton");
    // A few frames are too short for the panel to leave, so the inventory must not have been
    // requested yet.
    Step(3);
    EXPECT_TRUE(Requests("PowerUpInventory").empty());
    Until([&] { return !Requests("PowerUpInventory").empty(); }, "the inventory", 5);
    EXPECT_FALSE(Sees("FriendsContent") || Get<social::IFriendsZoneModel>().IsShowed());
}

TEST_F(Friends, ALonePlayerIsPointedAtInvitingUntilSomebodyInvitesThem) {
    ReachLobby();
    Control(R"(state friends {"ids": []})");
    // Changing the server's state does not by itself tell the client; the push does, and the badge
    // shows that it has arrived. Opening the panel then clears the badge.
    Control("push friendship {}");
    Until("SocialBadge");
    OpenPanel();
    EXPECT_FALSE(Sees("SocialBadge") || Sees("PendingAlert"));
    EXPECT_TRUE(Sees("Finger") && Sees("NoFriends"));

    Control("invitation Ace");
    Until("PendingAlert");
    EXPECT_FALSE(Sees("Finger"));
    // Zero takes the singular form, as one does.
    EXPECT_EQ(TextOf("FriendsCount"), "0 FRIEND");
}

TEST_F(Friends, ATotalThatMissesTheRowsLeavesThemUncovered) {
    // Doubled braces come out as single ones, and {0} fills both the id and the position: row(2,
    // "Plexo", "virtual") has 2 for each.
    const auto row = [](int position, const char* nick, const char* type) {
        return fmt::format(R"({{"id": {0}, "nick": "{1}", "currentAvatar": "fox", "currentSkin": null,
            "currentFrame": "", "level": 3, "position": {0}, "credits": 100, "won": 0, "type": "{2}"}})",
                           position, nick, type);
    };
    Control(fmt::format(R"(fail FriendsList times 1 body {{"friends": [{}, {}, {}], "total": 0}})",
                        row(1, "Ace", "real"), row(2, "Plexo", "virtual"), row(3, "Bold", "self")));
    OpenPanel();
    EXPECT_TRUE(Sees("Ace"));
    EXPECT_FALSE(Sees("NoFriends") || Sees("Finger"));
    // The total says 0, but the count follows the rows: Ace is real, while the virtual row and the
    // player's own are left out, which gives 1.
    EXPECT_EQ(TextOf("FriendsCount"), "1 FRIEND");
}

TEST_F(Friends, AnsweredInvitationsReloadTheLeaderboardOnceAndOnlyAfterAnAccept) {
    OpenPanel();
    Tap("PendingAlert");
    Control("fail RespontInvitation times 1 code ERR-0003");
    TapWhenReady("Accept");
    Wait(0.5);
    EXPECT_EQ(LastBody("PendingFriendInvitations"), Json::Parse(R"({"initialPosition": 0, "sizePage": 20})"));
    Tap("Deny");
    Wait(0.5);
    Tap("PendingInvitationsWindow/Close");
    TapWhenReady("PendingAlert");
    EXPECT_EQ(Requests("FriendsList").size(), 1) << "the failed accept does not count";

    // The accept comes first, so the reload has to be remembered through the deny that follows it.
    for (const char* answer : {"Accept", "Deny"}) {
        TapWhenReady(answer);
        Wait(0.5);
    }
    EXPECT_EQ(LastBody("RespontInvitation").At("responses").At(0).At("response"), Json("DENY"));
    EXPECT_TRUE(Sees("No requests are waiting."));
    Tap("PendingInvitationsWindow/Close");
    Wait(1);
    // The first request came from opening the panel and the second from this visit's accept. The
    // friends go from 7 to 8.
    EXPECT_EQ(Requests("FriendsList").size(), 2);
    EXPECT_EQ(TextOf("FriendsCount"), "8 FRIENDS");
    EXPECT_FALSE(Sees("PendingAlert"));
}

TEST_F(Friends, UsersFoundByNickAreInvitedOnceTheServerAgrees) {
    OpenPanel();
    OpenInviteWindow();
    EXPECT_EQ(LastBody("SearchFriendsToInvite").At("filterType"), Json("suggested"));
    Filter("FilterLevel");
    EXPECT_TRUE(Sees("Leo") && !Sees("Ace"));
    Tap("Leo");
    Tap("ShowSend");
    Tap("ShowInvite");
    EXPECT_FALSE(CanTap("InviteTab/Invite")) << "a change of tab clears the ticks";
    // One search came from opening the window and one from the level filter; going to the other
    // tab and back adds none.
    EXPECT_EQ(Requests("SearchFriendsToInvite").size(), 2);

    Tap("SearchBox");
    // The search ignores case and matches inside the nick: "ER" is found in both Merlin and
    // Whiskers.
    Type("ER");
    Press(Key::Enter);
    Wait(0.5);
    EXPECT_EQ(TextOf("Users"), "Merlin Whiskers");
    Tap("Merlin");
    Tap("Whiskers");
    Control("fail InviteUsers times 1 code ERR-0003");
    Tap("Invite");
    Wait(1);
    EXPECT_FALSE(Sees("InvitedFriendsNotice"));

    // The ticks survive the refused request, so Invite can be tapped again directly. While this
    // answer is held back, the tap on Merlin must not untick him and the second Invite must not
    // send. That leaves two requests in all, the refused one and this one, with both ids in the
    // last.
    Control("fail InviteUsers times 1 delay 1");
    Tap("Invite");
    Tap("Merlin");
    Tap("Invite");
    Until("InvitedFriendsNotice");
    Wait(0.5);
    EXPECT_EQ(Requests("InviteUsers").size(), 2);
    EXPECT_EQ(LastBody("InviteUsers").At("userIds").AsArray().size(), 2);
    EXPECT_EQ(TextOf("InvitedFriendsNotice"), "You have invited 2 FRIENDS");
    EXPECT_FALSE(Sees("SendAndInviteWindow"));
    UntilGone("InvitedFriendsNotice", 5);
    // Leaves the invited users time to accept on the server: 7 + 2 = 9.
    Wait(20);
    EXPECT_EQ(FriendsOnServer(), 9);
}

TEST_F(Friends, ASlowSearchNeverFillsALaterOnesList) {
    OpenPanel();
    OpenInviteWindow();
    // The level search is answered after the blocked search that followed it. Its late result has
    // to be dropped, or Leo would appear under the blocked filter.
    Control("fail SearchFriendsToInvite times 1 delay 2");
    Filter("FilterLevel");
    Filter("FilterBlocked");
    Wait(3);
    EXPECT_TRUE(Sees("Nobody") && Sees("Unblock"));

    // A refused search leaves the earlier filter's list and button in place, and tapping the same
    // filter again must search anew rather than be ignored.
    Control("fail SearchFriendsToInvite times 1 code ERR-0003");
    Filter("FilterLevel");
    EXPECT_TRUE(Sees("Unblock") && !Sees("Loader"));
    Filter("FilterLevel");
    EXPECT_TRUE(Sees("InviteTab/Invite") && Sees("Leo"));
}

TEST_F(Friends, AProfileIsTheLastOneAskedForAndIsReportedOnce) {
    OpenPanel();
    // Tiago's details arrive after his window was closed and Hopper's opened. The 4 s wait
    // outlasts the delay, so the text check would show them if they replaced Hopper's.
    Control("fail FriendDetail times 1 delay 3");
    Choose("Tiago", "ViewProfile");
    TapWhenReady("FriendProfileWindow/Close");
    Choose("Hopper", "ViewProfile");
    Wait(4);
    EXPECT_EQ(TextOf("FriendProfileWindow/Data"), "Hopper LEVEL 8 96/100 82,500 300 REPORT NICK");

    Tap("Report");
    TapWhenReady("Decline");
    TapWhenReady("Report");
    EXPECT_TRUE(Requests("ReportUser").empty());
    TapWhenReady("Accept");
    // Checked before any wait: the button goes on accepting, not when the server answers.
    EXPECT_FALSE(Sees("Report"));
    Wait(0.5);
    EXPECT_THAT(Requests("ReportUser").at(0).request.path, testing::EndsWith("/Hopper"));

    for (const char* unreportable : {"Hopper", "Plexo"}) {
        TapWhenReady("FriendProfileWindow/Close");
        Choose(unreportable, "ViewProfile");
        // Waits for the profile's data first, since a missing Report button means nothing while
        // the window is still loading.
        Until("FriendCredits");
        EXPECT_FALSE(Sees("Report")) << unreportable;
    }
}

TEST_F(Friends, OddNicksAndPicturesAreShownAndSentAsTheyAre) {
    // The id does not fit in 32 bits, and the nick holds markup, a percent sequence and a slash.
    // The path check below expects the nick to be encoded as one segment, so its "%20" becomes
    // "%2520" and its "/" becomes "%2F".
    Control(
        R"(fail FriendsList body {"friends": [{"id": 5000000000, "nick": "<size=9>a%20/b", "currentAvatar": "cat",)"
        R"( "currentSkin": "", "currentFrame": "lost", "type": "odd"}, {"id": 3, "nick": "Ghost", "currentAvatar": "lost"}]})");
    Control(R"(fail FriendDetail times 1 body {"nick": "Odd", "currentAvatar": "lost", "balance": {"xps": 5}})");
    Control(R"(fail CanReportNick body {"canReportNick": true})");
    OpenPanel();
    Choose("<size=9>a%20/b", "ViewProfile");
    Until("100/100");
    // A balance that leaves out the credits and the tickets shows no figure for them, rather than 0.
    EXPECT_FALSE(Sees("FriendCredits/Amount"));
    EXPECT_FALSE(Sees("FriendTickets/Amount"));
    EXPECT_TRUE(Sees("FriendCredits"));
    EXPECT_THAT(Requests("CanReportNick").at(0).request.path,
                testing::EndsWith("/5000000000/%3Csize%3D9%3Ea%2520%2Fb"));

    TapWhenReady("FriendProfileWindow/Close");
    // A balance with fields left out is still shown, but an answer without any balance counts as a
    // failed profile, and the server is then not asked whether the nick can be reported.
    Control(R"(fail FriendDetail body {"nick": "No balance"})");
    Choose("Ghost", "ViewProfile");
    Until("FriendProfileWindow/Failure");
    EXPECT_EQ(Requests("CanReportNick").size(), 1);
    EXPECT_THAT(TakeFaults(), testing::Each(HasSubstr("Minilost"))) << "the list only logs a picture that it lacks";
}

TEST_F(Friends, ABlockedFriendLeavesTheLeaderboardUntilUnblocked) {
    OpenPanel();
    Choose("Hopper", "Block");
    Until("Block Hopper?");
    TapWhenReady("Accept");
    Until("BlockedFriendNotice");
    Wait(0.5);
    EXPECT_EQ(TextOf("BlockedFriendNotice"), "You have blocked Hopper");
    EXPECT_THAT(TextOf("FriendsList"), Not(HasSubstr("Hopper")));
    EXPECT_EQ(FriendsOnServer(), 6);

    UntilGone("BlockedFriendNotice");
    OpenInviteWindow();
    Filter("FilterBlocked");
    // Nothing is ticked yet, so Unblock cannot be tapped; under this filter it takes the place of
    // Invite.
    EXPECT_FALSE(CanTap("Unblock") || Sees("InviteTab/Invite"));
    EXPECT_TRUE(Find("Users/Avatar").GetComponent<Image>()->IsGrey());
    Tap("Hopper");
    Tap("Unblock");
    Until("1 FRIEND");
    EXPECT_EQ(Control("state friends").At("blocked"), Json(Json::Array()));
}

TEST_F(Friends, GiftsGoToAllTickedFriendsInOneRequest) {
    ReachLobby();
    TapWhenReady("GiftsButton");
    UntilReady("SendGifts");
    Wait(0.7);
    Tap("SendGifts");
    UntilReady("SelectAll");
    Wait(0.5);
    EXPECT_TRUE(Requests("SearchFriendsToInvite").empty());
    // Ticks all seven friends; the tap on Marina then unticks her, leaving 7 - 1 = 6 for the
    // single request.
    Tap("SelectAll");
    Tap("Marina");
    Tap("SendTab/Send");
    Until("6 GIFTS");
    ASSERT_EQ(Requests("SendGifts").size(), 1);
    EXPECT_EQ(LastBody("SendGifts").At("friendsIds").AsArray().size(), 6);
    EXPECT_FALSE(Sees("SendAndInviteWindow"));

    UntilGone("GiftsSentNotice");
    OpenPanel();
    OpenInviteWindow();
    Filter("ShowSend");
    // The six who got a gift are no longer offered, so the one left out remains.
    EXPECT_EQ(TextOf("FriendsToGift"), "Marina");
}

TEST_F(Friends, AFriendGetsOneGiftADayAndReturnsIt) {
    OpenPanel();
    Choose("Hopper", "SendGift");
    Until("GiftSentToNotice");
    UntilGone("GiftSentToNotice");
    Choose("Hopper", "SendGift");
    Until("GiftAlreadySentNotice");
    EXPECT_EQ(Requests("FriendsList").size(), 1);

    // Counts anew at each call, so the number before the clock moves can be compared with the one
    // after; an earlier gift push cannot pass for a new one.
    const auto giftsReceived = [&] {
        return std::ranges::count_if(Server().Outbox(), [&](const devserver::Push& push) {
            return push.type == "gift-received" && push.playerId == Server().CurrentPlayer()->Id();
        });
    };
    const auto before = giftsReceived();
    // 86400 seconds are one day, which lifts the daily limit for Hopper and brings the player a
    // gift in return.
    Control("clock advance 86400");
    Wait(2);
    EXPECT_GT(giftsReceived(), before);
    Choose("Hopper", "SendGift");
    Until("GiftSentToNotice");
}

TEST_F(Friends, AGiftAskedForWhileOneIsOnItsWayIsNotSentAndSaysNothing) {
    OpenPanel();
    Control("fail SendGifts times 1 delay 2");
    Choose("Hopper", "SendGift");
    Wait(0.5);
    Choose("Tiago", "SendGift");
    // Looks at the screen frame by frame, since a notice that came and went would slip past one
    // check at the end.
    for (int frame = 0; frame < 30; ++frame, Step()) {
        ASSERT_FALSE(Sees("GiftErrorNotice")) << "only the server's refusal says that a gift could not be sent";
    }
    Until("GiftSentToNotice", 3);
    EXPECT_THAT(TextOf("GiftSentToNotice"), HasSubstr("Hopper"));
    EXPECT_FALSE(Sees("GiftErrorNotice"));
    ASSERT_EQ(Requests("SendGifts").size(), 1);
    EXPECT_EQ(LastBody("SendGifts").At("friendsIds").AsArray().size(), 1);
    EXPECT_EQ(Requests("FriendsList").size(), 1) << "the leaderboard stays as it was";

    UntilGone("GiftSentToNotice");
    // The ignored tap must not count as Tiago's gift for the day, so he can still be sent one now.
    Choose("Tiago", "SendGift");
    Until("GiftSentToNotice");
    EXPECT_THAT(TextOf("GiftSentToNotice"), HasSubstr("Tiago"));
}

TEST_F(Friends, TheListsWindowsAndQuestionsFollowTheConfiguration) {
    // The profile window has a sorting layer of its own while the block question takes the general
    // one, so two different layers are set. The block title borrows the report question's key,
    // which makes the override visible in the text.
    Options().configurations["NewFriendsZoneConfiguration"] = Json::Parse(R"({"minItemsInSendPresentsWindow": 8,
        "profileWindowConfiguration": {"sortingLayer": "Popup"}, "blockUserTitleKey": "REPORT_USER_TITLE",
        "sortingLayer": "Tutorial"})");
    ReachLobby();
    TapWhenReady("GiftsButton");
    TapWhenReady("SendGifts");
    UntilReady("SelectAll");
    Wait(0.5);
    EXPECT_FALSE(Find("FriendsToGift").GetComponent<ScrollView>()->IsEnabled()) << "seven friends are fewer than eight";
    TapWhenReady("SendAndInviteWindow/Close");
    UntilGone("SendAndInviteWindow");

    OpenPanel();
    Choose("Hopper", "ViewProfile");
    UntilReady("FriendProfileWindow/Close");
    EXPECT_EQ(Find("FriendProfileWindow").GetComponent<Canvas>()->GetSortingLayer(), SortingLayer::Popup);
    TapWhenReady("FriendProfileWindow/Close");
    UntilGone("FriendProfileWindow");
    Choose("Hopper", "Block");
    UntilReady("BlockUserPopup/Accept");
    EXPECT_EQ(TextOf("BlockUserPopup/Title"), "Report this nick?");
    EXPECT_EQ(Find("BlockUserPopup").GetComponent<Canvas>()->GetSortingLayer(), SortingLayer::Tutorial);
}

TEST_F(Friends, AQuestionThatTheConfigurationLacksIsNotAskedAndTheMenuGoesOn) {
    // The list names the report question alone. Choosing Block then shows no question and must not
    // block without one, so the server keeps all 7 friends.
    Options().configurations["NewFriendsZoneConfiguration"] =
        Json::Parse(R"({"popups": [{"popupName": "ReportUser", "prefabName": "ReportUserPopup", "sortingLayer": 8}]})");
    OpenPanel();
    Choose("Hopper", "Block");
    Wait(1);
    EXPECT_FALSE(Sees("BlockUserPopup"));
    EXPECT_EQ(FriendsOnServer(), 7);
    // The menu has to work again after the question that never opened, and the question that is
    // configured still appears.
    Choose("Hopper", "ViewProfile");
    TapWhenReady("Report");
    UntilReady("ReportUserPopup/Accept");
}

}  // namespace
}  // namespace plexo::test

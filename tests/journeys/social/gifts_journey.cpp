/*
 * Plays the gift zone through the app's own screens, with a scripted server and store behind them.
 * Commands given to Control queue gift contents, change the server's state or inject faults; taps
 * then move the app on, and the checks read the screen, the logged requests and the balances. The
 * fixture's helpers form a chain: OpenGiftZone leads from the lobby to the window, OpenGift queues
 * a content and taps a slot, Revealed and RevealNext read what is shown, and Collect closes the
 * popup. Contents and faults have to be in place before the tap whose request uses them.
 */
#include "app/popups/popup_models.h"
#include "engine/audio/audio_source.h"
#include "engine/graphics/canvas.h"
#include "engine/graphics/image.h"
#include "foundation/error_report.h"
#include "server/session/user_model.h"
#include "shop/presentation/purchase_signals.h"
#include "social/gift_zone_signals.h"
#include "tests/journeys/journey.h"

namespace plexo::test {
namespace {

using testing::HasSubstr;
using testing::IsEmpty;
using testing::SizeIs;

// The balance that the expected sums are added to. A new account also holds 100 tickets, which the
// tests write out as a plain number.
constexpr Long kStartCredits = 100'000;
constexpr char kValidation[] = "AndroidPurchaseRequest";

/// A new account has common gifts in the slots 1 and 3, a plus gift in 2, and one that is still locked in 4.
class GiftsJourney : public Journey {
protected:
    // Options and faults meant for the start have to be set before this call, as it begins with
    // ReachLobby. The first test calls it from the lobby, so ReachLobby has to bear being called
    // there again.
    void OpenGiftZone() {
        ReachLobby();
        TapWhenReady("GiftsButton");
        UntilReady("GiftsHelp");
        Wait(0.5);
    }

    // The content is JSON text and has to reach the server before the tap, since the tap sends the
    // redeem that uses it up.
    void OpenGift(std::string_view slot, std::string_view content) {
        Control(fmt::format("next gift {}", content));
        TapWhenReady(slot);
    }

    /// The content on show, once the popup waits for the player; an epic one is marked.
    std::string Revealed() {
        // Next or Accept shows that the popup waits for the player. Which of them comes depends on
        // the gift: a common gift's last content has Accept, while a plus gift's last content has
        // Next, which leads to a summary.
        Until([this] { return CanTap("Next") || CanTap("Accept"); }, "a content", 10);
        // An epic content hangs under BigAnchor instead of Anchor, so the prefix lets one string
        // comparison check both the text and the way it was presented.
        return Sees("BigAnchor/GiftContent") ? "EPIC " + TextOf("BigAnchor") : TextOf("Anchor");
    }

    std::string RevealNext() {
        TapWhenReady("Next");
        // Revealed is satisfied by any button that can be tapped, so without this pause the one
        // just tapped could pass for the next content's.
        Wait(0.1);
        return Revealed();
    }

    /// Windows and summaries grow into place.
    void UntilSettled(std::string_view button) {
        UntilReady(button);
        Wait(0.7);
    }

    // The button depends on how the gift ends: Accept without a summary, SummaryAccept after one,
    // and AllAccept when the whole zone was opened. The popup has to be gone within a second of
    // the tap; the second after that gives the balances and the window time to follow.
    void Collect(std::string_view button) {
        UntilSettled(button);
        Tap(button);
        UntilGone("GiftContentPopup", 1);
        Wait(1);
    }

    // Credits are compared in the app's model and in the server's wallet, so a sum that is merely
    // counted up on the screen's side does not pass. Tickets are compared in the model.
    void ExpectBalance(Long credits, Long tickets) {
        EXPECT_EQ(User().Credits(), credits);
        EXPECT_EQ(User().Tickets(), tickets);
        EXPECT_EQ(Server().CurrentPlayer()->Wallet().credits, credits);
    }

    IUserModel& User() { return Get<IUserModel>(); }
};

TEST_F(GiftsJourney, TheButtonCountsTheGiftsAndTheWindowKeepsItsSlotsUpToDate) {
    ReachLobby();
    Until("GiftsBadge");
    // The gift still locked in slot 4 counts too.
    EXPECT_EQ(TextOf("GiftsBadge"), "4");
    // The push raises the badge without filling a slot: the window opened next still has an empty
    // slot 5 and offers 4/5.
    Control("push gift-received");
    Until([this] { return TextOf("GiftsBadge") == "5"; }, "the pushed gift", 5);

    OpenGiftZone();
    // The button's place says that it is in use, rather than leave a hole in the bar.
    EXPECT_FALSE(Sees("GiftsButton"));
    EXPECT_TRUE(Sees("GiftsInUse"));
    EXPECT_EQ(TextOf("Slot1/Common"), "Bao");
    EXPECT_EQ(TextOf("Slot2/Plus"), "Rex");
    // The last digit is left off, so 00:09:50 to 00:09:59 all pass, however long the window took
    // to open.
    EXPECT_THAT(TextOf("Slot4/Locked"), HasSubstr("00:09:5"));
    EXPECT_TRUE(Sees("Slot4/LockedPlus"));
    EXPECT_TRUE(Sees("Slot5/Empty"));
    EXPECT_EQ(TextOf("OpenAll"), "4/5 OPEN ALL $0.99");
    EXPECT_THAT(Requests("MessageBrokerAck"), testing::Not(IsEmpty()));

    Control("gift plus 5");
    Until("Slot5/Locked", 3);
    // One request came with the window and one with the new gift. The third is due when the lock
    // of slot 5 runs out.
    EXPECT_THAT(Requests("ShowGifts"), SizeIs(2));
    Until("Slot5/Plus", 7);
    // Time for a further request to show itself, so that the count of three also proves that the
    // window does not go on asking.
    Wait(2);
    EXPECT_THAT(Requests("ShowGifts"), SizeIs(3));

    Tap("Close");
    Until("GiftsBadge");
    // Four gifts from the start and the one just added. The pushed one was never in a slot, so it
    // must not linger and make this 6.
    EXPECT_EQ(TextOf("GiftsBadge"), "5");
    EXPECT_FALSE(Sees("GiftsInUse"));
}

// The event popup clears the lobby's badges as it opens; the gifts that still wait come back when it closes, by its
// button or by a tap beside it, without a further count from the server.
TEST_F(GiftsJourney, TheCountComesBackWhenAnEventPopupClosesUnentered) {
    Control("event start Comet quorrin");
    ReachLobby(SceneName::VideoBingoWorld);
    Control("gift simple");
    // Sees is asked first because the badge may not exist yet when the polling starts.
    Until([this] { return Sees("GiftsBadge") && TextOf("GiftsBadge") == "5"; }, "five gifts", 5);
    // Taken once the badge is right, so any later request for the amount would be due to the popup
    // closing.
    const std::size_t counts = Requests("GiftsAmount").size();

    // The second entry is a point on the screen beside the popup, the first its own button.
    for (const std::string_view close : {"EventInfoPopup/Close", "@20,400"}) {
        SCOPED_TRACE(close);
        TapWhenReady("Quorrin");
        UntilReady("EventInfoPopup/Close");
        EXPECT_FALSE(Sees("GiftsBadge")) << "the popup cleared it";
        Tap(close);
        UntilGone("EventInfoPopup");
        Wait(0.5);
        EXPECT_TRUE(Sees("GiftsBadge")) << Tree();
        EXPECT_EQ(TextOf("GiftsBadge"), "5");
    }
    EXPECT_EQ(Requests("GiftsAmount").size(), counts);
    // Closing the popup by either way must not lead into the event.
    EXPECT_EQ(Get<IScenesManager>().GetCurrentScene(), SceneName::VideoBingoWorld);
}

TEST_F(GiftsJourney, TheHelpWrapsAroundAndQuotesTheServersOffer) {
    OpenGiftZone();
    Tap("GiftsHelp");
    EXPECT_FALSE(Sees("Slot1"));
    // Going back from the first page leads to the last, which quotes the offer; going on from
    // there leads to Point1 again.
    Tap("PreviousPage");
    EXPECT_THAT(TextOf("Pages"), HasSubstr("For $0.99 you"));
    EXPECT_THAT(TextOf("Pages"), HasSubstr("up to 5 gifts"));
    Tap("NextPage");
    EXPECT_TRUE(Sees("Point1/On"));
    Tap("Point3");

    // This tap beside the window closes the help alone, as GiftsHelp can be tapped again right
    // after. The help was left on its third page but starts over at the first, which is why one
    // NextPage leads to Point2.
    Tap("@8,400");
    Tap("GiftsHelp");
    Tap("NextPage");
    EXPECT_TRUE(Sees("Point2/On"));
    Tap("CloseHelp");
    // With the help already closed, the same tap now closes the window itself.
    Tap("@8,400");
    UntilReady("GiftsButton", 2);
}

TEST_F(GiftsJourney, TheHelpShowsThePagesOfTheConfigurationInTheirOrder) {
    // By default the offer is on the last page, as the test above shows. Listed first here, it has
    // to be the first page seen.
    Options().configurations["GiftZoneConfiguration"] =
        Json::Parse(R"({"helpPagesPrefabsIds": ["GiftHelp/OpenAll", "GiftHelp/Friends"]})");
    OpenGiftZone();
    Tap("GiftsHelp");
    EXPECT_THAT(TextOf("Pages"), HasSubstr("For $0.99 you"));
    Tap("NextPage");
    EXPECT_TRUE(Sees("Point2/On"));
    EXPECT_THAT(TextOf("Pages"), HasSubstr("Gifts from your friends wait here"));
    Tap("NextPage");
    EXPECT_TRUE(Sees("Point1/On")) << "two pages wrap around";
    EXPECT_THAT(TextOf("Pages"), HasSubstr("For $0.99 you"));
}

TEST_F(GiftsJourney, AHelpWithoutPagesStillOpensAndCloses) {
    // Wrapping around has no page to go to when the count is zero, so both arrows are tried. The
    // help is then opened a second time to show that the first closing left it usable.
    Options().configurations["GiftZoneConfiguration"] = Json::Parse(R"({"helpPagesPrefabsIds": []})");
    OpenGiftZone();
    Tap("GiftsHelp");
    Tap("PreviousPage");
    Tap("NextPage");
    EXPECT_FALSE(Sees("Pages")) << "no page is shown";
    Tap("CloseHelp");
    EXPECT_TRUE(Sees("Slot1"));
    Tap("GiftsHelp");
    Tap("CloseHelp");
    Tap("@8,400");
    UntilReady("GiftsButton", 2);
}

TEST_F(GiftsJourney, APlusGiftShowsItsContentsInTurnAndPaysOnAccepting) {
    OpenGiftZone();
    // Drops what the start and the window sent, so that the first RedeemGift and the counts below
    // belong to this gift alone.
    Server().ClearRequests();
    OpenGift(
        "Slot2",
        R"({"credits": 1000, "creditsMultiplier": 3, "skin": {"id": "foxStar", "avatarId": "fox"}, "frame": {"id": "ruby"},
        "powerUp": {"scope": "common", "type": "xp", "rarity": 2}})");
    EXPECT_EQ(Revealed(), "1,000 Credits");
    // The gift holds five contents: credits, power-up, skin, frame and multiplier. With the first
    // on show, four remain. They are shown in that order, which is not the order of the JSON.
    EXPECT_EQ(TextOf("Remaining"), "4");
    const devserver::Request redeem = Requests("RedeemGift").at(0).request;
    EXPECT_EQ(redeem.path, "/api/RedeemGift/gift-2");
    // The gift is named in the path, and the body's field for it stays null.
    EXPECT_TRUE(Json::Parse(redeem.body).At("GiftId").IsNull());
    EXPECT_THAT(Requests("UserDetail"), SizeIs(1));
    EXPECT_THAT(Requests("UserView"), SizeIs(1));

    // A power-up of rarity 2 is not epic under the default configuration; a later test lowers the
    // limit and expects the same one to be marked.
    EXPECT_EQ(RevealNext(), "Double XP Power-up");
    EXPECT_EQ(RevealNext(), "EPIC Finn Skin");
    EXPECT_EQ(RevealNext(), "EPIC Frame For your portrait");
    EXPECT_EQ(RevealNext(), "3 Credits multiplier");
    Tap("Next");
    // 1,000 credits times the multiplier of 3. The multiplier is a content of its own but pays
    // nothing by itself.
    Until("Total credits won: 3,000");
    Collect("SummaryAccept");
    ExpectBalance(kStartCredits + 3000, 100);
    EXPECT_TRUE(Sees("Slot2/LockedEmpty"));
    // One of the four gifts is gone, and its slot is locked until it can take another.
    EXPECT_EQ(TextOf("OpenAll/Count"), "3/5");
}

TEST_F(GiftsJourney, APowerUpIsNamedByItsType) {
    OpenGiftZone();
    // The bingo's power-ups are sales, but this one is named for what it is.
    OpenGift("Slot2", R"({"powerUp": {"scope": "videobingo", "type": "xp", "rarity": 1}})");
    EXPECT_EQ(Revealed(), "Double XP Power-up");
    // A plus gift ends in a summary even with a single content, so Next leads to SummaryAccept
    // here.
    TapWhenReady("Next");
    Collect("SummaryAccept");
}

TEST_F(GiftsJourney, GiftsWithoutCreditsOrWithoutAnythingCloseToo) {
    OpenGiftZone();
    OpenGift("Slot1", R"({"pinora": 2, "tickets": 5})");
    EXPECT_EQ(Revealed(), "2 Pinora plays");
    EXPECT_EQ(RevealNext(), "5 Tickets");
    // Showing the tickets does not pay them: the model stays at 100 until the collect brings it to
    // 105.
    EXPECT_EQ(User().Tickets(), 100);
    Collect("Accept");
    ExpectBalance(kStartCredits, 105);

    // With nothing inside there is no content to read and no summary either, although this is a
    // plus gift, so the test goes straight to Accept.
    OpenGift("Slot2", "{}");
    Collect("Accept");

    OpenGift("Slot3", R"({"credits": 7})");
    Collect("Accept");
    // Three of the four gifts are opened by now, which leaves the locked one in slot 4.
    EXPECT_FALSE(CanTap("OpenAll")) << "A single gift is not worth a purchase";
}

TEST_F(GiftsJourney, ALookIsShownEvenIfTheUserZoneDoesNotAnswer) {
    OpenGiftZone();
    // Set after the window has opened, so that it meets the UserView request that a redeem brings.
    // Without a "times" it is not used up by one request.
    Control("fail UserView code USR-0001");
    OpenGift("Slot2", R"({"avatar": {"id": "nobody"}})");
    EXPECT_THAT(Revealed(), HasSubstr("Avatar"));
    Tap("Next");
    // A gift without credits still gets its total, as zero.
    Until("Total credits won: 0");
    Collect("SummaryAccept");
    EXPECT_TRUE(CanTap("Slot1"));
}

TEST_F(GiftsJourney, AFailedRedeemLeavesNothingBlocked) {
    OpenGiftZone();
    // One failure is an answer with a code, the other a plain HTTP error whose body is not JSON.
    // Both have to end in the same popup.
    for (const char* fault : {"code SOC-0005", "status 500 body Internal Server Error"}) {
        Server().ClearRequests();
        Control(fmt::format("fail RedeemGift times 1 {}", fault));
        TapWhenReady("Slot1");
        Until([this] { return Get<ISystemPopupModel>().SystemPopupOpen(); }, "the error popup", 5);
        Wait(1);
        EXPECT_FALSE(Sees("GiftContentPopup"));
        // The slots are asked for once more after the failure. The log was cleared at the top of
        // the round, so the count is one in both rounds.
        EXPECT_THAT(Requests("ShowGifts"), SizeIs(1));
        // Without this the first round's popup would still be open and satisfy the second round's
        // wait.
        Get<ISystemPopupModel>().Clean();
        UntilReady("Slot1", 2);
    }
    ExpectBalance(kStartCredits, 100);
}

// The server opened the gift and its answer does not say what it held: the box opens on nothing but the collect, which
// counts the bar up to the balance told, or to the one asked for where that is left out too. No failure is shown.
TEST_F(GiftsJourney, AGiftPaidWithoutAWordOfWhatItHeldIsCollectedEmpty) {
    OpenGiftZone();
    const struct {
        const char *slot, *fault;
        Long credits;
    } cases[] = {{"Slot1", "omit gift", 2000}, {"Slot3", "omit gift omit balance", 500}};
    // The running balance: 100,000 at first, 102,000 after the first case and 102,500 after the
    // second.
    Long credits = kStartCredits;
    for (const auto& each : cases) {
        SCOPED_TRACE(each.fault);
        Control(fmt::format("fail RedeemGift times 1 {}", each.fault));
        OpenGift(each.slot, fmt::format(R"({{"credits": {}}})", each.credits));
        // Waiting for either outcome lets an unwanted error popup fail at the next line instead of
        // running out the ten seconds.
        Until([this] { return CanTap("Accept") || Get<ISystemPopupModel>().SystemPopupOpen(); }, "the collect", 10);
        EXPECT_FALSE(Get<ISystemPopupModel>().SystemPopupOpen()) << Tree();
        EXPECT_FALSE(Sees("Anchor/GiftContent"));
        // The server has paid already, but the model keeps the old balance until the collect.
        EXPECT_EQ(User().Credits(), credits);
        Collect("Accept");
        credits += each.credits;
        Until(
            [&] {
                std::string shown = TextOf("GamificationBar/Credits");
                // The bar groups its digits, so "102,000" has to become "102000" before it can
                // equal the plain number.
                std::erase(shown, ',');
                return shown == std::to_string(credits);
            },
            "the count-up", 5);
        ExpectBalance(credits, 100);
        EXPECT_FALSE(Get<ISystemPopupModel>().SystemPopupOpen());
    }
    EXPECT_TRUE(CanTap("Slot2"));
}

// The players choose their nicks, which may read like one of the server's codes. A collect's answer lists the gifts
// left with their senders' nicks, and is the answer still, also when it comes while a copy sent after it is pending.
TEST_F(GiftsJourney, ANickThatReadsLikeACodeLeavesTheAnswerAnAnswer) {
    ReachLobby();
    // Slot 2 is never opened here, so its sender's nick, which equals a code used for a failed
    // redeem above, is among the gifts left in both collects' answers. All three gifts are
    // unlocked from the start.
    Control(R"(state gifts {"lastId": 3, "slots": [
        {"unlockAt": 0, "gift": {"giftId": "gift-1", "giftType": "simple", "senderNick": "Bao",
            "senderCurrentAvatar": "panda", "senderCurrentSkin": null}},
        {"unlockAt": 0, "gift": {"giftId": "gift-2", "giftType": "plus", "senderNick": "SOC-0005",
            "senderCurrentAvatar": "lion", "senderCurrentSkin": "lionKing"}},
        {"unlockAt": 0, "gift": {"giftId": "gift-3", "giftType": "simple", "senderNick": "Mia",
            "senderCurrentAvatar": "cat", "senderCurrentSkin": null}},
        {"unlockAt": 0, "gift": null}, {"unlockAt": 0, "gift": null}]})");
    std::vector<std::string> reports;
    Get<DoAnErrorReportSignal>().Add(this, [&](const ReportErrorVO& report) { reports.push_back(report.message); });
    TapWhenReady("GiftsButton");
    UntilReady("GiftsHelp");
    Wait(0.5);

    OpenGift("Slot3", R"({"credits": 500})");
    Collect("Accept");
    ExpectBalance(kStartCredits + 500, 100);
    EXPECT_THAT(reports, IsEmpty());

    // The first copy's answer comes at 6 s, while the one sent at 5 s is pending; the server refuses the later copies
    // with the code alone, the last of them at 15 s.
    Control("fail RedeemGift times 1 delay 6");
    // Faults with "times 1" are used up in the order given. This one meets the copy sent at 5 s
    // and holds it for 10, hence the 15 s; the fault after it takes whatever else is sent.
    Control("fail RedeemGift times 1 delay 10 omit answer");
    Control("fail RedeemGift omit answer");
    OpenGift("Slot1", R"({"credits": 2000})");
    Until([this] { return CanTap("Accept") || Get<ISystemPopupModel>().SystemPopupOpen(); }, "the gift", 12);
    EXPECT_FALSE(Get<ISystemPopupModel>().SystemPopupOpen());
    EXPECT_EQ(Revealed(), "2,000 Credits");
    Collect("Accept");
    // The gift cannot have come before 6 s, so ten more seconds lead past 15 s, when the last
    // refusal arrives. Checked earlier, the test would miss a popup raised by it.
    Wait(10);
    EXPECT_FALSE(Get<ISystemPopupModel>().SystemPopupOpen());
    // 500 from slot 3 and 2,000 from slot 1, paid once although several copies were sent.
    ExpectBalance(kStartCredits + 2500, 100);
    EXPECT_TRUE(Sees("Slot2/Plus"));
    EXPECT_TRUE(CanTap("Slot2"));
}

TEST_F(GiftsJourney, SlotsThatTheServerLeavesOutAreEmpty) {
    // A single container is sent, so slots 2 and on have no entry at all. The nick reads like a
    // text tag.
    Control(R"(fail ShowGifts body {"giftCount": 12, "maxNumberOfGifts": 10, "unlockAllProductPrice": 450,
        "giftContainers": [{"giftId": "a", "giftType": "plus", "senderNick": "<size=9>", "senderCurrentAvatar": "nobody"}]})");
    OpenGiftZone();
    EXPECT_TRUE(Sees("Slot1/Plus"));
    EXPECT_TRUE(Sees("Slot2/Empty"));
    // The counts are shown as told, even with more gifts than the maximum. The price comes in
    // cents and loses its trailing zero: 450 becomes $4.5.
    EXPECT_EQ(TextOf("OpenAll"), "12/10 OPEN ALL $4.5");
}

TEST_F(GiftsJourney, OpeningAllIsAPurchaseThatEmptiesTheZone) {
    OpenGiftZone();
    for (const char* content :
         {R"({"tickets": 3})", R"({"credits": 100, "creditsMultiplier": 5, "frame": {"id": "ruby"}})",
          R"({"pinora": 1})", R"({"credits": 1000, "creditsMultiplier": 2, "avatar": {"id": "cat"}})"}) {
        // The contents queue up, one for each of the four gifts, the locked one included.
        Control(fmt::format("next gift {}", content));
    }
    Tap("OpenAll");
    TapWhenReady("Pay");
    UntilSettled("AllAccept");
    EXPECT_EQ(Requests(kValidation).at(0).request.path, "/api/AndroidPurchaseRequest/unlock-all-gifts");
    // The store has its confirmation before the player collects.
    EXPECT_THAT(Store().Unconfirmed(), IsEmpty());
    EXPECT_EQ(TextOf("Opened"), "You opened 4 gifts");
    EXPECT_EQ(TextOf("Mixed/Tickets"), "3 Tickets");
    EXPECT_EQ(TextOf("Mixed/Plays"), "1 Pinora plays");
    // The cat avatar and the ruby frame make two looks. The dot accepts whichever single character
    // separates the words.
    EXPECT_THAT(TextOf("Mixed/Looks"), testing::MatchesRegex("2 Avatar/.Frame"));
    // Listed by value, not in the order opened: the x5 was queued before the x2.
    EXPECT_EQ(TextOf("Multipliers"), "1 x2 1 x5");
    // Each multiplier applies to its own gift: 100 x 5 + 1,000 x 2 = 2,500. The tickets and plays
    // add nothing.
    EXPECT_EQ(TextOf("AllSummary/Total"), "Total credits won: 2,500");
    EXPECT_EQ(User().Credits(), kStartCredits);

    Collect("AllAccept");
    ExpectBalance(kStartCredits + 2500, 103);
    EXPECT_THAT(Requests("ShowGifts"), SizeIs(2));
    EXPECT_EQ(TextOf("OpenAll/Count"), "0/5");
    EXPECT_FALSE(CanTap("OpenAll"));
    Tap("Close");
    Wait(1);
    EXPECT_FALSE(Sees("GiftsBadge"));
}

// The purchase's answer does not list the gifts opened: they are the player's all the same, with no failure shown. The
// zone shows them gone and the bar comes to the balance asked for.
TEST_F(GiftsJourney, AllGiftsOpenedWithoutAWordOfWhatTheyHeldLeaveTheZoneEmpty) {
    OpenGiftZone();
    Control(R"(next gift {"credits": 700, "tickets": 2})");
    Control("fail AndroidPurchaseRequest times 1 omit gifts");
    Tap("OpenAll");
    TapWhenReady("Pay");
    Until([this] { return TextOf("OpenAll/Count") == "0/5" || Get<ISystemPopupModel>().SystemPopupOpen(); },
          "the zone emptied", 10);
    Wait(2);
    EXPECT_FALSE(Get<ISystemPopupModel>().SystemPopupOpen()) << Tree();
    EXPECT_FALSE(Sees("GiftContentPopup"));
    EXPECT_FALSE(Get<IUiBlockerModel>().IsEnabled());
    // One content was queued for four gifts and the rest is the server's choice, so the expected
    // sums are read from its wallet. The comparison with the starting credits then rules out that
    // nothing was paid on either side.
    EXPECT_EQ(User().Credits(), Server().CurrentPlayer()->Wallet().credits);
    EXPECT_EQ(User().Tickets(), Server().CurrentPlayer()->Wallet().tickets);
    EXPECT_GT(User().Credits(), kStartCredits);
    EXPECT_TRUE(CanTap("Close"));
}

// A start whose sign-in runs out of time offers a restart, which lets the lobby that the start was making open for a
// moment before it goes. Its button counts the gifts only once the player is signed in: no request goes without the
// token, and the lobby after the restart shows the count.
TEST_F(GiftsJourney, AStartThatRanOutOfTimeAndIsRestartedCountsTheGiftsOnlyOnceSignedIn) {
    Control("fail login silence");
    UntilReady("Restart", 40);
    // The fault has to be lifted before the tap, or the restart's sign-in would go unanswered as
    // well.
    Control("heal");
    Tap("Restart");
    ReachLobby();
    Until("GiftsBadge");
    EXPECT_EQ(TextOf("GiftsBadge"), "4");
    // The loop below would pass on an empty list, so there must be a request to look at.
    ASSERT_THAT(Requests("GiftsAmount"), testing::Not(IsEmpty()));
    for (const devserver::LoggedRequest& count : Requests("GiftsAmount")) {
        EXPECT_EQ(count.request.headers.Find("authorization"), Get<IUserModel>().BearerToken());
    }
    for (const devserver::LoggedRequest& request : Server().Requests()) EXPECT_NE(request.error, "AUT-0001");
}

// Validated for a copy whose answer was lost, and refused to the copy sent again with its code alone.
// The summary of all the gifts grows into place before its collect comes, which then takes the first tap.
TEST_F(GiftsJourney, TheSummaryOfAllTheGiftsIsCollectedByTheFirstTapThatItAllows) {
    OpenGiftZone();
    Control(R"(next gift {"credits": 1000})");
    Tap("OpenAll");
    TapWhenReady("Pay");
    Until("AllSummary");
    // Has to follow the wait for the summary directly; any pause between them would let the
    // growing finish.
    EXPECT_FALSE(CanTap("AllAccept")) << "as it grows";
    UntilReady("AllAccept");
    Tap("AllAccept");
    UntilGone("GiftContentPopup", 1);
}

TEST_F(GiftsJourney, AnOpenAllThatTheServerRanUntoldEmptiesTheZoneAndTakesTheBalance) {
    OpenGiftZone();
    Control(R"(next gift {"credits": 1000})");
    // The first copy is carried out but its answer is lost, and the second is answered without
    // saying what happened. The order of these two commands matters, as each is used up by one
    // request.
    Control("fail AndroidPurchaseRequest times 1 drop handled");
    Control("fail AndroidPurchaseRequest times 1 omit answer");
    Tap("OpenAll");
    TapWhenReady("Pay");
    Until([&] { return TextOf("OpenAll/Count") == "0/5"; }, "the zone emptied");
    Wait(2);
    EXPECT_FALSE(Get<app::ISystemPopupModel>().SystemPopupOpen()) << Tree();
    EXPECT_EQ(User().Credits(), Server().CurrentPlayer()->Wallet().credits);
    EXPECT_EQ(User().Tickets(), Server().CurrentPlayer()->Wallet().tickets);
    EXPECT_THAT(Store().Unconfirmed(), IsEmpty());
}

TEST_F(GiftsJourney, ARefusedOpenAllIsReportedAsSuchAndOffersARestart) {
    std::vector<std::string> reports;
    Get<DoAnErrorReportSignal>().Add(
        this, [&](const ReportErrorVO& report) { reports.push_back(report.exceptionType + ": " + report.message); });
    Control("fail AndroidPurchaseRequest times 1 code GAM-0024");
    OpenGiftZone();
    Tap("OpenAll");
    TapWhenReady("Pay");
    Until("Purchase failed");
    EXPECT_THAT(reports, testing::Contains(testing::StartsWith("PurchaseError: Purchase Open All Gifts Error: ")));
    EXPECT_THAT(reports, testing::Contains(HasSubstr("GAM-0024")));
    TapWhenReady("Got it");
    // One sign-in from the start and one from the restart.
    Until([&] { return Requests("login").size() == 2; }, "the restart's sign-in", 10);
}

TEST_F(GiftsJourney, GivingUpOnAStoreThatIsStartingBuysNothing) {
    Options().configurations["ShopConfiguration"] = Json::Parse(R"({"storeInitializing": "SHOP_INITIALIZING_TITLE"})");
    Store().Scripted().isSilent = true;
    OpenGiftZone();
    Tap("OpenAll");
    UntilReady("ShopInitializingPopup/Ok");
    EXPECT_EQ(TextOf("ShopInitializingPopup/Message"), "One moment") << "the configuration's text";
    Tap("ShopInitializingPopup/Ok");
    // The store answers again only after the player gave up. The two seconds would let a purchase
    // that was still waiting for it go ahead.
    Store().Scripted().isSilent = false;
    Wait(2);
    EXPECT_FALSE(Store().Checkout());
    EXPECT_THAT(Requests(kValidation), IsEmpty());
    EXPECT_TRUE(CanTap("Slot1"));
}

TEST_F(GiftsJourney, PurchasesFromAnEarlierRunAreEachShown) {
    for (int gift = 0; gift < 4; ++gift) Control(R"(next gift {"credits": 500})");
    // The store hands over the purchase unasked, with no tap on OpenAll. The four contents have to
    // be queued before it, since its validation opens the gifts.
    Store().Deliver("unlock_all_gifts");
    UntilSettled("AllAccept");
    EXPECT_TRUE(Sees("CreditsOnly"));

    // A second one has to wait behind the first.
    const Json answer =
        Json::Parse(R"({"giftContainers": [], "balance": {"credits": 1}, "gifts": [{"content": {"tickets": 9}}]})");
    Get<shop::ConsumePendingOpenAllGiftsAction>().Fire({.purchase = {.content = answer}});
    EXPECT_EQ(TextOf("Opened"), "You opened 4 gifts");
    // A plain tap rather than Collect, which would wait for the popup to vanish while the second
    // summary is due.
    Tap("AllAccept");
    Until("Mixed/Tickets", 5);
    EXPECT_EQ(TextOf("Mixed"), "9 Tickets");
    Collect("AllAccept");
    // Four times 500 credits. The second answer was made up by the test and never reached the
    // server's wallet, so neither its 9 tickets nor its balance of 1 may remain.
    ExpectBalance(kStartCredits + 2000, 100);
    EXPECT_EQ(TextOf("GiftsBadge"), "0");
}

TEST_F(GiftsJourney, MoreMultipliersThanRowsFillTheRowsThereAre) {
    ReachLobby();
    Json::Array gifts;
    for (const int multiplier : {7, 2, 5, 3, 4}) {
        gifts.push_back(Json::Object{{"type", "plus"}, {"content", Json::Object{{"creditsMultiplier", multiplier}}}});
    }
    const Json answer = Json::Object{
        {"giftContainers", Json::Array()}, {"balance", Json::Object{{"credits", 1}}}, {"gifts", std::move(gifts)}};
    Get<shop::ConsumePendingOpenAllGiftsAction>().Fire({.purchase = {.content = answer}});
    UntilSettled("AllAccept");
    EXPECT_EQ(TextOf("Opened"), "You opened 5 gifts");
    // Five multipliers meet four rows. They are sorted first, so 7, 2, 5, 3, 4 gives 2 to 5, and
    // the 7 is left out.
    EXPECT_EQ(TextOf("Multipliers"), "1 x2 1 x3 1 x4 1 x5");
    Collect("AllAccept");
    EXPECT_FALSE(Get<ISystemPopupModel>().SystemPopupOpen());
}

TEST_F(GiftsJourney, APromotionMayLeadHereBeforeThePackagesHaveCome) {
    Control("fail /resources/OnDemand/GiftZone delay 12");
    ReachLobby();
    // Asserted because the test means nothing if the packages are there already: the action has to
    // fire while the placeholder stands in for the button.
    ASSERT_TRUE(Sees("GiftsPlaceholder"));
    Get<social::OpenGiftZoneAction>().Fire();
    UntilSettled("Slot1");
    Tap("Close");
    UntilReady("GiftsButton");
    EXPECT_FALSE(Sees("GiftsPlaceholder"));
    EXPECT_EQ(Find("GiftsButton").GetComponent<Canvas>()->GetSortingLayer(), SortingLayer::Hud);
}

TEST_F(GiftsJourney, TheButtonStandsOnTheLayerThatItsPlaceInTheLobbyNames) {
    ReachLobby();
    UntilReady("GiftsButton");
    const Canvas& canvas = *Find("GiftsButton").GetComponent<Canvas>();
    EXPECT_EQ(canvas.GetSortingLayer(), SortingLayer::Hud);
    EXPECT_TRUE(canvas.OverridesSorting());
}

TEST_F(GiftsJourney, TheZoneAndItsGiftsFollowTheConfiguration) {
    // Each entry departs from the default and is checked below: the layer on the window and on the
    // content popup, the icon, the epic limit, the card used for tickets, and the sound.
    Options().configurations["GiftZoneConfiguration"] = Json::Parse(R"({"sortingLayer": "Popup",
        "redeemAllGiftsIcon": "Gifts/Yellow", "minimumValuesForEpicOpenAnimationConfiguration": {"minPowerupRarity": 2},
        "giftContentPrefabConfiguration": {"ticketsGiftcontentPrefab": "GiftContent/pinora"},
        "nextPresentSound": "Kit/Fanfare"})");
    OpenGiftZone();
    EXPECT_EQ(Find("GiftZoneWindow").GetComponent<Canvas>()->GetSortingLayer(), SortingLayer::Popup);
    EXPECT_EQ(Find("OpenAll/Icon").GetComponent<Image>()->GetSprite()->Name(), "Gifts/Yellow");

    OpenGift("Slot2", R"({"credits": 10, "tickets": 5, "powerUp": {"scope": "common", "type": "xp", "rarity": 2}})");
    EXPECT_EQ(Revealed(), "10 Credits");
    EXPECT_EQ(Find("GiftContentPopup").GetComponent<Canvas>()->GetSortingLayer(), SortingLayer::Popup);
    EXPECT_EQ(RevealNext(), "EPIC Double XP Power-up");
    const auto fanfares = [this] {
        const auto sources = Get<engine::Tree>().Root().GetComponentsInChildren<AudioSource>(true);
        return std::ranges::count_if(sources, [](const auto& source) {
            return source->IsPlaying() && source->GetClip()->Name() == "Kit/Fanfare";
        });
    };
    // Nothing may be playing before the tap, so that the one counted right after it is the tap's
    // own.
    EXPECT_EQ(fanfares(), 0);
    TapWhenReady("Next");
    EXPECT_EQ(fanfares(), 1) << "the next present's sound";
    EXPECT_EQ(Revealed(), "5 Pinora plays") << "the tickets in the card of the plays";
    Tap("Next");
    Collect("SummaryAccept");
}

}  // namespace
}  // namespace plexo::test

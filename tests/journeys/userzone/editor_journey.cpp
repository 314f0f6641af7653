/*
 * Plays the editor of the user zone, where avatars, skins and frames are viewed, bought and put
 * on. Tests give the server a profile as JSON through OpenZone or OpenEditor, make choices by
 * name, and check the tiles, the portrait, the bar's picture and what was sent. Looks are saved on
 * leaving the editor, by Done or by closing the window, and SetAvatarDefaults is compared as
 * avatar/frame/skin, with nothing after the last slash when no skin is worn. Buying takes two
 * steps, the item's button and then the popup's Unlock, which Buy joins.
 */
#include "engine/audio/audio_source.h"
#include "foundation/error_report.h"
#include "server/session/user_model.h"
#include "tests/journeys/userzone/user_zone_journey.h"
#include "userzone/user_zone_items.h"

namespace plexo::userzone {
namespace {

struct EditorJourney : UserZoneJourney {
    // The first choice opens the popup and the second sends the purchase. Avatars and skins use
    // the default button, frames pass "BuyFrame".
    void Buy(std::string_view button = "Buy") {
        Choose(button);
        Choose("UnlockItemPopup/Unlock");
    }
};

TEST_F(EditorJourney, WhatIsNewComesFirstAndIsAcknowledgedOnce) {
    // One unseen item of each kind, so that each tab has a badge and something to put first.
    OpenZone(R"({"owned": ["lion", "pandaScholar", "ruby"], "unseen": ["lion", "pandaScholar", "ruby"]})");
    EXPECT_TRUE(Sees("EditBadge"));
    Choose("Edit");
    EXPECT_EQ(Tiles("AvatarsGrid").at(0), "lion");
    EXPECT_TRUE(Sees("lion/New") && Sees("fox/Highlight") && Sees("SkinsBadge") && Sees("FramesBadge"));

    Choose("SkinsTab");
    EXPECT_EQ(TextOf("Filter"), "All avatars");
    EXPECT_EQ(Tiles("SkinsGrid").at(0), "pandaScholar");
    Choose("FramesTab");
    EXPECT_EQ(Tiles("FramesGrid").at(0), "ruby");
    EXPECT_TRUE(Sees("gold/Highlight"));
    // Each tab is visited again, yet the list below holds one acknowledgement for each.
    for (const char* tab : {"AvatarsTab", "SkinsTab", "FramesTab"}) Choose(tab);
    EXPECT_THAT(Sent("MessageBrokerAck"), ElementsAre("user-view", "avatar", "skin", "frame"));
    EXPECT_FALSE(Sees("SkinsBadge") || Sees("FramesBadge"));

    Choose(kClose);
    EXPECT_THAT(Sent("SetAvatarDefaults"), ElementsAre("fox/gold/"));
    Reopen();
    EXPECT_FALSE(Sees("EditBadge"));
}

TEST_F(EditorJourney, TheArrowsAndTheFilterLeadThroughTheSkins) {
    OpenEditor();
    Choose("panda");
    // The avatar without a skin is the first stop, so there is nothing before it. Two steps
    // forward reach the last skin, where NextSkin disappears, and two back return to the bare
    // avatar.
    EXPECT_FALSE(Sees("PreviousSkin"));
    Choose("InfoButton");
    EXPECT_THAT(TextOf("Story"), HasSubstr("lunch"));

    Choose("NextSkin");
    EXPECT_FALSE(Sees("Story"));
    EXPECT_THAT(Tiles("SkinsGrid"), ElementsAre("pandaBlossom", "pandaScholar"));
    Choose("NextSkin");
    EXPECT_TRUE(Sees("pandaScholar/Highlight") && !Sees("pandaBlossom/Highlight") && !Sees("NextSkin"));
    Choose("PreviousSkin");
    Choose("PreviousSkin");
    EXPECT_TRUE(Sees("panda/Highlight"));

    Choose("unicorn");
    EXPECT_FALSE(Sees("NextSkin"));
    Choose("SkinsTab");
    EXPECT_EQ(Tiles("SkinsGrid").size(), 9);
    Choose("Filter");
    // The unicorn is not offered here, and it had no NextSkin above either.
    EXPECT_EQ(TextOf("FilterList"), "All avatars Bao Finn Misha Otto Rex");
    Choose("Misha");
    EXPECT_THAT(Tiles("SkinsGrid"), ElementsAre("catBow", "catCool"));
    // Picking an avatar in the filter also puts its first skin on the portrait.
    EXPECT_TRUE(Shows("Portrait/Avatar", "catBow"));
}

TEST_F(EditorJourney, ABoughtSkinTurnsToColourAndIsWornOnClosing) {
    // The unseen skin is listed first, so places in the grid differ from those within the avatar.
    OpenEditor(R"({"unseen": ["foxRoyal"]})");
    Choose("NextSkin");
    EXPECT_THAT(Tiles("SkinsGrid"), ElementsAre("foxRoyal", "foxDandy", "foxStar"));
    // NextSkin goes by the avatar's own order and lands on foxDandy, although foxRoyal stands
    // first in the grid.
    EXPECT_TRUE(Sees("foxDandy/Highlight") && IsGrey("foxDandy"));

    Choose("Buy");
    EXPECT_EQ(TextOf("UnlockItemPopup/Price"), "20");
    // Declined once before buying, so the single UnlockSkin below also shows that NotNow sends
    // nothing.
    Choose("NotNow");
    Buy();
    EXPECT_THAT(Sent("UnlockSkin"), ElementsAre("fox/foxDandy"));
    // The skin costs 20 of the 100 tickets.
    EXPECT_EQ(TextOf("Wallet"), "80");
    // A mix-up between the two kinds of places would colour foxRoyal instead.
    EXPECT_TRUE(!IsGrey("foxDandy") && IsGrey("foxRoyal") && !Sees("Buy"));

    Choose(kClose);
    EXPECT_THAT(Sent("SetAvatarDefaults"), ElementsAre("fox/gold/foxDandy"));
    EXPECT_TRUE(Shows("Profile/Avatar", "MinifoxDandy", ModuleType::GamificationBar));
    EXPECT_EQ(Control("state profile").At("skin").AsString(), "foxDandy");
}

TEST_F(EditorJourney, TheHeaderAndTheBarsPicturesAreThoseOfTheConfiguration) {
    // The skin popup is given the frame's header text, so seeing it proves that the configuration
    // is read. The bar's picture is the prefix followed by the skin's id.
    Options().configurations["AvatarConfiguration"] =
        Json::Parse(R"({"unlockSkinPopUpTextId": "POPUP_UNLOCK_FRAME_HEADER"})");
    Options().configurations["AvatarGameBarConfiguration"] = Json::Parse(R"({"miniSkinPrefix": "Medium"})");
    OpenEditor(R"({"unseen": ["foxRoyal"]})");
    Choose("NextSkin");
    Choose("Buy");
    EXPECT_EQ(TextOf("UnlockItemPopup/Title"), "Unlock this frame");
    Choose("UnlockItemPopup/Unlock");
    Choose(kClose);
    EXPECT_TRUE(Shows("Profile/Avatar", "MediumfoxDandy", ModuleType::GamificationBar));
}

TEST_F(EditorJourney, AnUnlockThatTheConfigurationLacksIsReportedAndTrapsNobody) {
    // The list has the popup for leaving but not the one for buying. The next test has it the
    // other way round.
    Options().configurations["AvatarConfiguration"] = Json::Parse(
        R"({"popups": [{"popupName": "ExitWithoutBuy", "prefabName": "ExitWithoutBuyPopup", "sortingLayer": 4}]})");
    OpenEditor(R"({"unseen": ["foxRoyal"]})");
    Choose("NextSkin");
    // Serves as the owner that the subscription is registered under.
    const Object listener;
    std::vector<std::string> reported;
    Get<DoAnErrorReportSignal>().Add(
        &listener, [&](const ReportErrorVO& error) { reported.push_back(error.exceptionType + ": " + error.message); });
    Choose("Buy");
    EXPECT_THAT(reported, ElementsAre("UserZoneError: popupName BuyAvatar don't exit on popup dictionary"));
    EXPECT_FALSE(Sees("UnlockItemPopup"));
    EXPECT_TRUE(Requests("UnlockSkin").empty());
    Choose(kClose);
    TapWhenReady("ExitWithoutBuyPopup/Leave");
    UntilGone(kWindow);
}

TEST_F(EditorJourney, WithoutTheQuestionOfAnUnboughtLookThePlayerLeavesInTheOwnedOne) {
    Options().configurations["AvatarConfiguration"] =
        Json::Parse(R"({"popups": [{"popupName": "BuyAvatar", "prefabName": "UnlockItemPopup", "sortingLayer": 4}]})");
    OpenEditor();
    Choose("NextSkin");
    const Object listener;
    std::vector<std::string> reported;
    Get<DoAnErrorReportSignal>().Add(&listener, [&](const ReportErrorVO& error) { reported.push_back(error.message); });
    Choose(kClose);
    EXPECT_THAT(reported, ElementsAre("popupName ExitWithoutBuy don't exit on popup dictionary"));
    UntilGone(kWindow);
    // The unbought foxDandy is in view, but the look saved is the plain fox, since no popup could
    // ask.
    EXPECT_THAT(Sent("SetAvatarDefaults"), ElementsAre("fox/gold/"));
    EXPECT_TRUE(Shows("Profile/Avatar", "Minifox", ModuleType::GamificationBar));
}

TEST_F(EditorJourney, TheEditorSoundsTheClipsOfTheConfiguration) {
    Options().configurations["AvatarConfiguration"] =
        Json::Parse(R"({"audiosConfiguration": {"openTabs": "Kit/Fanfare", "itemSelection": "Kit/Coins"}})");
    const auto playing = [this](std::string_view clip) {
        const auto sources = Get<engine::Tree>().Root().GetComponentsInChildren<AudioSource>(true);
        return std::ranges::any_of(
            sources, [&](const auto& source) { return source->IsPlaying() && source->GetClip()->Name() == clip; });
    };
    OpenZone();
    EXPECT_FALSE(playing("Kit/Fanfare"));
    Choose("Edit");
    // Has to be read while the clip is still playing, so nothing may wait long between the choice
    // and the check.
    EXPECT_TRUE(playing("Kit/Fanfare")) << "the editor's tabs open";
    EXPECT_FALSE(playing("Kit/Coins"));
    Choose("panda");
    EXPECT_TRUE(playing("Kit/Coins")) << "an avatar is picked";
}

TEST_F(EditorJourney, ASkinOfALockedAvatarLeadsToThatAvatar) {
    OpenEditor();
    Choose("cat");
    Choose("NextSkin");
    EXPECT_FALSE(Sees("Buy"));
    Choose("Blocked");
    // The hint is still there after 4 s and gone after 5.
    Wait(4);
    EXPECT_EQ(TextOf("Required"), "Misha");
    Wait(1);
    EXPECT_FALSE(Sees("Needs"));

    Choose("Blocked");
    // The hint's text is also a link: it leads to the locked avatar, which has to be bought before
    // its skins.
    Choose("Required");
    EXPECT_TRUE(Sees("cat/Highlight") && !Sees("Needs"));
    Buy();
    EXPECT_THAT(Sent("UnlockAvatar"), ElementsAre("cat"));
    Choose("Done");
    EXPECT_THAT(Sent("SetAvatarDefaults"), ElementsAre("cat/gold/"));
    EXPECT_EQ(TextOf("WornName"), "Misha");
    // Misha costs 30 of the 100 tickets.
    EXPECT_EQ(TextOf("TicketsAmount"), "70");
}

TEST_F(EditorJourney, ARefusedOrUnreadablePurchaseLeavesTheItemLocked) {
    OpenEditor();
    Choose("FramesTab");
    Choose("royal");
    Buy("BuyFrame");
    // The server itself refuses this one, and the app then offers the way to the shop. The loop
    // below closes the shop and goes back to the frames.
    EXPECT_EQ(Requests("UnlockFrame").at(0).error, "USR-0006");
    EXPECT_TRUE(IsGrey("royal"));
    Choose("PopUpNoCredits/Accept");
    UntilReady("Offer0/Buy");
    for (const char* button : {"ShopWindow/Close", "Edit", "FramesTab"}) Choose(button);

    Choose("silver");
    // A purchase answered by an empty object counts as not made: the frame stays grey, no tickets
    // are taken, and the blocker must be released or nothing could be tapped.
    Control("fail UnlockFrame body {}");
    Buy("BuyFrame");
    EXPECT_FALSE(Get<IUiBlockerModel>().IsEnabled());
    EXPECT_TRUE(IsGrey("silver"));
    EXPECT_EQ(Get<IUserModel>().Tickets(), 100);
}

TEST_F(EditorJourney, APurchaseThatIsSentTwiceIsChargedOnce) {
    OpenEditor();
    Choose("frog");
    // The server carries out the first copy but its answer is lost, so the app sends it again. A
    // wallet of 50, from 100, shows a single charge.
    Control("fail UnlockAvatar times 1 handled drop");
    Buy();
    Until("NameBox");
    EXPECT_EQ(Requests("UnlockAvatar").size(), 2);
    EXPECT_EQ(TextOf("Wallet"), "50");
}

TEST_F(EditorJourney, LeavingWithLockedItemsInViewSavesTheLastOwnedLook) {
    OpenEditor(R"({"skin": "foxStar", "owned": ["foxStar"], "unseen": ["catBow"]})");
    Choose("unicorn");
    // The unseen skin makes this choose the view-all filter, with no skin in view.
    Choose("SkinsTab");
    Choose("FramesTab");
    Choose("ruby");
    Choose("Done");
    Choose("Stay");
    EXPECT_THAT(Sent("SetAvatarDefaults"), IsEmpty());

    Choose("Done");
    Choose("Leave");
    EXPECT_TRUE(Sees("Stats") && Shows("Portrait/Avatar", "foxStar") && Shows("Portrait/Frame", "Biggold"));
    Choose(kClose);
    EXPECT_FALSE(Sees(kWindow));
    // Saved once on Leave and once on closing, both times with the owned foxStar and gold rather
    // than the unicorn and ruby in view.
    EXPECT_THAT(Sent("SetAvatarDefaults"), ElementsAre("fox/gold/foxStar", "fox/gold/foxStar"));
}

TEST_F(EditorJourney, AFailedSaveKeepsTheEditorUsableAndTheBarAsItWas) {
    OpenEditor(R"({"skin": "foxRoyal", "owned": ["foxRoyal"]})");
    // Not limited by a "times", so it meets the save on Leave as well as the later one on closing.
    Control("fail SetAvatarDefaults code USR-0099");
    Choose("wizard");
    Choose("Done");
    Choose("Leave");
    Choose("SkinsTab");
    EXPECT_TRUE(Shows("Portrait/Avatar", "foxRoyal"));

    Choose("AvatarsTab");
    Choose("panda");
    Choose(kClose);
    EXPECT_TRUE(Shows("Profile/Avatar", "Minifox", ModuleType::GamificationBar));
    Reopen();
}

TEST_F(EditorJourney, ALookThatTheCatalogueLacksNeverSavesAnotherAvatar) {
    OpenEditor();
    // Puts on a valid look first, which must not turn up in the saves of the two profiles below.
    Choose("panda");
    Choose(kClose);
    for (const auto& [profile, saved] : {
             // "FOX" is matched to fox whatever its case, and the unknown skin is dropped. In the
             // second profile the unknown avatar is saved as empty, while the unknown frame's id
             // is kept.
             std::pair{R"({"avatar": "FOX", "skin": "gone", "unseen": ["frog"]})", "fox/gold/"},
             {R"({"avatar": "gone", "skin": null, "frame": "gone"})", "/gone/"},
         }) {
        OpenEditor(profile);
        Choose(kClose);
        EXPECT_THAT(Sent("SetAvatarDefaults"), ElementsAre(saved));
    }
}

TEST_F(EditorJourney, AnEmptyCatalogueOrAMissingPictureTrapsNobody) {
    ReachLobby();
    // The first round has no avatars at all. The second has one with a picture, one whose id looks
    // like a path, and one without an "unlocked" field.
    for (const std::string avatars :
         {"", R"({"avatar": "fox", "unlocked": true}, {"avatar": "../yeti", "unlocked": true}, {"avatar": "yeti"})"}) {
        Control(R"(fail UserView times 1 body {"frames": [], "avatars": [)" + avatars + "]}");
        OpenEditor();
        if (!avatars.empty()) {
            Tap("@880,310");
            EXPECT_TRUE(Shows("Portrait/Avatar", "fox"));
            // Its tile shows the default picture, not a spinner.
            EXPECT_TRUE(Shows("yeti/Picture", "Mediumfox", ModuleType::GamificationBar));
            EXPECT_FALSE(Sees("yeti/Spinner"));
            Choose("fox");
        }
        for (const char* button : {"SkinsTab", "FramesTab", "Done", kClose}) Choose(button);
        EXPECT_FALSE(Sees(kWindow));
    }
}

TEST_F(EditorJourney, AFramesRecordCanBeAskedFor) {
    OpenZone();
    std::vector<Long> prices;
    Get<GetFrameDetailByNameIdNotification>().Add(
        this, [&](const UserZoneItemPoco& frame) { prices.push_back(frame.price); });
    for (const char* nameId : {"ruby", "RUBY"}) Get<GetFrameDetailByNameIdAction>().Fire(nameId);
    // One price for two requests: the id has to match in case, so "RUBY" brings no notification.
    EXPECT_THAT(prices, ElementsAre(140));
}

}  // namespace
}  // namespace plexo::userzone

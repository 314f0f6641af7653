/*
 * Plays the change of a nick through the game's screens, in the user zone's window and on the
 * tutorial's page, and checks what the player reads, what the server is sent and what the profile
 * holds afterwards. Submit drives one attempt from a focused field to the press of Confirm, and
 * the tests then look at the outcome. Refusals and profile states are set at the server through
 * Control before the attempt that is to meet them.
 */
#include "app/popups/popup_configuration.h"
#include "engine/graphics/canvas.h"
#include "engine/ui/text_field.h"
#include "platform/storage/preferences.h"
#include "tests/journeys/userzone/user_zone_journey.h"
#include "userzone/user_detail_model.h"

namespace plexo::userzone {
namespace {

struct NickJourney : UserZoneJourney {
    /// Into the field that has the focus.
    void Submit(const std::string& nick) {
        // Twenty presses empty the field whatever the attempt before left in it: the longest text
        // typed here, AVeryLongNickIndeed, has 19 characters. Without them the new nick would be
        // added to the old one.
        for (int typed = 0; typed < 20; ++typed) Press(Key::Backspace);
        Type(nick);
        Press(Key::Enter);
        Choose("NickConfirmationPopup/Confirm");
    }

    void ReachTheTutorialsNickPage() {
        // Goes back to 0 before the first page is waited for, so callers come here before the
        // lobby is reached, or after Quit.
        GetGame().GetEngine().Get<IPreferences>().SetInt("LobbyTutorialSeen", 0);
        for (const char* button : {"WelcomePage/Next", "WalletPage/Next", "BonusPage/Next", "Bono4hShaker/Collect",
                                   "Prize/Save", "EventsPage/Next"}) {
            TapWhenReady(button);
        }
    }
};

TEST_F(NickJourney, ATakenNickBringsSuggestionsAndOneIsSentAtOnce) {
    OpenZone();
    Choose("EditNick");
    // Enter on an unchanged nick must not ask for a confirmation.
    Press(Key::Enter);
    EXPECT_FALSE(Sees("NickConfirmationPopup"));

    Choose("EditNick");
    Type("Lucé ky!");
    Press(Key::Enter);
    Until("7 days");
    Choose("Cancel");
    EXPECT_THAT(Requests("ChangeNick"), IsEmpty());

    Choose("EditNick");
    // Enter alone is enough now: the text typed before Cancel is still in the field, or no
    // confirmation would come.
    Press(Key::Enter);
    Choose("Confirm");
    EXPECT_EQ(TextOf("Suggestions"), "Lucky7 Lucky42 Lucky77");
    Choose("Suggestion2");
    // Request 0 was the typed nick, which was refused; request 1 is the suggestion, sent without a
    // second confirmation.
    EXPECT_EQ(Json::Parse(Requests("ChangeNick").at(1).request.body), Json::Parse(R"({"newNick": "Lucky42"})"));
    EXPECT_EQ(Get<IUserDetailModel>().Nick(), "Lucky42");
    EXPECT_EQ(TextOf("Stats/Nick"), "Lucky42");
    EXPECT_EQ(TextOf("WaitForEdit/Days"), "7");
    EXPECT_FALSE(Sees("NickField"));

    Choose(kClose);
    // 432000 seconds are 5 days, so 2 of the 7 are left once the window is filled anew.
    Control("clock advance 432000");
    Reopen();
    EXPECT_EQ(TextOf("WaitForEdit/Days"), "2");
}

TEST_F(NickJourney, ANickConfirmedAWhileAfterTypingTellsTheServerThatThePlayerIsHere) {
    OpenZone();
    Choose("EditNick");
    Type("Lucky42");
    Press(Key::Enter);
    UntilReady("NickConfirmationPopup/Confirm");
    // The test turns on this second: if the press on Confirm did not count as a touch before its
    // handler sends the request, the header would tell 1000 milliseconds or more.
    Wait(1);
    // The button sends the request from the handler that hears the press.
    TapWhenReady("NickConfirmationPopup/Confirm");
    Until([this] { return !Requests("ChangeNick").empty(); }, "the nick sent");
    const std::optional<std::string> idle =
        Requests("ChangeNick").at(0).request.headers.Find("milliseconds-since-last-touch");
    ASSERT_TRUE(idle);
    EXPECT_LT(std::stoi(*idle), 10);
}

TEST_F(NickJourney, ARefusalSaysWhyAndTryingAgainFocusesTheField) {
    OpenZone(R"({"nick": "Ana"})");
    Choose("EditNick");
    for (const auto& [nick, reason] : {
             std::pair{"AVeryLongNickIndeed", "That nickname is too long."},
             {"Ana", "That is your nickname already."},
             {"Al", "Use at least 3 letters or digits, with no accents."},
             {"Guest77", "Another player has it already."},
         }) {
        Submit(nick);
        EXPECT_TRUE(Sees(reason)) << nick;
        Choose("TRY AGAIN");
        // Ends the test at once, because the next Submit types into whatever has the focus.
        ASSERT_TRUE(Find("NickField").GetComponent<TextField>()->IsFocused()) << nick;
    }

    Control("fail ChangeNick code USR-0029");
    // Needs no EditNick, as the last TRY AGAIN left the field focused.
    Submit("Bea");
    EXPECT_TRUE(Sees("It's too soon to change your nickname again."));
    Choose("OK");
    EXPECT_EQ(TextOf("Stats/Nick"), "Ana");
}

TEST_F(NickJourney, OnlyRealSuggestionsAreOffered) {
    OpenZone();
    Choose("EditNick");
    // Each member is spliced in before the closing brace, hence its leading comma. Null and empty
    // entries are dropped, at most three names are shown, and a value that is no list, or a
    // missing member, offers none.
    for (const auto& [member, shown] : {
             std::pair{R"(, "suggestions": ["A1", null, "", "A2"])", "A1 A2"},
             {R"(, "suggestions": ["A1", "A2", "A3", "A4"])", "A1 A2 A3"},
             {R"(, "suggestions": 5)", ""},
             {"", ""},
         }) {
        Control(std::string(R"(fail ChangeNick times 1 body {"errorCode": "USR-0033")") + member + "}");
        Submit("Bea");
        EXPECT_EQ(Sees("Suggestion1") ? TextOf("Suggestions") : "", shown);
        Choose("TryAgain");
    }
}

TEST_F(NickJourney, TheSuggestionsStandWhereTheConfirmationsEntrySays) {
    // The confirmation stands on the record's own layer, the suggestions on the layer of the confirmation's entry.
    Options().configurations["AvatarConfiguration"] =
        Json::Parse(R"({"sortingLayer": 5, "popups": {"0": {"sortingLayer": "Window"}, "1": {"sortingLayer": 7}}})");
    const auto layerOf = [this](const char* popup) { return Find(popup).GetComponent<Canvas>()->GetSortingLayer(); };
    OpenZone();
    Choose("EditNick");
    // Submit would press Confirm too, before the layer of the confirmation could be read.
    for (int typed = 0; typed < 20; ++typed) Press(Key::Backspace);
    Type("Admin");
    Press(Key::Enter);
    // The record's 5 is Effects and entry 1's 7 is Loading; entry 0 names another layer, so taking
    // the wrong entry would show.
    EXPECT_EQ(layerOf("NickConfirmationPopup"), SortingLayer::Effects);
    Choose("NickConfirmationPopup/Confirm");
    EXPECT_EQ(layerOf("NickSuggestionsPopup"), SortingLayer::Loading);
    Choose("TryAgain");
    EXPECT_TRUE(Find("NickField").GetComponent<TextField>()->IsFocused());
}

TEST_F(NickJourney, TheTutorialsPageChangesItAndMovesOn) {
    ReachTheTutorialsNickPage();
    Choose("Change");
    Submit("Admin");
    // Gives the focus back for the second Submit, whose Backspaces remove Admin.
    Choose("TryAgain");
    Submit("Bea");
    UntilReady("ChooseBingo");
    EXPECT_FALSE(Sees("ChangeNickLowInternet"));
    EXPECT_EQ(Control("state profile").At("nick").AsString(), "Bea");
}

TEST_F(NickJourney, TheTutorialPassesOverANickThatCannotChangeYet) {
    ReachLobby();
    Control(R"(state profile {"nickChangedAt": 1736942400000})");
    // The next start then meets a nick that was already changed, and the walk reaches ChooseBingo
    // with no tap on Change.
    Quit();
    ReachTheTutorialsNickPage();
    UntilReady("ChooseBingo");
}

}  // namespace
}  // namespace plexo::userzone

/*
 * Drives the settings menu through taps, fired actions and server controls, then checks the
 * screen, stored values, opened pages and user balance. Options and stored values are set before
 * the lobby or menu is reached, because the start reads them. Language tests wait for the menu
 * button to vanish before opening the menu again, which keeps them from acting on the session that
 * is ending. The last suite repeats one layout check over several screen shapes.
 */
#include "app/configuration/deployment_settings.h"
#include "engine/graphics/canvas.h"
#include "foundation/culture.h"
#include "foundation/encryption.h"
#include "lobby/settings/settings_signals.h"
#include "managers/sound/sound.h"
#include "platform/crypto/crypto.h"
#include "platform/text/encoding.h"
#include "server/session/user_model.h"
#include "server/session/user_signals.h"
#include "tests/journeys/lobby/menu_journey.h"
#include "userzone/user_detail_model.h"

namespace plexo::test {
namespace {

using namespace lobby;
using testing::ElementsAre;
using testing::MatchesRegex;

class SettingsJourney : public MenuJourney {
protected:
    bool IsMuted(SoundType type) { return Get<ISoundManagerForController>().IsMuted(type); }
};

TEST_F(SettingsJourney, AFirstStartStoresTheDefaultsInTheDevicesLanguage) {
    Options().language = "pt";
    OpenMenu();

    EXPECT_EQ(Stored("FxEnabled"), 1);
    EXPECT_EQ(Stored("MusicEnabled"), 1);
    EXPECT_EQ(Stored("NotificationsEnabled"), 1);
    EXPECT_EQ(Stored("PrivacyEnabled"), 0);
    // The device gives only "pt"; the stored value is the full name of the supported language.
    EXPECT_EQ(Storage().GetString("Language"), "pt_BR");
    EXPECT_EQ(TextOf("Effects"), "Sons");
}

TEST_F(SettingsJourney, AStoredLanguageIsReadLeniently) {
    Options().language = "es";
    // Case is ignored, so "PT_br" becomes "pt_BR". An unknown name such as "Klingon" falls back to
    // the device's language, here "es_ES".
    for (const auto& [stored, expected] : {std::pair{"PT_br", "pt_BR"}, {"Klingon", "es_ES"}, {"", "en_US"}}) {
        Storage().SetString("Language", stored);
        ReachLobby();
        EXPECT_EQ(Storage().GetString("Language"), expected) << stored;
        // Quitting makes the next round read the newly stored value at a fresh start.
        Quit();
    }
}

TEST_F(SettingsJourney, SwitchesMuteTheirSoundsAndLast) {
    OpenMenu();
    Tap("Music");
    EXPECT_TRUE(IsMuted(SoundType::Music));
    EXPECT_FALSE(IsMuted(SoundType::Fx));
    Tap("Effects");
    // Music is tapped twice and ends on, while Effects is tapped once and ends off. The restart
    // below must bring back exactly this mix.
    Tap("Music");

    Quit();
    OpenMenu();
    EXPECT_FALSE(IsMuted(SoundType::Music));
    EXPECT_TRUE(IsMuted(SoundType::Fx));
    // Sounds of the UnPausable type follow the Effects switch, not the Music one.
    EXPECT_TRUE(IsMuted(SoundType::UnPausable));
    EXPECT_TRUE(Sees("Music/WhenOn"));
    EXPECT_TRUE(Sees("Effects/WhenOff"));
}

TEST_F(SettingsJourney, TheLanguageListClosesBeforeTheMenu) {
    OpenMenu();
    Tap("Language");
    // English is already the current language, so choosing it asks for no confirmation.
    TapWhenReady("en_US");
    EXPECT_FALSE(Sees("ConfirmLanguage"));
    Tap("pt_BR");
    TapWhenReady("ConfirmLanguage/Cancel");
    EXPECT_EQ(Storage().GetString("Language"), "en_US");

    // The first tap outside closes only the list; the same tap repeated then closes the menu.
    Tap("@100,400");
    Wait(1.2);
    EXPECT_FALSE(Sees("LanguageList"));
    EXPECT_TRUE(Sees("Music"));
    Tap("@100,400");
    UntilGone("SettingsPanel", 2);
}

// The sounds of the menu are its record's.
TEST_F(SettingsJourney, TheButtonsSoundAsTheMenusRecordSays) {
    Options().configurations["SettingsMenuConfiguration"] = Json::Parse(R"({"settingsButtonsPressFx": "Kit/Fanfare"})");
    OpenMenu();
    // Opening the menu must not play the press sound, or the check after the tap would prove
    // nothing.
    EXPECT_FALSE(Hears("Kit/Fanfare"));
    Tap("Support");
    EXPECT_TRUE(Hears("Kit/Fanfare"));
    EXPECT_FALSE(Hears("Settings/Press"));
}

// The support popup is drawn on its record's layer; a record without it opens nothing, and the menu stays usable.
TEST_F(SettingsJourney, SupportFollowsItsRecord) {
    Options().configurations["SupportConfiguration"] = Json::Parse(R"({"sortingLayer": "Tutorial"})");
    OpenMenu();
    Tap("Support");
    UntilReady("SupportPopup/Submit");
    EXPECT_EQ(Find("SupportPopup").GetComponent<Canvas>()->GetSortingLayer(), SortingLayer::Tutorial);
}

TEST_F(SettingsJourney, SupportWithoutItsPopupOpensNothing) {
    Options().configurations["SupportConfiguration"] = Json::Parse(R"({"popups": []})");
    OpenMenu();
    Tap("Support");
    // An absence can only be checked after a popup has had time to appear.
    Wait(2);
    EXPECT_FALSE(Sees("SupportPopup"));
    EXPECT_FALSE(Sees("PopUpGeneralError"));
    EXPECT_TRUE(CanTap("Support")) << "the menu stays open and free";
}

TEST_F(SettingsJourney, ChoosingSpanishRestartsInItAndSupportOpensItsSite) {
    OpenMenu();
    Tap("Language");
    TapWhenReady("es_ES");
    TapWhenReady("ConfirmLanguage/Ok");
    // The button vanishes when the restart begins. Without this wait, OpenMenu could find the old
    // menu still in place.
    UntilGone(kMenuButton);

    OpenMenu();
    EXPECT_EQ(TextOf("Language"), "Idioma");
    EXPECT_EQ(Get<Culture>().Get().cultureName, "es-ES");
    Tap("Support");
    TapWhenReady("SupportPopup/Submit");
    UntilGone("SupportPopup");

    // The identity travels as Base64 inside a query, so plus, slash and equals signs must arrive
    // as %2b, %2f and %3d. The pattern rejects them in raw form.
    ASSERT_THAT(
        OpenedUrls(),
        ElementsAre(MatchesRegex(R"(https://support\.plexo\.example/es\?var=([A-Za-z0-9]|%2b|%2f|%3d)+/#zform)")));
    const std::string& url = OpenedUrls().front();
    // Because padding is escaped as %3d, the first equals sign is the one after "var". Slashes in
    // the value are escaped too, so the last raw slash is the one before "#zform", and the text
    // between the two is the whole value.
    const std::size_t start = url.find('=') + 1;
    const std::string identity =
        Encryption::DecryptString(PercentDecode(url.substr(start, url.rfind('/') - start)),
                                  Sha256(Get<DeploymentSettings>().supportPassPhrase), std::string(16, '\0'));
    const auto& user = Get<userzone::IUserDetailModel>();
    // For a user 7 called Ana the decrypted text would read "7-Ana-android".
    EXPECT_EQ(identity, fmt::format("{}-{}-android", user.UserId(), user.Nick()));
}

TEST_F(SettingsJourney, EnglishOnASpanishDeviceWritesNumbersInEnglishAfterTheRestart) {
    Options().language = "es";
    Control("balance credits 123456");
    OpenMenu();
    // Spanish groups thousands with a point; the same balance must read "123,456" once English is
    // chosen, although the device stays Spanish.
    EXPECT_EQ(TextOf("GamificationBar/Credits"), "123.456");
    Tap("Language");
    TapWhenReady("en_US");
    TapWhenReady("ConfirmLanguage/Ok");
    UntilGone(kMenuButton);

    OpenMenu();
    EXPECT_EQ(TextOf("Language"), "Language");
    EXPECT_EQ(Get<Culture>().Get().cultureName, "en-US");
    EXPECT_EQ(TextOf("GamificationBar/Credits"), "123,456");
}

TEST_F(SettingsJourney, TheMarkFollowsTheNewsIntoTheOtherWorldAndClearsOnOpening) {
    OpenMenu();
    EXPECT_EQ(TextOf("OtherWorld"), "Play Video Bingo");
    EXPECT_FALSE(Sees("Help"));
    // False means not yet seen, which raises the mark. It has to survive the change of world.
    Fire<SetPinoraNotificationSeenAction>(false);
    Tap("OtherWorld");
    UntilIn(SceneName::VideoBingoWorld);
    Until("SettingsMark");

    // Marking the events as seen must not clear a mark that other news raised.
    Fire<SetEventsNotificationSeenAction>(true);
    EXPECT_TRUE(Sees("SettingsMark"));
    OpenMenu();
    EXPECT_FALSE(Sees("SettingsMark"));
    EXPECT_EQ(TextOf("OtherWorld"), "Play Slots");
    // Asks for the icon to be worked out again: the mark stays away because opening the menu
    // settled the news, not merely because it was hidden.
    Fire<SetSettingsIconAction>();
    EXPECT_FALSE(Sees("SettingsMark"));
}

TEST_F(SettingsJourney, LeavingARoomThroughTheMenuEndsItsPause) {
    EnterTitle(SceneName::Quelmora);
    OpenMenu();
    TapWhenReady("OtherWorld");
    UntilIn(SceneName::VideoBingoWorld);
    const double before = Get<Clock>().Time();
    Wait(1);
    // If the room's pause were still holding the game clock, the difference would stay near 0
    // instead of 1.
    EXPECT_NEAR(Get<Clock>().Time() - before, 1, 0.1);
}

TEST_F(SettingsJourney, TheScrollHintShowsOnlyOnce) {
    Storage().SetInt("hasSeenSettingsTutorial", 0);
    OpenMenu();
    EXPECT_TRUE(Sees("ScrollHint"));
    UntilGone("ScrollHint", 3);
    // With the menu open, the same button closes it, so the next OpenMenu is a true second
    // opening.
    Tap(kMenuButton);
    OpenMenu();
    EXPECT_FALSE(Sees("ScrollHint"));
}

// The hint's time runs out while the menu is closed, where it cannot fade: it must not come back over the next opening.
TEST_F(SettingsJourney, AScrollHintWhoseMenuClosedBeforeItsTimeIsGoneWhenTheMenuOpensAgain) {
    Storage().SetInt("hasSeenSettingsTutorial", 0);
    OpenMenu();
    EXPECT_TRUE(Sees("ScrollHint"));
    Wait(1);
    Tap(kMenuButton);
    UntilGone("SettingsBackground");
    Wait(4);
    OpenMenu();
    Wait(5);
    EXPECT_FALSE(Sees("ScrollHint"));
    // Also shows that no unseen hint lies over the list and catches its taps.
    EXPECT_TRUE(CanTap("Music"));
}

TEST_F(SettingsJourney, RefreshingTheCreditsLeavesTheTicketsAlone) {
    ReachLobby();
    // Read before the server's balance changes, since the control below alters both values and
    // only the credits may follow.
    const Long tickets = Get<IUserModel>().Tickets();
    Control("balance credits 4321 tickets 999");
    Fire<RefreshUserCreditsAction>();
    Until([&] { return Get<IUserModel>().Credits() == 4321; }, "the credits", 2);
    EXPECT_EQ(Get<IUserModel>().Tickets(), tickets);
}

// The balance asked for where nothing told what the server granted comes with the tickets; an answer that is older than
// the one that set the credits last leaves them.
TEST_F(SettingsJourney, AnAskedBalanceSetsTheTicketsAndGivesWayToANewerAnswer) {
    ReachLobby();
    Control("balance credits 4321 tickets 999");
    Fire<server::AskUserBalanceAction>();
    Until([&] { return Get<IUserModel>().Tickets() == 999; }, "the tickets", 2);
    EXPECT_EQ(Get<IUserModel>().Credits(), 4321);

    // Limited to one call, so the ask below is delayed while the later refresh is not.
    Control("fail UserDetail times 1 delay 3");
    Fire<server::AskUserBalanceAction>();
    // Lets the first request go out and use up the delay before the second is sent.
    Wait(0.5);
    Control("balance credits 5000");
    Fire<RefreshUserCreditsAction>();
    Until([&] { return Get<IUserModel>().Credits() == 5000; }, "the newer answer", 2);
    // The delayed answer is due about 3 seconds after its request. This wait runs past that point,
    // so a late overwrite of the credits would show.
    Wait(4);
    EXPECT_EQ(Get<IUserModel>().Credits(), 5000);
}

TEST_F(SettingsJourney, TheLinksAtTheFootOpenTheirPages) {
    OpenMenu();
    // The links lie below the visible part of the list, and the wait lets the scrolling settle
    // before they are tapped.
    Drag("SettingsList", {0, -280});
    Wait(1.5);
    for (const char* link : {"TermsLink", "PolicyLink", "CommunityLink"}) Tap(link);
    EXPECT_THAT(OpenedUrls(), ElementsAre("https://www.plexo.example/en/terms", "https://www.plexo.example/en/privacy",
                                          "https://www.plexo.example/community"));
}

struct Shape {
    int width;
    int height;
};

class BarMarksOnScreen : public MenuJourney, public testing::WithParamInterface<Shape> {
protected:
    // The size is set in the constructor, so it is in place before the test body first reaches the
    // lobby.
    BarMarksOnScreen() {
        Options().width = GetParam().width;
        Options().height = GetParam().height;
    }

    /// News for the backpack and for the menu, each marked on its button in the bar.
    void ExpectBothMarksApart() {
        Control("power-up sales 1");
        Control("push daily-bonus");
        Until([this] { return Sees("InventoryBadge") && Sees("SettingsMark"); }, "both marks", 5);
        const Rect strip = Find("GamificationBar/Strip").WorldRect();
        const Rect backpack = Find("InventoryBadge").WorldRect();
        const Rect menu = Find("SettingsMark").WorldRect();
        // An empty intersection means that the marks do not overlap; the loop below then keeps
        // both within the strip's left and right ends.
        EXPECT_TRUE(backpack.Intersection(menu).IsEmpty());
        for (const Rect& mark : {backpack, menu}) {
            EXPECT_GE(mark.min.x, strip.min.x);
            EXPECT_LE(mark.max.x, strip.max.x) << "off the screen";
        }
    }
};

// The marks of the backpack and of the menu stand side by side at the bar's right end, in the worlds and the rooms.
TEST_P(BarMarksOnScreen, TheBackpacksAndTheMenusStandApart) {
    ReachLobby();
    ExpectBothMarksApart();
    for (const SceneName room : {SceneName::Quelmora, SceneName::Zolvani}) {
        SCOPED_TRACE(EnumName(room));
        EnterTitle(room);
        ExpectBothMarksApart();
        TapWhenReady("GamificationBar/Back");
        Step();
        // The next title is entered from the world, so the way back must be finished before the
        // loop goes on.
        Until("WorldSwitch");
    }
}

// The shapes run from 4:3 (1024x768) to about 2.17:1 (1560x720). The generator names cases like
// "1280x720", since GoogleTest allows only letters, digits and underscores there.
INSTANTIATE_TEST_SUITE_P(Shapes, BarMarksOnScreen,
                         testing::Values(Shape{1280, 720}, Shape{1024, 768}, Shape{1440, 960}, Shape{1560, 720}),
                         [](const auto& info) { return fmt::format("{}x{}", info.param.width, info.param.height); });

}  // namespace
}  // namespace plexo::test

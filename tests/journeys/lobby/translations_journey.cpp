/*
 * Feeds start-up with translation files made by the test and reads back what the text manager
 * holds. The answer is set before the lobby is reached, since the files are loaded on the way
 * there. A bad entry in the extra file costs only that file, while one in the main file ends in a
 * system popup.
 */
#include "app/popups/popup_models.h"
#include "app/texts/text_manager.h"
#include "tests/journeys/lobby/menu_journey.h"

namespace plexo::test {
namespace {

class TranslationsJourney : public MenuJourney {
protected:
    /// The resource server answers this in place of the main file, or of the extra one.
    void Serve(bool extra, std::string_view entries) {
        // For the extra file, skip 1 lets the first matching request have its usual answer, and
        // the second gets this body.
        Control(fmt::format(R"(fail /resources/Translations/ skip {} times 1 body {{"translations": [{}]}})",
                            extra ? 1 : 0, entries));
    }

    std::string Text(const std::string& key) { return Get<ITextManager>().GetText(key); }
};

TEST_F(TranslationsJourney, TheExtraFileOverridesTheMainOneAndItsFirstTextOfAKeyStays) {
    Serve(true, R"({"id": "SETTINGS_MUSIC", "en_US": "Tunes"}, {"id": "SETTINGS_MUSIC", "en_US": "Songs"})");
    ReachLobby();
    EXPECT_EQ(Text("SETTINGS_MUSIC"), "Tunes");
    EXPECT_EQ(Text("SETTINGS_EFFECTS"), "Sounds");
}

TEST_F(TranslationsJourney, AMissingTextRejectsTheExtraFileAndTheGameGoesOn) {
    // The complete entry is dropped too: one entry without en_US discards the whole file.
    Serve(true, R"({"id": "SETTINGS_MUSIC", "en_US": "Tunes"}, {"id": "OTHER", "es_ES": "Otro"})");
    ReachLobby();
    EXPECT_EQ(Text("SETTINGS_MUSIC"), "Music");
}

TEST_F(TranslationsJourney, AMainFileWithAMissingTextNoTextsOrNumbersForTextsStopsStartUp) {
    for (const char* entries : {R"({"id": "OTHER", "es_ES": "Otro"})", "", R"({"id": "SETTINGS_MUSIC", "en_US": 7})",
                                R"({"id": 7, "en_US": "Seven"})", R"("SETTINGS_MUSIC")"}) {
        SCOPED_TRACE(entries);
        Serve(false, entries);
        Wait(15);
        EXPECT_TRUE(Get<ISystemPopupModel>().SystemPopupOpen());
        EXPECT_FALSE(Get<ITextManager>().IsInitialized());
        EXPECT_FALSE(Sees(kMenuButton));
        Quit();
    }
}

TEST_F(TranslationsJourney, AnEmptyExtraFileChangesNothing) {
    Serve(true, "");
    ReachLobby();
    EXPECT_EQ(Text("SETTINGS_MUSIC"), "Music");
}

}  // namespace
}  // namespace plexo::test

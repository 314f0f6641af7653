// Content that has fewer entries than the code has kinds is refused when it is read, not when a player meets the gap.
#include <gmock/gmock.h>

#include <set>

#include "rewards/powerups/power_ups_configuration.h"
#include "tests/support/engine_test.h"

namespace plexo::rewards {
namespace {

using testing::AllOf;
using testing::HasSubstr;

// Loads power-up records that are complete but for the number of their types and popups, so that a
// refusal can be put down to those counts.
class ShortContentTest : public test::EngineTest {
protected:
    ShortContentTest() {
        // The records and the sound manager below both name Beep, so it has to exist before either
        // is read.
        assets->Add("sound", "Beep", "{seconds: 1}");
        assets->Add("template", "Project/Managers", R"(components: [TimeInstaller, SoundManagerInstaller:
            {sounds: {openSection: Beep, buttonPressed: Beep, popupAccept: Beep, popupSuccess: Beep}}])");
    }

    /// The message that reading it gives, or nothing when it reads.
    template <class Read>
    static std::string ErrorOf(const Read& read) {
        try {
            read();
        } catch (const ContentError& error) {
            // Other exception types are not turned into text; they escape and fail the test.
            return error.what();
        }
        return "";
    }
};

// Writes a record with the given numbers of types and popups. Names and indexes carry the entry's
// position: the third type is t2 with Icon2, the third popup s2 with P2.
std::string PowerUps(int types, int popups) {
    std::string yaml =
        "discoBallAudio: Beep\nvelmaroAudio: Beep\nsalesExtraBall: {prefabId: Sale}\nsalesAudioName: "
        "Beep\nsortingLayer: 0\n"
        "helpSortingLayer: 0\nintroSortingLayer: 0\ninventoryActivePowerUpSortingLayer: 0\n"
        "levels: [{serverRarity: '1', gameObjectIndex: 0, textTag: ONE}]\ntypes:\n";
    for (int type = 0; type < types; ++type) {
        // Doubled braces come out as single ones in the YAML, while {0} is replaced by the
        // position wherever it occurs.
        yaml += fmt::format(
            "  - {{responseTypeName: t{0}, gameObjectIndex: {0}, powerUpRarityConfiguration: [], "
            "gamificationIconName: Icon{0}}}\n",
            type);
    }
    yaml += "popups:\n";
    for (int popup = 0; popup < popups; ++popup) {
        yaml += fmt::format(
            "  - {{serverScope: s{0}, activationPopUp: P{0}, headerGameObjectIndex: {0}, "
            "powerUpPopupHeaderTextConfiguration: {{titleMultilanguageTag: T, descriptionMultilanguageTag: D}}, "
            "powerUpPopupContentTextConfiguration: {{titleMultilanguageTag: [], descriptionMultilanguageTag: []}}, "
            "powerUpPopupAudioConfiguration: {{audioName: [Beep]}}}}\n",
            popup);
    }
    return yaml;
}

TEST_F(ShortContentTest, PowerUpsNeedAnEntryForEachTypeAndScope) {
    const auto error = [&](int types, int popups) {
        // Every pair of counts gets a name of its own, such as PowerUps23 for two types and three
        // popups, so no load can meet a record added for another pair.
        const std::string name = fmt::format("PowerUps{}{}", types, popups);
        assets->Add("configuration", name, PowerUps(types, popups));
        return ErrorOf([&] { assets->Load<PowerUpsConfiguration>(name); });
    };
    EXPECT_EQ(error(3, 3), "");
    // The message has to name both the record and the list that is too short, so that whoever
    // edits the content can find the gap.
    EXPECT_THAT(error(2, 3), AllOf(HasSubstr("PowerUps"), HasSubstr("each type")));
    EXPECT_THAT(error(3, 2), AllOf(HasSubstr("PowerUps"), HasSubstr("each scope")));
}

// The content check finds each template that the record names, the free plays' icon and the sale offer among them.
TEST_F(ShortContentTest, PowerUpsNameTheirTemplatesToTheContentCheck) {
    std::set<std::string> noted;
    // The check has to be set before the load, because the names are collected while the record is
    // being read.
    engine->Get<AssetLibrary>().SetReferenceCheck([&](std::string_view, std::string_view kind, std::string_view name) {
        if (kind == "template") noted.insert(std::string(name));
    });
    // The helper's text ends with a line break and the added key is not indented, so it becomes a
    // member of the record itself and not of the last popup.
    assets->Add("configuration", "PowerUps", PowerUps(3, 3) + "freeSpinsGamificationIconName: Spins\n");
    assets->Load<PowerUpsConfiguration>("PowerUps");
    EXPECT_THAT(noted, testing::IsSupersetOf({"Sale", "Spins", "Icon2", "P0"}));
}

}  // namespace
}  // namespace plexo::rewards

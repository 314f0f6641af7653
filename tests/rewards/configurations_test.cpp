/*
 * Checks how reward configurations load from YAML and what their lookups return. The asset-based
 * tests build YAML text with small helpers, add it to the fixture's assets under a name and load
 * it as a typed configuration, then check either the lookups or the text of the ContentError.
 * Broken variants differ from a complete document by one missing, extra or bad entry, so the error
 * can be tied to that entry. The power-up test needs no assets and fills its configuration
 * directly in memory.
 */
#include <gmock/gmock.h>

#include "rewards/daily_bonus/daily_bonus_configuration.h"
#include "rewards/moffi/presentation/moffi_bonus_configuration.h"
#include "rewards/powerups/power_ups_configuration.h"
#include "tests/support/engine_test.h"

namespace plexo::rewards {
namespace {

using test::EngineTest;

class RewardsConfigurationTest : public EngineTest {
protected:
    // Runs before each test body, because GoogleTest builds a new fixture per test. The clip
    // entries in the YAML below all refer to this one sound, so it has to exist before any of them
    // is loaded.
    RewardsConfigurationTest() { assets->Add("sound", "Beep", "{seconds: 1}"); }

    /// The message of the error that loading the configuration gives, or nothing when it loads.
    template <class T>
    std::string ErrorOf(const std::string& yaml) {
        // The name is the same on every call, so a test that calls this several times relies on
        // the newest text being the one loaded. Tests also look for this name in the message.
        assets->Add("configuration", "Written", yaml);
        try {
            // Only ContentError is turned into text; any other exception leaves the helper and
            // fails the test.
            assets->Load<T>("Written");
        } catch (const ContentError& error) {
            return error.what();
        }
        return "";
    }
};

// These keys start at column zero, which ends the indented assetBundleInfos map when this text
// follows it.
constexpr char kMoffiSounds[] =
    "warningMoffi: Beep\nloopShowMoffi: Beep\ntouchMoffi: Beep\nprizeMoffi: Beep\ntimeBetweenWarningAndSowMoffi: 3\n";

// Writes one indented entry per enumerator, skipping the one whose name equals leftOut; a name
// that matches none gives the full map. The doubled braces are fmt escapes for literal YAML
// braces.
std::string MoffiMoments(std::string_view leftOut) {
    std::string yaml = "assetBundleInfos:\n";
    for (const MoffiBonusType type : EnumValues<MoffiBonusType>()) {
        if (EnumName(type) != leftOut)
            yaml += fmt::format("  {0}: {{prefabId: Moffi/{0}, moduleType: MoffiBonus}}\n", EnumName(type));
    }
    return yaml;
}

TEST_F(RewardsConfigurationTest, TheCatchBonusHasATemplateForEachMomentAndNoOther) {
    assets->Add("configuration", "Moffi", MoffiMoments("") + kMoffiSounds);
    const auto moffi = assets->Load<MoffiBonusConfiguration>("Moffi");
    EXPECT_EQ(moffi->GetAssetBundleInfo(MoffiBonusType::RunVB).prefabId, "Moffi/RunVB");
    EXPECT_EQ(moffi->GetAssetBundleInfo(MoffiBonusType::Touch).moduleType, ModuleType::MoffiBonus);
    EXPECT_EQ(moffi->timeBetweenWarningAndSowMoffi, 3);
    try {
        // The cast makes a value outside the named moments. Without the failure on the next line,
        // a lookup that returned normally would let the test pass unnoticed.
        moffi->GetAssetBundleInfo(static_cast<MoffiBonusType>(12));
        ADD_FAILURE() << "12 is no moment";
    } catch (const std::out_of_range& error) {
        EXPECT_THAT(error.what(), testing::AllOf(testing::HasSubstr("moffiBonusType"), testing::HasSubstr("12")));
    }

    EXPECT_THAT(ErrorOf<MoffiBonusConfiguration>(MoffiMoments("Bone") + kMoffiSounds),
                testing::AllOf(testing::HasSubstr("Written"), testing::HasSubstr("no Bone")));
    // The extra entry must come before the sounds: its indentation puts it inside the map, whereas
    // "delay" in the next check is a top-level key.
    EXPECT_THAT(ErrorOf<MoffiBonusConfiguration>(MoffiMoments("") + "  Wag: {prefabId: Moffi/Wag}\n" + kMoffiSounds),
                testing::HasSubstr("Wag"));
    EXPECT_THAT(ErrorOf<MoffiBonusConfiguration>(MoffiMoments("") + kMoffiSounds + "delay: 2\n"),
                testing::HasSubstr("delay"));
}

// The path lines go last and are passed in whole, so a case can also omit one of them. One sorting
// layer is written by name and the other by number, which covers both spellings.
std::string DailyBonus(std::string_view paths) {
    return fmt::format(
        "prefabId: Window\nresumePrefabId: Result\ntutorialPrefabId: Tutorial\naccumulatedPlaysTutorialPrefabId: Help\n"
        "waitTimeUntilAutoPlay: 6\ndailyBonusWonFriendsSummaryTextID: BONUS\ndailyBonusFriendsSummaryTextID: FRIENDS\n"
        "windowSortingLayer: Window\npopupSortingLayer: 4\n{}",
        paths);
}

TEST_F(RewardsConfigurationTest, TheDailyBonusRefusesPathNumbersThatCannotBeDrawn) {
    assets->Add("configuration", "Paths", DailyBonus("minPathNumber: 1\nmaxPathNumber: 4\nrandomPathSeparator: 0\n"));
    const auto paths = assets->Load<DailybonusConfiguration>("Paths");
    // The result reads as letter, separator, number: 3, 0 and 7 give 307. With no letter the
    // number stands alone. The 7 is above maxPathNumber 4, so the limits do not restrict this
    // lookup.
    EXPECT_EQ(paths->PathNumber(PlexoLetter::E, 7), 307);
    EXPECT_EQ(paths->PathNumber(PlexoLetter::None, 2), 2);
    EXPECT_EQ(paths->popupSortingLayer, SortingLayer::Popup);

    // An empty error means the text must load, so zero limits and equal limits are accepted. In
    // the long case 5, 99 and 9999999 join into 5999999999, which exceeds a signed 32-bit integer.
    const struct {
        const char* paths;
        const char* error;
    } kCases[] = {
        {"minPathNumber: 0\nmaxPathNumber: 0\nrandomPathSeparator: 12\n", ""},
        {"minPathNumber: 5\nmaxPathNumber: 4\nrandomPathSeparator: 0\n", "minPathNumber 5 is above maxPathNumber 4"},
        {"minPathNumber: -1\nmaxPathNumber: 4\nrandomPathSeparator: 0\n", "negative"},
        {"minPathNumber: 1\nmaxPathNumber: 4\nrandomPathSeparator: -3\n", "negative"},
        {"minPathNumber: 1\nmaxPathNumber: 9999999\nrandomPathSeparator: 99\n", "the path 5999999999 is too long"},
        {"minPathNumber: 1\nmaxPathNumber: 4\n", "randomPathSeparator"},
    };
    int written = 0;
    for (const auto& entry : kCases) {
        // Each case gets its own name, Paths1 to Paths6, and the message must contain it.
        const std::string name = fmt::format("Paths{}", ++written);
        assets->Add("configuration", name, DailyBonus(entry.paths));
        std::string error;
        try {
            assets->Load<DailybonusConfiguration>(name);
        } catch (const ContentError& failure) {
            error = failure.what();
        }
        // The empty case needs an exact comparison, since every string contains the empty
        // substring and HasSubstr would accept any error.
        if (*entry.error == '\0') {
            EXPECT_EQ(error, "") << entry.paths;
        } else {
            EXPECT_THAT(error, testing::AllOf(testing::HasSubstr(name), testing::HasSubstr(entry.error)))
                << entry.paths;
        }
    }
}

TEST_F(RewardsConfigurationTest, TheDailyBonusSoundsNeedEveryClip) {
    // The names must match the configuration's keys: an unknown one is refused, as "gong" shows
    // below, and a missing required one stops the full document from loading.
    const std::vector<std::string> clips{"introPinoraEffect",
                                         "waitingPinoraLoop",
                                         "pinoraFireEffectLoop",
                                         "pinoraButtonClickEffect",
                                         "ballLauncherAppearedBallEffect",
                                         "ballLauncherClaimEffect",
                                         "ballLauncherPrepareEffect",
                                         "launchBallPinoraEffect",
                                         "launchBallPinoraStarEffect",
                                         "launchBallPinoraFireEffect",
                                         "throwingBallLoop",
                                         "triangleBouncerEffect",
                                         "circleBouncerEffect",
                                         "flipperHitEffect",
                                         "ballEnteringPinoraEffect",
                                         "ballEnteringPinoraStarEffect",
                                         "ballEnteringPinoraFireEffect",
                                         "multiplierEffect",
                                         "changeWorldEffect",
                                         "openResumePopupEffect",
                                         "totalWinResumePopupEffect",
                                         "lateralPromoResumePopupEffect"};
    const auto yaml = [&](std::string_view leftOut) {
        std::string text;
        for (const std::string& clip : clips) {
            if (clip != leftOut) text += clip + ": Beep\n";
        }
        return text;
    };
    assets->Add("configuration", "Sounds", yaml(""));
    const auto sounds = assets->Load<DailyBonusAudioConfiguration>("Sounds");
    // Comparing addresses shows that the lookup returns a pointer to the configuration's own
    // field, not to a copy. A state without a clip gives null, so callers must check for it.
    EXPECT_EQ(sounds->LaunchBall(PinoraState::PinoraStar), &sounds->launchBallPinoraStarEffect);
    EXPECT_EQ(sounds->BallEntering(PinoraState::PinoraFire), &sounds->ballEnteringPinoraFireEffect);
    EXPECT_EQ(sounds->LaunchBall(PinoraState::None), nullptr);
    EXPECT_EQ(sounds->BallEntering(PinoraState::None), nullptr);

    EXPECT_THAT(ErrorOf<DailyBonusAudioConfiguration>(yaml("ballLauncherPrepareEffect")),
                testing::AllOf(testing::HasSubstr("Written"), testing::HasSubstr("ballLauncherPrepareEffect")));
    EXPECT_THAT(ErrorOf<DailyBonusAudioConfiguration>(yaml("") + "gong: Beep\n"), testing::HasSubstr("gong"));
}

TEST(PowerUpsConfiguration, TheFreePlaysAreNamedByTheLastTypeWithTheirIcon) {
    PowerUpsConfiguration configuration;
    configuration.freeSpinsGamificationIconName = "Icon/Spins";
    EXPECT_EQ(configuration.GetFreePlaysServerType(), "free-spins") << "with no type, the default";
    // Only "plays" has the icon set in freeSpinsGamificationIconName, so its name replaces the
    // default.
    configuration.types = {{"xp", 0, {}, "Icon/Xp"}, {"plays", 1, {}, "Icon/Spins"}, {"sales", 2, {}, "Icon/Sales"}};
    EXPECT_EQ(configuration.GetFreePlaysServerType(), "plays");
    // Two types now share the icon, and the later one in the list wins.
    configuration.types.push_back({"more-plays", 3, {}, "Icon/Spins"});
    EXPECT_EQ(configuration.GetFreePlaysServerType(), "more-plays");
    // Free plays take their type name from the icon match, while sales below keeps its own name;
    // the number becomes text in both.
    EXPECT_EQ(configuration.ItemOf({PowerUpEnums::Scope::videobingo, PowerUpEnums::Type::freeplays, 3}),
              (PowerUpItemData{"videobingo", "more-plays", "3"}));
    EXPECT_EQ(configuration.ItemOf({PowerUpEnums::Scope::common, PowerUpEnums::Type::sales, 1}),
              (PowerUpItemData{"common", "sales", "1"}));
    // With the matching types gone the default returns, so the name follows the current list and
    // not an earlier answer.
    configuration.types = {{"xp", 0, {}, "Icon/Xp"}};
    EXPECT_EQ(configuration.GetFreePlaysServerType(), "free-spins");
}

}  // namespace
}  // namespace plexo::rewards

/*
 * Checks how experience and power-up data from the server are turned into values for the screen.
 * MapPowerUp converts names and millisecond spans into enumerators and moments in seconds, and
 * refuses names that it does not know. PowerUpsConfiguration is filled by hand here, and its
 * lookups by server name work once Contruct has built them. The last test runs through successful
 * lookups first, then compares the exact text of the failures.
 */
#include <gmock/gmock.h>

#include <functional>

#include "foundation/exceptions.h"
#include "rewards/powerups/power_ups_configuration.h"
#include "server/session/user_signals.h"

namespace plexo::rewards {
namespace {

TEST(ExperienceFill, RunsFromAnEmptyToAFullBarOfEitherKind) {
    struct Case {
        Long xps;
        Long next;
        bool doubleXp;
        float fill;
    };
    // The bar starts at 0.075 and gains up to 0.667, so 250 of 500 gives 0.075 + 0.3335 = 0.4085.
    // Progress beyond the target stops at 0.742, or at 0.755 with double experience. A target of
    // zero must not lead to a division: 0 of 0 is an empty bar and 10 of 0 a full one.
    for (const Case& test : std::initializer_list<Case>{{0, 500, false, 0.075f},
                                                        {250, 500, false, 0.075f + 0.667f / 2},
                                                        {500, 500, false, 0.742f},
                                                        {900, 500, false, 0.742f},
                                                        {900, 500, true, 0.755f},
                                                        {0, 0, false, 0.075f},
                                                        {10, 0, false, 0.742f}}) {
        const server::DirEvaUserProfilePoco profile{test.xps, test.next, 1};
        EXPECT_FLOAT_EQ(profile.GetNormalizedXp(test.doubleXp), test.fill) << test.xps << " of " << test.next;
    }
}

TEST(ActivePowerUp, ItsTimesBecomeMomentsOfTheClockThatMappedIt) {
    // The spans are in milliseconds and the clock in seconds: 12.5 + 30 = 42.5 for the end, and 10
    // s before that, 32.5, for the alert. The duration stays a plain length and is not shifted by
    // the clock.
    const PowerUpResponseVo powerUp = MapPowerUp({"slots", "free-plays", 2, 30'000, 10'000, 60'000}, 12.5);
    EXPECT_EQ(powerUp.scope, PowerUpEnums::Scope::slots);
    EXPECT_EQ(powerUp.type, PowerUpEnums::Type::freeplays);
    EXPECT_DOUBLE_EQ(powerUp.expiresTimeInSeconds, 42.5);
    EXPECT_DOUBLE_EQ(powerUp.alertTimeInSeconds, 32.5);
    EXPECT_FLOAT_EQ(powerUp.durationInSeconds, 60);
    PowerUpsConfiguration configuration;
    configuration.types = {{"free-plays", 0, {}, "FreeSpins"}};
    // The item gets back the server's spelling, with the hyphen that the enumerator lacks, and its
    // rarity as text. No Contruct has run, so ItemOf must not depend on the built lookups.
    EXPECT_EQ(configuration.ItemOf(powerUp), (PowerUpItemData{"slots", "free-plays", "2"}));

    // 3 + 5 - 9 = -1: the alert is not clamped to the mapping time, so a negative moment is a
    // valid result and simply lies in the past.
    const PowerUpResponseVo late = MapPowerUp({"common", "xp", 1, 5'000, 9'000, 60'000}, 3);
    EXPECT_DOUBLE_EQ(late.alertTimeInSeconds, -1) << "an alert longer than what is left starts at once";
}

TEST(ActivePowerUp, NamesMustBeTheServersExactly) {
    // One rule is broken per pair: a lost hyphen, a capital in the scope, a capital in the type, a
    // null type and an empty scope.
    const std::pair<const char*, std::optional<std::string>> names[] = {
        {"common", "freeplays"}, {"Slots", "xp"}, {"common", "XP"}, {"common", std::nullopt}, {"", "sales"}};
    for (const auto& [scope, type] : names) {
        EXPECT_THROW(MapPowerUp({scope, type, 1, 0, 0, 0}, 0), PresentationLayerException) << scope;
    }
}

TEST(PowerUpsConfiguration, LooksUpTheServersNamesAndThrowsNamingTheKeyAndItsLookup) {
    PowerUpsConfiguration configuration;
    configuration.types = {{"xp", 2, {{"1", 0}, {"2", 1}}, "XpIcon"},
                           {"sales", 1, {{"1", 0}}, "SalesIcon"},
                           // A name listed twice takes its last entry, rarities and all.
                           {"sales", 0, {{"1", 3}, {"2", 4}}, "SalesIcon"}};
    configuration.levels = {{"1", 5, "BRONZE"}, {"2", 6, "SILVER"}, {"2", 7, "GOLD"}};
    configuration.popups = {{.serverScope = "common", .activationPopUp = "XpActivated"},
                            {.serverScope = "slots", .activationPopUp = "SpinsActivated"}};
    EXPECT_THROW(configuration.GetIndexOfPowerUpTypeToActivate("xp"), PresentationLayerException)
        << "not before its lookups are built";
    configuration.Contruct();

    // Type "xp" gives 2, its rarity "2" gives 1, and level "2" gives 7 with GOLD, since its later
    // entry replaced 6 and SILVER.
    EXPECT_EQ(configuration.Present({"common", "xp", "2"}),
              (PowerUpItemPresentationPoco{{"common", "xp", "2"}, 2, 1, 7, "GOLD"}));
    EXPECT_EQ(configuration.GetIndexOfPowerUpTypeToActivate("sales"), 0);
    EXPECT_EQ(configuration.GetPowerUpRarityIndexToActivate("sales", "2"), 4);
    EXPECT_EQ(configuration.GetTextTagOfPowerUpLevelToActivate("1"), "BRONZE");
    EXPECT_EQ(configuration.GetPowerUpPopupConfiguration("slots").activationPopUp, "SpinsActivated");
    EXPECT_EQ(configuration.GetActivePowerUpPrefabName(PowerUpEnums::Scope::slots), "SpinsActivated");
    EXPECT_EQ(configuration.GetGamificationIconName(PowerUpEnums::Type::sales), "SalesIcon");

    const std::pair<std::function<void()>, std::string> missing[] = {
        {[&] { configuration.GetIndexOfPowerUpTypeToActivate("free-plays"); },
         "The key serverType: free-plays isn't in Dictionary _powerUpTypeConfigurationsMap"},
        {[&] { configuration.GetPowerUpRarityIndexToActivate("free-plays", "1"); },
         "The key serverType: free-plays isn't in Dictionary _powerUpRarityConfigurationsMap"},
        {[&] { configuration.GetPowerUpRarityIndexToActivate("xp", "3"); },
         "The key serverRarity: 3 isn't in Dictionary _powerUpRarityConfigurationsMap"},
        {[&] { configuration.GetIndexOfPowerUpLevelToActivate("9"); },
         "The key serverRarity: 9 isn't in Dictionary _powerUpLevelsConfigurationsMap"},
        {[&] { configuration.GetTextTagOfPowerUpLevelToActivate("9"); },
         "The key serverRarity: 9 isn't in Dictionary _powerUpLevelsConfigurationsMap"},
        {[&] { configuration.GetPowerUpPopupConfiguration("videobingo"); },
         "The key serverScope: videobingo isn't in Dictionary _powerUpPopupConfigurationMap"},
        {[&] { configuration.Present({"common", "xp", "3"}); },
         "The key serverRarity: 3 isn't in Dictionary _powerUpRarityConfigurationsMap"},
        {[&] { configuration.GetActivePowerUpPrefabName(PowerUpEnums::Scope::videobingo); },
         "There is no power-up popup at 2"},
    };
    for (const auto& [lookup, message] : missing) {
        // EXPECT_THROW would check the type alone; catching by hand lets the whole message be
        // compared.
        try {
            lookup();
            ADD_FAILURE() << "no throw for: " << message;
        } catch (const PresentationLayerException& error) {
            EXPECT_EQ(error.what(), message);
        }
    }
}

}  // namespace
}  // namespace plexo::rewards

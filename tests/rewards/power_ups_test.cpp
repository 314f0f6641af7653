#include <gmock/gmock.h>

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
    const PowerUpResponseVo powerUp = MapPowerUp({"slots", "free-plays", 2, 30'000, 10'000, 60'000}, 12.5);
    EXPECT_EQ(powerUp.scope, PowerUpEnums::Scope::slots);
    EXPECT_EQ(powerUp.type, PowerUpEnums::Type::freeplays);
    EXPECT_DOUBLE_EQ(powerUp.expiresTimeInSeconds, 42.5);
    EXPECT_DOUBLE_EQ(powerUp.alertTimeInSeconds, 32.5);
    EXPECT_FLOAT_EQ(powerUp.durationInSeconds, 60);
    const PowerUpsConfiguration configuration{.types = {{"free-plays", "FreeSpins"}}};
    EXPECT_EQ(configuration.ItemOf(powerUp), (PowerUpItemData{"slots", "free-plays", "2"}));

    const PowerUpResponseVo late = MapPowerUp({"common", "xp", 1, 5'000, 9'000, 60'000}, 3);
    EXPECT_DOUBLE_EQ(late.alertTimeInSeconds, -1) << "an alert longer than what is left starts at once";
}

TEST(ActivePowerUp, NamesMustBeTheServersExactly) {
    const std::pair<const char*, std::optional<std::string>> names[] = {
        {"common", "freeplays"}, {"Slots", "xp"}, {"common", "XP"}, {"common", std::nullopt}, {"", "sales"}};
    for (const auto& [scope, type] : names) {
        EXPECT_THROW(MapPowerUp({scope, type, 1, 0, 0, 0}, 0), PresentationLayerException) << scope;
    }
}

TEST(PowerUpsConfiguration, ShowsWhatItKnowsOfAPowerUpAndNothingOfTheRest) {
    const PowerUpsConfiguration configuration{
        .types = {{"xp", "XpIcon"}, {"sales", "SalesIcon"}},
        .levels = {{"1", "BRONZE"}, {"2", "SILVER"}},
        .popups = {{"common", "XpActivated", {"XP_1", "XP_2"}, {"XP_1_TEXT"}, {}}},
    };

    const auto silver = configuration.Present({"common", "xp", "2"});
    ASSERT_TRUE(silver);
    EXPECT_EQ(silver->typeIndex, 0);
    EXPECT_EQ(silver->levelIndex, 1);
    EXPECT_EQ(silver->levelTextTag, "SILVER");
    EXPECT_EQ(silver->titleTag, "XP_2");
    EXPECT_EQ(silver->descriptionTag, "") << "a list shorter than the levels leaves that text out";

    for (const PowerUpItemData& unknown :
         {PowerUpItemData{"common", "free-plays", "1"}, {"common", "xp", "9"}, {"slots", "sales", "1"}}) {
        EXPECT_FALSE(configuration.Present(unknown)) << unknown.type << " " << unknown.rarity << " " << unknown.scope;
    }
}

}  // namespace
}  // namespace plexo::rewards

/*
 * Checks that a power-up's type gives its localized title, and that an unknown type gives no name
 * but leaves a line in the log.
 */
#include <gmock/gmock.h>

#include "social/gifts/presentation/gift_content_views.h"

namespace plexo::social {
namespace {

TEST(PowerUpNames, EachTypeHasTheGiftZonesTitleAndAnUnknownOneNoneButALogLine) {
    app::TextManager texts;
    texts.Initialize(
        {{"POWERUP_XP_TITLE", "XP"}, {"POWERUP_FREESPINS_TITLE", "Spins"}, {"POWERUP_SALES_TITLE", "Sale"}});
    const struct {
        const char* type;
        // Stays empty where no name is expected; "XP" is such a case, because types are matched
        // with their case.
        std::optional<std::string> name;
    } cases[] = {{"xp", "XP"}, {"free-plays", "Spins"}, {"free-spins", "Spins"}, {"sales", "Sale"}, {"XP", {}},
                 {"", {}}};
    for (const auto& each : cases) EXPECT_EQ(GetLocalizedPowerUpName(texts, each.type), each.name) << each.type;

    // The level is raised so that the line gets written, and set to Off again once it has been
    // captured.
    Log::SetLevel(LogLevel::Info);
    testing::internal::CaptureStderr();
    GetLocalizedPowerUpName(texts, "jackpot");
    const std::string log = testing::internal::GetCapturedStderr();
    Log::SetLevel(LogLevel::Off);
    EXPECT_THAT(log, testing::HasSubstr("PowerUp type not recognized: jackpot"));
}

}  // namespace
}  // namespace plexo::social

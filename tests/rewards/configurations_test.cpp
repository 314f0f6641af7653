#include <gmock/gmock.h>

#include "rewards/moffi/presentation/moffi_bonus_configuration.h"
#include "rewards/powerups/power_ups_configuration.h"
#include "tests/support/engine_test.h"

namespace plexo::rewards {
namespace {

using test::EngineTest;

class RewardsConfigurationTest : public EngineTest {
protected:
    RewardsConfigurationTest() { assets->Add("sound", "Beep", "{seconds: 1}"); }

    /// The message of the error that loading the configuration gives, or nothing when it loads.
    template <class T>
    std::string ErrorOf(const std::string& yaml) {
        assets->Add("configuration", "Written", yaml);
        try {
            assets->Load<T>("Written");
        } catch (const ContentError& error) {
            return error.what();
        }
        return "";
    }
};

constexpr char kMoffiSounds[] =
    "warningMoffi: Beep\nloopShowMoffi: Beep\ntouchMoffi: Beep\nprizeMoffi: Beep\ntimeBetweenWarningAndSowMoffi: 3\n";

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
        moffi->GetAssetBundleInfo(static_cast<MoffiBonusType>(12));
        ADD_FAILURE() << "12 is no moment";
    } catch (const std::out_of_range& error) {
        EXPECT_THAT(error.what(), testing::AllOf(testing::HasSubstr("moffiBonusType"), testing::HasSubstr("12")));
    }

    EXPECT_THAT(ErrorOf<MoffiBonusConfiguration>(MoffiMoments("Bone") + kMoffiSounds),
                testing::AllOf(testing::HasSubstr("Written"), testing::HasSubstr("no Bone")));
    EXPECT_THAT(ErrorOf<MoffiBonusConfiguration>(MoffiMoments("") + "  Wag: {prefabId: Moffi/Wag}\n" + kMoffiSounds),
                testing::HasSubstr("Wag"));
    EXPECT_THAT(ErrorOf<MoffiBonusConfiguration>(MoffiMoments("") + kMoffiSounds + "delay: 2\n"),
                testing::HasSubstr("delay"));
}

TEST(PowerUpsConfiguration, TheFreePlaysAreNamedByTheLastTypeWithTheirIcon) {
    PowerUpsConfiguration configuration{.freeSpinsGamificationIconName = "Icon/Spins"};
    EXPECT_EQ(configuration.GetFreePlaysServerType(), "free-spins") << "with no type, the default";
    configuration.types = {{"xp", "Icon/Xp"}, {"plays", "Icon/Spins"}, {"sales", "Icon/Sales"}};
    EXPECT_EQ(configuration.GetFreePlaysServerType(), "plays");
    configuration.types.push_back({"more-plays", "Icon/Spins"});
    EXPECT_EQ(configuration.GetFreePlaysServerType(), "more-plays");
    EXPECT_EQ(configuration.ItemOf({PowerUpEnums::Scope::videobingo, PowerUpEnums::Type::freeplays, 3}),
              (PowerUpItemData{"videobingo", "more-plays", "3"}));
    EXPECT_EQ(configuration.ItemOf({PowerUpEnums::Scope::common, PowerUpEnums::Type::sales, 1}),
              (PowerUpItemData{"common", "sales", "1"}));
    configuration.types = {{"xp", "Icon/Xp"}};
    EXPECT_EQ(configuration.GetFreePlaysServerType(), "free-spins");
}

}  // namespace
}  // namespace plexo::rewards

#pragma once

#include "foundation/scene_name.h"

namespace plexo::foundation {

/// The features that have packages of their own. The names are also those of the packages.
enum class ModuleType {
    None,
    Shop,
    UserZone,
    SystemPopup,
    LevelUp,
    Events,
    PowerUps,
    Support,
    GamificationBar,
    Settings,
    CommonApplication,
    Promotions,
    GiftZone,
    FriendsZone,
    DailyBonus,
    Tutorials,
    GameModule,
    VBGame,
    SlotsGame,
    Bonus4h,
    MoffiBonus,
    AdMob,
};

/// The kind of package that holds an asset. The first three are looked up together, and so are the localized two.
enum class AssetBundleTypes {
    WithoutVariant,
    WithQuallityVariant,
    WithLanguageVariant,
    LocalizedWithoutVariant,
    LocalizedWithQualityVariant,
};

/// The module that all scenes of a kind share.
constexpr ModuleType FastToModuleType(SceneType type) {
    if (type == SceneType::SlotsGame) return ModuleType::SlotsGame;
    return type == SceneType::VideobingoGame ? ModuleType::VBGame : ModuleType::None;
}

}  // namespace plexo::foundation

// How the server's names for power-ups become pictures, texts and sounds.
#pragma once

#include "engine/audio/sound.h"
#include "foundation/asset_bundle_scene_info.h"
#include "foundation/configuration.h"
#include "rewards/powerups/domain/power_up.h"

namespace plexo::rewards {

struct PowerUpTypeConfiguration {
    std::string responseTypeName;
    /// The template of its icon in the bar.
    TemplateName gamificationIconName;

    void Describe(Fields& fields);
};

struct PowerUpLevelConfiguration {
    std::string serverRarity;
    TextId textTag;

    void Describe(Fields& fields);
};

/// What is said of the power-ups of one scope. Texts are keys, and each list has an entry for each level.
struct PowerUpPopupConfiguration {
    std::string serverScope;
    TemplateName activationPopUp;
    std::vector<TextId> titles;
    std::vector<TextId> descriptions;
    std::vector<std::string> sounds;

    void Describe(Fields& fields);
};

/// A power-up with its places in the configuration's lists, which are also those in a view's.
struct PowerUpItemPresentationPoco {
    PowerUpItemData item;
    std::size_t typeIndex = 0;
    std::size_t scopeIndex = 0;
    std::size_t levelIndex = 0;
    std::string levelTextTag;
    std::string titleTag;
    std::string descriptionTag;
};

/// Content: "PowerUpsConfiguration", bound by the power-ups installer.
struct PowerUpsConfiguration {
    // Templates: the inventory's, in the module CommonApplication, and its popup that asks whether to use a
    // power-up; the four-hour bonus's window, in the module CommonApplication, and its help and intro popups.
    TemplateName inventoryPowerUpItemPrefabUrl = "InventoryPowerUpItem";
    TemplateName inventoryPrefabUrl = "Inventory";
    TemplateName inventoryActivePowerUpPopUpUrl = "InventoryPowerUpItem";
    TemplateName collectorWindowPrefabUrl = "Bono4h";
    TemplateName helpWindowPrefabUrl = "Help4h";
    TemplateName introWindowPrefabUrl = "PopUpIntroBono4h";
    // The four-hour bonus's disco ball when it is ready, and its shaker.
    Asset<Sound> discoBallAudio;
    Asset<Sound> velmaroAudio;
    /// The video bingo's offer of an extra ball on sale, and the name of its sound in the game's packages.
    AssetBundleSceneInfo salesExtraBall;
    std::string salesAudioName = "descuento";
    /// The countdown's, near its end.
    Color alertColor{1, 0, 0, 1};
    // Of the four-hour bonus's window, of its help and intro, and of the popup that asks whether to use a power-up.
    // SortingLayers.
    Int sortingLayer = 0;
    Int helpSortingLayer = 0;
    Int introSortingLayer = 0;
    Int inventoryActivePowerUpSortingLayer = 0;

    /// In the order of PowerUpEnums::Type, of the levels, and of PowerUpEnums::Scope.
    std::vector<PowerUpTypeConfiguration> types;
    std::vector<PowerUpLevelConfiguration> levels;
    std::vector<PowerUpPopupConfiguration> popups;
    /// The free plays' type as the server names it, unless a type entry with the free plays' icon says otherwise.
    std::string freeSpinsServerType = "free-spins";
    std::string freeSpinsGamificationIconName = "FreeSpins";

    void Describe(Fields& fields);

    /// The server's name of the free plays: that of the last type entry with the free plays' icon, if any.
    std::string GetFreePlaysServerType() const;
    /// An active power-up as the server names it.
    PowerUpItemData ItemOf(const PowerUpResponseVo& powerUp) const;

    /// Nothing, with an error in the log, for a type, rarity or scope that is not listed.
    std::optional<PowerUpItemPresentationPoco> Present(const PowerUpItemData& item) const;
};

}  // namespace plexo::rewards

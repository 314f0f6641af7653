// How the server's names for power-ups become pictures, texts and sounds.
#pragma once

#include <map>

#include "engine/audio/sound.h"
#include "foundation/asset_bundle_scene_info.h"
#include "foundation/configuration.h"
#include "rewards/powerups/domain/power_up.h"

namespace plexo::rewards {

/// One level of a type, and the place of its picture among the type's.
struct PowerUpRarityConfiguration {
    std::string serverRarity;
    Int gameObjectIndex = 0;

    void Describe(Fields& fields);
};

struct PowerUpTypeConfiguration {
    std::string responseTypeName;
    /// The place of the type's picture in a power-up's view.
    Int gameObjectIndex = 0;
    std::vector<PowerUpRarityConfiguration> powerUpRarityConfiguration;
    /// The template of its icon in the bar.
    TemplateName gamificationIconName;

    void Describe(Fields& fields);
};

/// The level that a rarity is shown as, and its name.
struct PowerUpLevelConfiguration {
    std::string serverRarity;
    Int gameObjectIndex = 0;
    TextId textTag;

    void Describe(Fields& fields);
};

/// What the head of a prize says of the scope.
struct PowerUpPopupHeaderTextConfiguration {
    TextId titleMultilanguageTag;
    TextId descriptionMultilanguageTag;

    void Describe(Fields& fields);
};

/// One text for each rarity, from the first.
struct PowerUpPopupContentTextConfiguration {
    std::vector<TextId> titleMultilanguageTag;
    std::vector<TextId> descriptionMultilanguageTag;

    void Describe(Fields& fields);
};

/// The sound of an activation, one for each rarity, from the first.
struct PowerUpPopupAudioConfiguration {
    std::vector<SoundClip> audioName;

    void Describe(Fields& fields);

    /// Null when the rarity has no clip, or when the clip's package is not open.
    Asset<Sound> ClipOfRarity(Int rarity) const;
};

/// What is said of the power-ups of one scope.
struct PowerUpPopupConfiguration {
    std::string serverScope;
    TemplateName activationPopUp;
    /// The place of the scope's graphic in the head of a prize; above 0 the head also shows its alert.
    Int headerGameObjectIndex = 0;
    PowerUpPopupHeaderTextConfiguration powerUpPopupHeaderTextConfiguration;
    PowerUpPopupContentTextConfiguration powerUpPopupContentTextConfiguration;
    PowerUpPopupAudioConfiguration powerUpPopupAudioConfiguration;

    void Describe(Fields& fields);
};

struct PowerupLevelViewValue {
    Int level = 0;
    TextId textTag;
};

/// A power-up with the places of its pictures in a view, as the configuration gives them.
struct PowerUpItemPresentationPoco {
    PowerUpItemData item;
    Int indexOfPowerUpTypeToActivate = 0;
    Int indexOfPowerUpRarityToActivate = 0;
    Int indexOfPowerUpLevelToActivate = 0;
    std::string textTagOfPowerUpLevelToActivate;

    bool operator==(const PowerUpItemPresentationPoco&) const = default;
};

/// Content: "PowerUpsConfiguration", bound by the power-ups installer once its lookups are built.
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
    /// The video bingo's offer of an extra ball on sale, and its sound, both in the game's packages.
    AssetBundleSceneInfo salesExtraBall;
    SoundClip salesAudioName;
    /// The countdown's, near its end.
    Color alertColor{1, 0, 0, 1};
    // Of the windows (the inventory and the four-hour bonus's), of the bonus's help and intro, and of the popup that
    // asks whether to use a power-up. SortingLayers.
    Int sortingLayer = 0;
    Int helpSortingLayer = 0;
    Int introSortingLayer = 0;
    Int inventoryActivePowerUpSortingLayer = 0;

    /// Types in the order of PowerUpEnums::Type, and popups in that of PowerUpEnums::Scope, which is also that of
    /// the types whose sounds they hold.
    std::vector<PowerUpTypeConfiguration> types;
    std::vector<PowerUpLevelConfiguration> levels;
    std::vector<PowerUpPopupConfiguration> popups;
    /// The free plays' type as the server names it, unless a type entry with the free plays' icon says otherwise.
    std::string freeSpinsServerType = "free-spins";
    TemplateName freeSpinsGamificationIconName = "FreeSpins";

    void Describe(Fields& fields);

    /// Builds the lookups by the server's names. A name listed twice takes its last entry.
    void Contruct();

    // Each throws PresentationLayerException, naming the key and its lookup, for a name that is not listed.
    Int GetIndexOfPowerUpTypeToActivate(const std::string& serverType) const;
    Int GetPowerUpRarityIndexToActivate(const std::string& serverType, const std::string& serverRarity) const;
    Int GetIndexOfPowerUpLevelToActivate(const std::string& serverRarity) const;
    const TextId& GetTextTagOfPowerUpLevelToActivate(const std::string& serverRarity) const;
    const PowerUpPopupConfiguration& GetPowerUpPopupConfiguration(const std::string& serverScope) const;
    /// All the places of a power-up; throws as the lookups do.
    PowerUpItemPresentationPoco Present(const PowerUpItemData& item) const;

    // By the place that a type or a scope has in its list.
    const TemplateName& GetGamificationIconName(PowerUpEnums::Type type) const;
    const TemplateName& GetActivePowerUpPrefabName(PowerUpEnums::Scope scope) const;
    const PowerUpPopupAudioConfiguration& GetPowerUpPopupAudioConfiguration(PowerUpEnums::Type type) const;

    const TemplateName& GetInventoryPowerUpItemPrefabUrl() const { return inventoryPowerUpItemPrefabUrl; }
    const TemplateName& GetInventoryPrefabUrl() const { return inventoryPrefabUrl; }
    const TemplateName& GetInventoryActivePowerUpPopUpUrl() const { return inventoryActivePowerUpPopUpUrl; }
    const TemplateName& GetCollectorWindowPrefabUrl() const { return collectorWindowPrefabUrl; }
    const TemplateName& GetHelpWindowPrefabUrl() const { return helpWindowPrefabUrl; }
    const TemplateName& GetIntroWindowPrefabUrl() const { return introWindowPrefabUrl; }
    const Asset<Sound>& GetDiscoBallAudio() const { return discoBallAudio; }
    const Asset<Sound>& GetVelmaroAudio() const { return velmaroAudio; }

    /// The server's name of the free plays: that of the last type entry with the free plays' icon, if any.
    std::string GetFreePlaysServerType() const;
    /// An active power-up as the server names it.
    PowerUpItemData ItemOf(const PowerUpResponseVo& powerUp) const;

private:
    void ThrowUnlessConstructed() const;

    bool _constructed = false;
    std::map<std::string, Int, std::less<>> _powerUpTypeConfigurationsMap;
    std::map<std::string, std::map<std::string, Int, std::less<>>, std::less<>> _powerUpRarityConfigurationsMap;
    std::map<std::string, PowerupLevelViewValue, std::less<>> _powerUpLevelsConfigurationsMap;
    /// Places in `popups`, so that a copy of the record keeps its lookups.
    std::map<std::string, std::size_t, std::less<>> _powerUpPopupConfigurationMap;
};

}  // namespace plexo::rewards

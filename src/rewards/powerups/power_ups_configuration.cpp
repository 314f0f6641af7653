#include "rewards/powerups/power_ups_configuration.h"

namespace plexo::rewards {
namespace {

template <class Entry>
std::optional<std::size_t> IndexOf(const std::vector<Entry>& entries, std::string Entry::* name,
                                   const std::string& wanted, const char* key, const char* table) {
    const auto found = std::ranges::find(entries, wanted, name);
    if (found == entries.end()) {
        Log::Error("The key {}: {} isn't in Dictionary {}", key, wanted, table);
        return std::nullopt;
    }
    return static_cast<std::size_t>(found - entries.begin());
}

/// A level that a scope says nothing of is shown without the words.
std::string TextOfLevel(const std::vector<TextId>& texts, std::size_t level, const PowerUpItemData& item) {
    if (level < texts.size()) return texts[level];
    Log::Error("The power-ups of scope {} have no texts for rarity {}", item.scope, item.rarity);
    return "";
}

}  // namespace

void PowerUpTypeConfiguration::Describe(Fields& fields) {
    fields.Required("responseTypeName", responseTypeName);
    fields.Required("gamificationIconName", gamificationIconName);
}

void PowerUpLevelConfiguration::Describe(Fields& fields) {
    fields.Required("serverRarity", serverRarity);
    fields.Required("textTag", textTag);
}

void PowerUpPopupConfiguration::Describe(Fields& fields) {
    fields.Required("serverScope", serverScope);
    fields.Required("activationPopUp", activationPopUp);
    fields.Required("titles", titles);
    fields.Required("descriptions", descriptions);
    fields.Required("sounds", sounds);
}

void PowerUpsConfiguration::Describe(Fields& fields) {
    fields.Optional("inventoryPowerUpItemPrefabUrl", inventoryPowerUpItemPrefabUrl);
    fields.Optional("inventoryPrefabUrl", inventoryPrefabUrl);
    fields.Optional("inventoryActivePowerUpPopUpUrl", inventoryActivePowerUpPopUpUrl);
    fields.Optional("collectorWindowPrefabUrl", collectorWindowPrefabUrl);
    fields.Optional("helpWindowPrefabUrl", helpWindowPrefabUrl);
    fields.Optional("introWindowPrefabUrl", introWindowPrefabUrl);
    fields.Required("discoBallAudio", discoBallAudio);
    fields.Required("velmaroAudio", velmaroAudio);
    fields.Required("salesExtraBall", salesExtraBall);
    fields.Optional("salesAudioName", salesAudioName);
    fields.Optional("alertColor", alertColor);
    fields.Required("sortingLayer", sortingLayer);
    fields.Required("helpSortingLayer", helpSortingLayer);
    fields.Required("introSortingLayer", introSortingLayer);
    fields.Required("inventoryActivePowerUpSortingLayer", inventoryActivePowerUpSortingLayer);
    fields.Required("types", types);
    fields.Required("levels", levels);
    fields.Required("popups", popups);
    fields.Optional("freeSpinsServerType", freeSpinsServerType);
    fields.Optional("freeSpinsGamificationIconName", freeSpinsGamificationIconName);
    // The views look entries up by the place of a type or a scope, and the activation's sound by that of its type.
    const std::size_t kinds =
        std::max(EnumValues<PowerUpEnums::Type>().size(), EnumValues<PowerUpEnums::Scope>().size());
    if (types.size() < EnumValues<PowerUpEnums::Type>().size()) fields.Fail("there is no entry for each type");
    if (popups.size() < kinds) fields.Fail("there is no popup for each scope and type");
}

std::string PowerUpsConfiguration::GetFreePlaysServerType() const {
    std::string serverType = freeSpinsServerType;
    for (const PowerUpTypeConfiguration& type : types) {
        if (type.gamificationIconName == freeSpinsGamificationIconName) serverType = type.responseTypeName;
    }
    return serverType;
}

PowerUpItemData PowerUpsConfiguration::ItemOf(const PowerUpResponseVo& powerUp) const {
    const std::string type =
        powerUp.type == PowerUpEnums::Type::freeplays ? GetFreePlaysServerType() : EnumName(powerUp.type);
    return {EnumName(powerUp.scope), type, std::to_string(powerUp.rarity)};
}

std::optional<PowerUpItemPresentationPoco> PowerUpsConfiguration::Present(const PowerUpItemData& item) const {
    const auto type = IndexOf(types, &PowerUpTypeConfiguration::responseTypeName, item.type, "serverType",
                              "_powerUpTypeConfigurationsMap");
    const auto level = IndexOf(levels, &PowerUpLevelConfiguration::serverRarity, item.rarity, "serverRarity",
                               "_powerUpLevelsConfigurationsMap");
    const auto scope = IndexOf(popups, &PowerUpPopupConfiguration::serverScope, item.scope, "serverScope",
                               "_powerUpPopupConfigurationMap");
    if (!type || !level || !scope) return std::nullopt;
    const PowerUpPopupConfiguration& popup = popups[*scope];
    return {{item, *type, *scope, *level, levels[*level].textTag, TextOfLevel(popup.titles, *level, item),
             TextOfLevel(popup.descriptions, *level, item)}};
}

}  // namespace plexo::rewards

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
    fields.Required("types", types);
    fields.Required("levels", levels);
    fields.Required("popups", popups);
    fields.Optional("alertColor", alertColor);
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
    return {
        {item, *type, *scope, *level, levels[*level].textTag, popup.titles.at(*level), popup.descriptions.at(*level)}};
}

}  // namespace plexo::rewards

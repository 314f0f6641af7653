#include "rewards/powerups/power_ups_configuration.h"

#include "foundation/exceptions.h"

namespace plexo::rewards {
namespace {

template <class Entry>
std::size_t IndexOf(const std::vector<Entry>& entries, std::string Entry::* name, const std::string& wanted,
                    const char* key, const char* table) {
    const auto found = std::ranges::find(entries, wanted, name);
    if (found == entries.end()) {
        throw PresentationLayerException(fmt::format("The key {}: {} isn't in Dictionary {}", key, wanted, table));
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

PowerUpItemPresentationPoco PowerUpsConfiguration::Present(const PowerUpItemData& item) const {
    const std::size_t type = IndexOf(types, &PowerUpTypeConfiguration::responseTypeName, item.type, "serverType",
                                     "_powerUpTypeConfigurationsMap");
    const std::size_t level = IndexOf(levels, &PowerUpLevelConfiguration::serverRarity, item.rarity, "serverRarity",
                                      "_powerUpLevelsConfigurationsMap");
    const std::size_t scope = IndexOf(popups, &PowerUpPopupConfiguration::serverScope, item.scope, "serverScope",
                                      "_powerUpPopupConfigurationMap");
    return {item,
            type,
            scope,
            level,
            levels[level].textTag,
            popups[scope].titles.at(level),
            popups[scope].descriptions.at(level)};
}

}  // namespace plexo::rewards

/*
 * Holds the content that says how power-ups look and sound, and answers lookups in it. Describe
 * reads the lists, then Contruct builds maps from them keyed by the server's words; the lookups by
 * those words throw until that is done. Lookups by enum value read the lists directly and depend
 * on the order of their entries. Present turns an item into the indexes and tag that a view draws
 * with, and ItemOf goes from an active power-up back to the server's words. The maps do not follow
 * later changes to the lists, so Contruct must then run again.
 */
#include "rewards/powerups/power_ups_configuration.h"

#include "engine/content/assets.h"
#include "foundation/exceptions.h"

namespace plexo::rewards {
namespace {

[[noreturn]] void ThrowMissing(const char* key, std::string_view wanted, const char* table) {
    throw PresentationLayerException(fmt::format("The key {}: {} isn't in Dictionary {}", key, wanted, table));
}

// Returns a reference into the map, good until Contruct next clears it. The map's find must accept
// a string_view.
template <class Map>
const auto& Lookup(const Map& map, std::string_view wanted, const char* key, const char* table) {
    const auto found = map.find(wanted);
    if (found == map.end()) ThrowMissing(key, wanted, table);
    return found->second;
}

template <class Entry>
const Entry& AtPlace(const std::vector<Entry>& entries, std::size_t place, const char* what) {
    // A negative enum value would become a huge number in the callers' cast, so this one test
    // refuses it too.
    if (place >= entries.size()) throw PresentationLayerException(fmt::format("There is no {} at {}", what, place));
    return entries[place];
}

}  // namespace

void PowerUpRarityConfiguration::Describe(Fields& fields) {
    fields.Required("serverRarity", serverRarity);
    fields.Required("gameObjectIndex", gameObjectIndex);
}

void PowerUpTypeConfiguration::Describe(Fields& fields) {
    fields.Required("responseTypeName", responseTypeName);
    fields.Required("gameObjectIndex", gameObjectIndex);
    fields.Required("powerUpRarityConfiguration", powerUpRarityConfiguration);
    fields.Required("gamificationIconName", gamificationIconName);
}

void PowerUpLevelConfiguration::Describe(Fields& fields) {
    fields.Required("serverRarity", serverRarity);
    fields.Required("gameObjectIndex", gameObjectIndex);
    fields.Required("textTag", textTag);
}

void PowerUpPopupHeaderTextConfiguration::Describe(Fields& fields) {
    fields.Required("titleMultilanguageTag", titleMultilanguageTag);
    fields.Required("descriptionMultilanguageTag", descriptionMultilanguageTag);
}

void PowerUpPopupContentTextConfiguration::Describe(Fields& fields) {
    fields.Required("titleMultilanguageTag", titleMultilanguageTag);
    fields.Required("descriptionMultilanguageTag", descriptionMultilanguageTag);
}

void PowerUpPopupAudioConfiguration::Describe(Fields& fields) {
    fields.Required("audioName", audioName);
}

Asset<Sound> PowerUpPopupAudioConfiguration::ClipOfRarity(Int rarity) const {
    // Rarity counts from 1 and clips from 0: of three clips, rarity 1 gets the first, while 0 or 4
    // gets null.
    if (rarity < 1 || rarity > std::ssize(audioName)) return nullptr;
    return audioName[static_cast<std::size_t>(rarity - 1)].Find();
}

void PowerUpPopupConfiguration::Describe(Fields& fields) {
    fields.Required("serverScope", serverScope);
    fields.Required("activationPopUp", activationPopUp);
    fields.Required("headerGameObjectIndex", headerGameObjectIndex);
    fields.Required("powerUpPopupHeaderTextConfiguration", powerUpPopupHeaderTextConfiguration);
    fields.Required("powerUpPopupContentTextConfiguration", powerUpPopupContentTextConfiguration);
    fields.Required("powerUpPopupAudioConfiguration", powerUpPopupAudioConfiguration);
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
    fields.Required("salesAudioName", salesAudioName);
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

void PowerUpsConfiguration::Contruct() {
    // Emptied first, so a second call leaves no entry from the earlier lists.
    _powerUpTypeConfigurationsMap.clear();
    _powerUpRarityConfigurationsMap.clear();
    _powerUpLevelsConfigurationsMap.clear();
    _powerUpPopupConfigurationMap.clear();
    for (const PowerUpTypeConfiguration& type : types) {
        // When two entries share a name, the later one wins.
        _powerUpTypeConfigurationsMap[type.responseTypeName] = type.gameObjectIndex;
        auto& rarities = _powerUpRarityConfigurationsMap[type.responseTypeName];
        // Clears what an earlier entry of the same name put in, so the later entry's rarities
        // replace the set and do not mix with it.
        rarities.clear();
        for (const PowerUpRarityConfiguration& rarity : type.powerUpRarityConfiguration)
            rarities[rarity.serverRarity] = rarity.gameObjectIndex;
    }
    for (const PowerUpLevelConfiguration& level : levels)
        _powerUpLevelsConfigurationsMap[level.serverRarity] = {level.gameObjectIndex, level.textTag};
    // Keeps the place and not a pointer, so the map stays right in a copy of the configuration,
    // whose popups lie elsewhere in memory.
    for (std::size_t place = 0; place < popups.size(); ++place)
        _powerUpPopupConfigurationMap[popups[place].serverScope] = place;
    // Set last, so that a first build cut short by an exception still counts as not built.
    _constructed = true;
}

void PowerUpsConfiguration::ThrowUnlessConstructed() const {
    if (!_constructed) throw PresentationLayerException("The power-ups' lookups are used before they are built");
}

// The result is the gameObjectIndex from the content, which need not equal the entry's place in
// types.
Int PowerUpsConfiguration::GetIndexOfPowerUpTypeToActivate(const std::string& serverType) const {
    ThrowUnlessConstructed();
    return Lookup(_powerUpTypeConfigurationsMap, serverType, "serverType", "_powerUpTypeConfigurationsMap");
}

Int PowerUpsConfiguration::GetPowerUpRarityIndexToActivate(const std::string& serverType,
                                                           const std::string& serverRarity) const {
    ThrowUnlessConstructed();
    constexpr char kTable[] = "_powerUpRarityConfigurationsMap";
    // Finds the type's own rarity map first, then the rarity in it, so the same rarity can have a
    // different picture under another type. Both failures name the same table; the key in the
    // message tells which step failed.
    return Lookup(Lookup(_powerUpRarityConfigurationsMap, serverType, "serverType", kTable), serverRarity,
                  "serverRarity", kTable);
}

Int PowerUpsConfiguration::GetIndexOfPowerUpLevelToActivate(const std::string& serverRarity) const {
    ThrowUnlessConstructed();
    return Lookup(_powerUpLevelsConfigurationsMap, serverRarity, "serverRarity", "_powerUpLevelsConfigurationsMap")
        .level;
}

// The reference points into the level map, so it must not be kept across another Contruct.
const TextId& PowerUpsConfiguration::GetTextTagOfPowerUpLevelToActivate(const std::string& serverRarity) const {
    ThrowUnlessConstructed();
    return Lookup(_powerUpLevelsConfigurationsMap, serverRarity, "serverRarity", "_powerUpLevelsConfigurationsMap")
        .textTag;
}

const PowerUpPopupConfiguration& PowerUpsConfiguration::GetPowerUpPopupConfiguration(
    const std::string& serverScope) const {
    ThrowUnlessConstructed();
    // Returns the element of popups itself. The item view relies on that to work out the popup's
    // place from its address.
    return popups.at(
        Lookup(_powerUpPopupConfigurationMap, serverScope, "serverScope", "_powerUpPopupConfigurationMap"));
}

PowerUpItemPresentationPoco PowerUpsConfiguration::Present(const PowerUpItemData& item) const {
    // Braces evaluate left to right, so an unknown type is reported before an unknown rarity. The
    // rarity must be listed both under the type and among the levels. The scope is not checked
    // here: it is passed on in the item, and an unlisted one shows up when the popup is looked up.
    return {item, GetIndexOfPowerUpTypeToActivate(item.type), GetPowerUpRarityIndexToActivate(item.type, item.rarity),
            GetIndexOfPowerUpLevelToActivate(item.rarity), GetTextTagOfPowerUpLevelToActivate(item.rarity)};
}

const TemplateName& PowerUpsConfiguration::GetGamificationIconName(PowerUpEnums::Type type) const {
    // The enum value is the place: xp reads entry 0, sales 1 and freeplays 2. Reordering types in
    // the content changes which icon a type gets. This works without Contruct.
    return AtPlace(types, static_cast<std::size_t>(type), "power-up type").gamificationIconName;
}

const TemplateName& PowerUpsConfiguration::GetActivePowerUpPrefabName(PowerUpEnums::Scope scope) const {
    // Goes by the scope's place, so slots reads popups[1], whatever serverScope that entry holds.
    return AtPlace(popups, static_cast<std::size_t>(scope), "power-up popup").activationPopUp;
}

const PowerUpPopupAudioConfiguration& PowerUpsConfiguration::GetPowerUpPopupAudioConfiguration(
    PowerUpEnums::Type type) const {
    // Goes into popups by the type's place and not the scope's: sales takes the sounds of
    // popups[1], the same entry that slots uses for its popup.
    return AtPlace(popups, static_cast<std::size_t>(type), "power-up popup").powerUpPopupAudioConfiguration;
}

std::string PowerUpsConfiguration::GetFreePlaysServerType() const {
    std::string serverType = freeSpinsServerType;
    for (const PowerUpTypeConfiguration& type : types) {
        // Recognises the free-play type by its icon name. The last match wins, and with no match
        // freeSpinsServerType is returned.
        if (type.gamificationIconName == freeSpinsGamificationIconName) serverType = type.responseTypeName;
    }
    return serverType;
}

PowerUpItemData PowerUpsConfiguration::ItemOf(const PowerUpResponseVo& powerUp) const {
    // The free plays' name comes from the content because the server's word differs from the
    // enumerator. Other types, and scopes, use their enumerator names, so the content must spell
    // them the same way for Present to find them. A rarity of 2 becomes "2", the form in which the
    // maps are keyed.
    const std::string type =
        powerUp.type == PowerUpEnums::Type::freeplays ? GetFreePlaysServerType() : EnumName(powerUp.type);
    return {EnumName(powerUp.scope), type, std::to_string(powerUp.rarity)};
}

}  // namespace plexo::rewards

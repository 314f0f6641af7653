/*
 * Reads the table of scenes and answers look-ups in it by name, room or type. The look-ups walk
 * the list from the front, so the order of the scenes decides between duplicates.
 */
#include "foundation/scenes_properties.h"

namespace plexo::foundation {

Color ColorConfigurations::GetSceneColor(ColorTypes type) {
    switch (type) {
        case ColorTypes::LobbyColor: return kLobbyColor;
        case ColorTypes::VideobingoColor: return kVideobingoColor;
        case ColorTypes::SlotsColor: return kSlotsColor;
        default: return {0, 0, 0, 1};
    }
}

void SceneProperties::Describe(Fields& fields) {
    fields.Required("name", name);
    fields.Required("type", type);
    fields.Optional("roomName", roomName);
    fields.Optional("menuSettingsNeeded", menuSettingsNeeded);
    fields.Optional("gamificationbarNeeded", gamificationbarNeeded);
    fields.Optional("settingsMenuItems", settingsMenuItems);

    // A local, so just the resolved colour is kept. It goes first so that an explicit
    // `graphicColor` read after it wins; with neither given, the scene gets opaque black.
    ColorTypes colorType = ColorTypes::None;
    fields.Optional("colorType", colorType);
    graphicColor = ColorConfigurations::GetSceneColor(colorType);
    fields.Optional("graphicColor", graphicColor);
}

void ScenesPropertiesConfiguration::Describe(Fields& fields) {
    fields.Required("scenes", scenes);
}

// The reference points into `scenes` and is good until that list changes.
const SceneProperties& ScenesPropertiesConfiguration::GetScenePropertiesByName(SceneName name) const {
    for (const SceneProperties& scene : scenes) {
        if (scene.name == name) return scene;
    }
    throw std::invalid_argument("Can't find SceneProperties for " + EnumName(name) + " scene name");
}

SceneName ScenesPropertiesConfiguration::GetSceneNameFromRoomName(std::string_view roomName) const {
    // Scenes without a room have an empty roomName, so an empty argument matches the first of
    // those.
    for (const SceneProperties& scene : scenes) {
        if (scene.roomName == roomName) return scene.name;
    }
    throw std::out_of_range("Can't find RoomName " + std::string(roomName) + " Invalid roomName");
}

std::vector<SceneProperties> ScenesPropertiesConfiguration::GetScenesByType(SceneType type) const {
    // Holds copies in list order, and stays empty, without a throw, when no scene has the type.
    std::vector<SceneProperties> found;
    for (const SceneProperties& scene : scenes) {
        if (scene.type == type) found.push_back(scene);
    }
    return found;
}

}  // namespace plexo::foundation

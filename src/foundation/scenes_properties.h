#pragma once

#include "foundation/scene_name.h"
#include "plexo.h"

namespace plexo::foundation {

enum class ColorTypes { None, LobbyColor, VideobingoColor, SlotsColor };

namespace ColorConfigurations {
inline constexpr Color kLobbyColor{0.9019f, 0.0627f, 0.5372f, 1};
inline constexpr Color kVideobingoColor{0.9686f, 0.6274f, 0.1294f, 1};
inline constexpr Color kSlotsColor{0, 0.6509f, 0.6078f, 1};

/// Black for None.
Color GetSceneColor(ColorTypes type);
}  // namespace ColorConfigurations

struct SceneProperties {
    using SceneType = foundation::SceneType;

    SceneName name = SceneName::Splash;
    SceneType type = SceneType::Transition;
    /// The server's name for a game's room; empty for other scenes.
    std::string roomName;
    bool menuSettingsNeeded = false;
    bool gamificationbarNeeded = false;
    /// Tints the popups, buttons and settings shown in the scene. Content gives it, or a `colorType` for it.
    Color graphicColor;
    /// The names of the settings menu's entries that the scene shows.
    std::vector<std::string> settingsMenuItems;

    void Describe(Fields& fields);
};

/// Every scene that the game loads. A look-up takes the first match and throws when there is none.
struct ScenesPropertiesConfiguration {
    std::vector<SceneProperties> scenes;

    void Describe(Fields& fields);

    const SceneProperties& GetScenePropertiesByName(SceneName name) const;
    SceneName GetSceneNameFromRoomName(std::string_view roomName) const;
    Color GetColorFromScene(SceneName name) const { return GetScenePropertiesByName(name).graphicColor; }
    std::vector<SceneProperties> GetScenesByType(SceneType type) const;
};

}  // namespace plexo::foundation

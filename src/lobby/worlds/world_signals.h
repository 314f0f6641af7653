#pragma once

#include "lobby/worlds/rooms.h"

namespace plexo::lobby {

/// Leaves the current scene for a world's.
struct GoToWorldAction : Signal<SceneName> {};

/// Fetches a world's rooms for its newly loaded scene.
struct InitializeWorldAction : Signal<GameTypeQueryString> {};
/// Fetches them again, with input blocked meanwhile.
struct RefreshGameChooserDataAction : Signal<GameTypeQueryString> {};
/// However that went.
struct GameChooserRefreshEndedNotification : Signal<> {};

/// The slots world's for its own scene, and the other for any other.
constexpr GameTypeQueryString WorldOf(SceneName scene) {
    return scene == SceneName::SlotsWorld ? GameTypeQueryString::slot : GameTypeQueryString::vb;
}

}  // namespace plexo::lobby

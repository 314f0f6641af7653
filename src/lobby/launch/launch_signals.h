#pragma once

#include "events/presentation/event_pocos.h"

namespace plexo::lobby {

struct LoadGamePoco {
    SceneName gameSceneName = SceneName::Splash;
    SceneName transitionSceneName = SceneName::Splash;
    events::EventLauncherData eventLauncherData;
};

/// Enters a game, downloading first whatever it lacks.
struct LoadGameAction : Signal<LoadGamePoco> {};

struct UnlockGamePoco {
    /// The room's name.
    std::string gameName;
};

struct OpenUnlockGamePopupAction : Signal<UnlockGamePoco> {};
/// Buys the game of that popup. The second then opens its event's popup again.
struct BuyGameAction : Signal<> {};
struct BuyGameFromEventsAction : Signal<> {};
/// Unlocks the game without asking, and launches it.
struct UnlockGameBeforeLaunchAction : Signal<LoadGamePoco> {};

}  // namespace plexo::lobby

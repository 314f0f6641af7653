#pragma once

#include "foundation/scene_name.h"
#include "plexo.h"

namespace plexo::managers {

/// Goes to a world under the loading overlay.
struct LoadSceneAction : Signal<SceneName> {};

/// A change begins; true when the loading overlay is to play.
struct StartLoadingSceneNotification : Signal<Bool> {};
/// From 0 to 100.
struct LoadingPercentageUpdatedNotification : Signal<Float> {};
struct TargetSceneIsLoadedNotification : Signal<> {};
/// A change has ended, and input is free again.
struct TransitionSceneFullyUnloadedNotification : Signal<> {};

}  // namespace plexo::managers

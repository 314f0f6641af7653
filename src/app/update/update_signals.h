#pragma once

#include "app/popups/generic_popups.h"

namespace plexo::app {

/// The popup that start-up stops under when this version is too old to play.
struct OpenUpdateAppPopupAction : Signal<GeneralOneButtonPoco> {};
/// Open the game's page in the store: the first from the popup that insists, the second from the lobby's notice.
struct GoToAppStoreAction : Signal<> {};
struct OpenAppStoreAction : Signal<> {};

// The lobby's notice asks the application model through these whether it is to appear, and says when it has.
struct CheckLatestVersionAction : Signal<> {};
struct CheckUpdateAppNotificationAlreadyInstantiatedAction : Signal<> {};
struct UpdateAppNotificationInstantiatedAction : Signal<> {};

}  // namespace plexo::app

#pragma once

#include "app/popups/generic_popups.h"

namespace plexo::app {

/// The popup that start-up stops under when this version is too old to play.
struct OpenUpdateAppPopupAction : Signal<GeneralOneButtonPoco> {};
/// Opens the game's page in the store.
struct GoToAppStoreAction : Signal<> {};

}  // namespace plexo::app

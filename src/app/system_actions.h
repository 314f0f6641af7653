#pragma once

#include "plexo.h"

namespace plexo::app {

/// Closing that popup restarts the application.
struct ShowGeneralErrorPopupAction : Signal<> {};
struct OpenMaintenanceSceneAction : Signal<> {};

}  // namespace plexo::app

#pragma once

#include "plexo.h"

namespace plexo::app {

/// Closing that popup restarts the application.
struct ShowGeneralErrorPopupAction : Signal<> {};
struct OpenMaintenanceSceneAction : Signal<> {};
/// Throws the project and every scene away and starts again from the splash. Only the preferences survive.
struct RestartAppAction : Signal<> {};

/// The first ends only the requests that are abortable.
enum class ServiceManagerAction { AbortAll, AbortAllForce };
struct AbortAllServicesAction : Signal<ServiceManagerAction> {};

}  // namespace plexo::app

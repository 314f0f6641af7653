#pragma once

#include "plexo.h"

namespace plexo::app {

/// Closing that popup restarts the application.
struct ShowGeneralErrorPopupAction : Signal<> {};
struct OpenMaintenanceSceneAction : Signal<> {};
/// The support page of the player's language, with nothing that says who the player is.
struct OpenSupportURLWithoutUserDataAction : Signal<> {};
/// Throws the project and every scene away and starts again from the splash. Only the preferences survive.
struct RestartAppAction : Signal<> {};
/// Clears the lobby's badge counters.
struct CleanNotificationsAction : Signal<> {};

/// Fired by whatever leaves the screen or the account: the requests that it aborts end their flows quietly. The first
/// ends only the requests that are abortable.
enum class ServiceManagerAction { AbortAll, AbortAllForce };
struct AbortAllServicesAction : Signal<ServiceManagerAction> {};

}  // namespace plexo::app

#pragma once

#include "plexo.h"

namespace plexo::push {

/// Closes the connection to the broker, as before a restart or maintenance.
struct DisconnectMessageBrokerAction : Signal<> {};
/// The server has announced that it is closing for maintenance.
struct MaintenanceNotification : Signal<> {};

}  // namespace plexo::push

#pragma once

#include "plexo.h"

namespace plexo::managers {

/// A full-screen window has become the active one.
struct DeactivateOccludedObjectsNotification : Signal<> {};
/// It has closed.
struct ActivateOccludedGameObjectsNotification : Signal<> {};

}  // namespace plexo::managers

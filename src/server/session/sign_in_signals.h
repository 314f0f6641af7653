#pragma once

#include "plexo.h"

namespace plexo::server {

/// A sign-in in the middle of play has loaded the account that the session now belongs to: what its start cut off may
/// go on.
struct SignedInAgainNotification : Signal<> {};

}  // namespace plexo::server

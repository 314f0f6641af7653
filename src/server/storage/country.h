// Where the player is.
#pragma once

#include "plexo.h"

namespace plexo::server {

/// Looks the IP address and the country up in the background, for the user model and for later runs.
struct GetCountryAction : Signal<> {};
/// Tells the game server, unless it has been told before.
struct SendCountryToServerAction : Signal<> {};

void BindCountry(Container& container);

}  // namespace plexo::server

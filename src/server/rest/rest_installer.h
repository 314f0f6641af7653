#pragma once

#include "plexo.h"

namespace plexo::server {

/// Binds what all requests share. They also need an IHttpClient, the routine manager and the last-touch clock.
void InstallRest(Container& container);

}  // namespace plexo::server

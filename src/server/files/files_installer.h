#pragma once

#include "plexo.h"

namespace plexo::server {

/// Binds what is shared. The picture, link and plain download services are members of their users.
void InstallFiles(Container& container);

}  // namespace plexo::server

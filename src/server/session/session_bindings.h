#pragma once

#include "plexo.h"

namespace plexo::server {

/// Binds the user, the catalogues of URLs and the session's requests. They ride on what InstallRest binds.
void InstallSession(Container& container);

void BindUserModel(Container& container);

}  // namespace plexo::server

#pragma once

#include "plexo.h"

namespace plexo::lobby {

// For the project's container.
void BindWorlds(Container& container);
void BindGameChooser(Container& container);
void BindUnlocking(Container& container);
void BindLaunching(Container& container);

/// For a world scene's.
void BindDownloadCancelling(Container& world);

}  // namespace plexo::lobby

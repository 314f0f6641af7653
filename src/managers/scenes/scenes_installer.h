#pragma once

#include "plexo.h"

namespace plexo::managers {

/// Binds IScenesManager, the handler of LoadSceneAction and start-up's change to the first scene.
void InstallScenes(Container& container);

}  // namespace plexo::managers

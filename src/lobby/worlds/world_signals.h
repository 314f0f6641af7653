#pragma once

#include "foundation/scene_name.h"
#include "plexo.h"

namespace plexo::lobby {

struct GoToWorldAction : Signal<SceneName> {};

}  // namespace plexo::lobby

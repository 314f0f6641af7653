#pragma once

#include "foundation/scene_name.h"
#include "plexo.h"

namespace plexo::marketing {

struct SendGoToSceneEventAction : Signal<SceneName> {};

}  // namespace plexo::marketing

#pragma once

#include "plexo.h"

namespace plexo::rewards {

struct OpenBono4HCollectorWindowAction : Signal<> {};

}  // namespace plexo::rewards

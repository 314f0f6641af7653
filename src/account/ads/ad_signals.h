#pragma once

#include "plexo.h"

namespace plexo::account {

struct DestroyAdAnimationImmediatelyAction : Signal<> {};

}  // namespace plexo::account

#pragma once

#include "plexo.h"

namespace plexo::account {

struct DestroyAdAnimationImmediatelyAction : Signal<> {};
struct RequestAdAction : Signal<> {};

}  // namespace plexo::account

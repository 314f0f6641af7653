/*
 * Asks for the paytable to open, with true, or close.
 */
#pragma once

#include "plexo.h"

namespace plexo::games::videobingo {

struct SetPayTableVisibilityAction : Signal<Bool> {};

}  // namespace plexo::games::videobingo

#pragma once

#include "plexo.h"

namespace plexo::lobby {

/// Fetches the promotions anew. Each scene that shows them binds a handler of its own.
struct RequestPromotionsAction : Signal<> {};

}  // namespace plexo::lobby

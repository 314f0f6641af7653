#pragma once

#include "plexo.h"

namespace plexo::lobby {

/// Fetches the promotions anew. In a world, the game chooser reloads too.
struct RequestPromotionsAction : Signal<> {};

}  // namespace plexo::lobby

#pragma once

#include "plexo.h"

namespace plexo::rewards {

/// The player asks for the daily bonus.
struct DailyBonusForceLoginAction : Signal<> {};

}  // namespace plexo::rewards

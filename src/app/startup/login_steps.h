#pragma once

#include "app/sequences/sequential_controller.h"

namespace plexo::app {

/// The start-up login of a player who has signed in with Facebook before. It ends with a ShowGDPRPopupInfoPoco; when it
/// fails, the player is signed in anonymously.
using IFacebookStartupLogin = SequentialController<>;
inline constexpr char kFacebookStartupLoginId[] = "FacebookStartupLogin";

}  // namespace plexo::app

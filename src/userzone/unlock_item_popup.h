#pragma once

#include "plexo.h"

namespace plexo::userzone {

/// Asks whether to spend tickets. A template of the module CommonApplication that takes an UnlockItemPopupPoco.
inline constexpr char kUnlockItemPopup[] = "UnlockItemPopup";

// What it fires for a yes; a game has the lobby's own actions.
struct UnlockAvatarAction : Signal<> {};
struct NewUnlockSkinAction : Signal<> {};
struct UnlockFrameAction : Signal<> {};

}  // namespace plexo::userzone

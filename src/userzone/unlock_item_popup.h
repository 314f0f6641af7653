#pragma once

#include "plexo.h"

namespace plexo::userzone {

// The popup that asks whether to spend tickets is UserZoneConfiguration's BuyAvatar, in the module CommonApplication;
// it takes an UnlockItemPopupPoco.

// What it fires for a yes; a game has the lobby's own actions.
struct UnlockAvatarAction : Signal<> {};
struct NewUnlockSkinAction : Signal<> {};
struct UnlockFrameAction : Signal<> {};

}  // namespace plexo::userzone

// The free plays that a power-up grants in a slot room.
#pragma once

#include "plexo.h"

namespace plexo::rewards {

/// With the plays left. Closing its popup starts a spin, so the bet stays locked while that is pending.
struct EnqueueFreePlayPopupAction : Signal<Int> {};
inline constexpr char kFreePlayPopup[] = "FreePlayPopUp";

void BindFreePlayPopup(Container& room);

}  // namespace plexo::rewards

#pragma once

#include "plexo.h"

namespace plexo::userzone {

/// Answered by OpenChangeNickPopupSignal or, when the nick may not change, by moving the tutorial on.
struct ShowChangeNickPopupAction : Signal<> {};
/// With the current nick.
struct OpenChangeNickPopupSignal : Signal<std::string> {};

}  // namespace plexo::userzone

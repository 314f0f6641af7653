#pragma once

#include "plexo.h"

namespace plexo::userzone {

/// Answered by OpenChangeNickPopupSignal or, when the nick may not change, by moving the tutorial on.
struct ShowChangeNickPopupAction : Signal<> {};
/// With the current nick.
struct OpenChangeNickPopupSignal : Signal<std::string> {};

/// Sends that nick to the server.
struct UserZoneChangeNickAction : Signal<std::string> {};
/// After a refusal. The notification gives the nick's field the focus again.
struct UserZoneNickTryAgainAction : Signal<> {};
struct UserZoneTryAgainBckNotification : Signal<> {};

}  // namespace plexo::userzone

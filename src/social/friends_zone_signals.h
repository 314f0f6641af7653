#pragma once

#include "plexo.h"

namespace plexo::social {

struct ToggleFriendsZoneVisibilityAction : Signal<> {};

struct ShowFriendsZoneNotification : Signal<> {};
struct HideFriendsZoneNotification : Signal<> {};
/// It has slid out of sight.
struct HideFriendsZoneAnimationEndedNotification : Signal<> {};

}  // namespace plexo::social

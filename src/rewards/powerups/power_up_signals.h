#pragma once

#include "plexo.h"

namespace plexo::rewards {

struct OpenPowerUpsInventoryAction : Signal<> {};
/// The bar's power-up button was pressed.
struct PowerUpGamificationBarButtonAction : Signal<> {};
/// Any touch, anywhere: it closes the help of the bar's power-up.
struct PowerUpGamificationBarOnCloseAction : Signal<> {};

struct ShowXpPowerUpAnimatorNotification : Signal<> {};
struct HideXpPowerUpAnimatorNotification : Signal<> {};
struct PowerUpEndsOnLogoutNotification : Signal<> {};

}  // namespace plexo::rewards

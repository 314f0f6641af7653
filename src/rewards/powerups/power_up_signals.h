#pragma once

#include "rewards/powerups/domain/power_up.h"

namespace plexo::rewards {

struct OpenPowerUpsInventoryAction : Signal<> {};
/// The bar's power-up button was pressed.
struct PowerUpGamificationBarButtonAction : Signal<> {};
/// Any touch, anywhere: it closes the help of the bar's power-up.
struct PowerUpGamificationBarOnCloseAction : Signal<> {};

struct ActivatePowerUpPoco {
    PowerUpItemData powerUpItemData;
    /// Replaces the one that is active, without asking again.
    bool forceActive = false;
};

/// Closes the open window first.
struct ActivatePowerUpAction : Signal<ActivatePowerUpPoco> {};
/// Keeps one that was won or bought for later.
struct SavePowerUpAction : Signal<PowerUpItemData> {};
struct OpenPowerupsHelpAction : Signal<> {};

/// One has become active, or is to be shown again.
struct ActivePowerUpNotification : Signal<PowerUpResponseVo> {};
struct ShowXpPowerUpAnimatorNotification : Signal<> {};
struct HideXpPowerUpAnimatorNotification : Signal<> {};
struct PowerUpEndsOnLogoutNotification : Signal<> {};

}  // namespace plexo::rewards

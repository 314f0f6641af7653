// What the feature's own controllers and views say to one another.
#pragma once

#include "rewards/powerups/power_up_signals.h"
#include "rewards/powerups/power_ups_configuration.h"

namespace plexo::rewards {

struct InventoryPowerUpItemPresentationPoco : PowerUpItemPresentationPoco {
    Int amount = 0;
    bool hasExclamation = false;
};

struct CloseActivePowerUpPopupPoco {
    ActivatePowerUpPoco activatePowerUpPoco;
    bool usePowerUp = false;
};

struct FreePlayPopUpPoco {
    Int rarity = 1;
    Long freeSpins = 0;
};

struct OnInventoryPowerupsReceivedNotification : Signal<std::vector<InventoryPowerUpItemPresentationPoco>> {};
struct OpenConfirmActivePowerUpPopupAction : Signal<PowerUpItemData> {};
struct CloseConfirmActivePowerUpPopupAction : Signal<CloseActivePowerUpPopupPoco> {};
struct CloseFreePlayPopupAction : Signal<> {};

/// The model keeps no timer: the bar's countdown ends the power-up.
struct PowerUpEndedAction : Signal<> {};
struct OpenPowerUpGamificationHelpNotification : Signal<> {};
struct ClosePowerUpGamificationNotification : Signal<> {};

}  // namespace plexo::rewards

#pragma once

#include "rewards/powerups/domain/power_up.h"

namespace plexo::rewards {

class IPowerUpsModel {
public:
    virtual const std::optional<PowerUpResponseVo>& ActivePowerUp() const = 0;
    /// Ends the one that was active.
    virtual void SetActivePowerUp(const PowerUpResponseVo& powerUp) = 0;
    /// Has the views show the active one again, if there is one.
    virtual void RefreshPowerUp() = 0;
    /// The account is changing.
    virtual void OnPowerUpEndsOnLogout() = 0;

protected:
    ~IPowerUpsModel() = default;
};

}  // namespace plexo::rewards

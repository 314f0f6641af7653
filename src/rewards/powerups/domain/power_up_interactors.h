#pragma once

#include "engine/core/clock.h"
#include "rewards/powerups/domain/power_up.h"
#include "server/rest/rest_interactor.h"

namespace plexo::rewards {

struct PowerUpsInventoryResponseVo {
    std::vector<InventoryPowerUpItemData> powerUpsItems;
};

class GetPowerUpsInventoryInteractor final : public RestInteractor<RestRequestVo, PowerUpsInventoryResponseVo> {
public:
    void Interact(const RestRequestVo& request) override;
};

struct ActivatePowerUpRequestVo : RestRequestVo {
    PowerUpItemData item;
    bool force = false;
};

class ActivatePowerUpInteractor final : public RestInteractor<ActivatePowerUpRequestVo, PowerUpResponseVo> {
public:
    void Interact(const ActivatePowerUpRequestVo& request) override;

private:
    Inject<Clock> _clock;
};

struct SavePowerUpRequestVo : RestRequestVo {
    PowerUpItemData item;
    Int amount = 1;
};

class SavePowerUpInteractor final : public RestInteractor<SavePowerUpRequestVo, NothingResponseVo> {
public:
    void Interact(const SavePowerUpRequestVo& request) override;
};

}  // namespace plexo::rewards

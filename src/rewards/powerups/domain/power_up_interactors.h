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
    /// The same for every copy, and new for each activation: a server that knows it tells a copy sent again of this
    /// one from the player's next, which asks for the same power-up.
    std::string runId;
    /// The game knew a power-up to be running when this one was asked for. The server's "another is active" is then
    /// the player's own refusal on whichever copy it comes, and never the repeat of a run.
    bool anotherIsRunning = false;
};

class ActivatePowerUpInteractor final : public RestInteractor<ActivatePowerUpRequestVo, PowerUpResponseVo> {
public:
    void Interact(const ActivatePowerUpRequestVo& request) override;

private:
    Inject<Clock> _clock;
};

/// What runs on the server, and which power-up it is in the server's words.
struct RunningPowerUpResponseVo {
    std::optional<PowerUpItemData> item;
    std::optional<PowerUpResponseVo> powerUp;
};

/// Asks the lobby's answer for the power-up that runs, and takes nothing else from it.
class GetRunningPowerUpInteractor final : public RestInteractor<RestRequestVo, RunningPowerUpResponseVo> {
public:
    void Interact(const RestRequestVo& request) override;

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

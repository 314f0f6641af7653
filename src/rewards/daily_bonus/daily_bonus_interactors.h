/*
 * Declares the game's REST calls, one class per kind of answer, and the clock reading that its
 * times are compared with.
 */
#pragma once

#include "engine/core/clock.h"
#include "rewards/daily_bonus/daily_bonus_records.h"
#include "server/rest/rest_interactor.h"
#include "server/session/balance.h"

namespace plexo::rewards {

// The fraction is cut off: 12.3456 seconds give 12345. The model compares the stored login's
// millisecondsToNextPlay with this, so that field must hold a moment on this clock.
inline Long RealMilliseconds(const Clock& clock) {
    return static_cast<Long>(clock.RealTime() * 1000);
}

class DailyBonusLoginInteractor final : public RestInteractor<RestRequestVo, DailyBonusLoginPoco> {
public:
    void Interact(const RestRequestVo& request) override;

private:
    Inject<Clock> _clock;
};

/// Serves both play endpoints.
class DailyBonusPlayInteractor final : public RestInteractor<RestRequestVo, DailyBonusPlayPoco> {
public:
    void Interact(const RestRequestVo& request) override;
};

/// Answers the counters of the balance that the server told.
class DailyBonusRedeemInteractor final : public RestInteractor<RestRequestVo, ToldBalance> {
public:
    void Interact(const RestRequestVo& request) override;
};

}  // namespace plexo::rewards

// The catch bonus: the server announces a prize, a mascot shows up somewhere, and a tap on it wins the prize.
#pragma once

#include "engine/core/clock.h"
#include "engine/core/random.h"
#include "managers/routines/coroutine_manager.h"
#include "push/push_signals.h"
#include "rewards/moffi/domain/moffi_bonus_model.h"

namespace plexo::rewards {

struct MoffiBonusData {
    /// The place chosen for the mascot.
    Int id = 0;
    Long prize = 0;
    Clock::WallTime expiration;
    Long durationInSeconds = 0;

    bool IsExpired(const Clock& clock) const { return clock.Now() >= expiration; }
};

struct CreateMoffiBonusNotification : Signal<MoffiBonusData> {};
struct ShowMoffiPrizeNotification : Signal<> {};
/// The mascot goes, and the bonus stays pending.
struct DestroyMoffiBonusNotification : Signal<> {};

struct RedeemMoffiBonusAction : Signal<> {};
/// The prize's animation has reached the point where it is counted in.
struct CollectMoffiPrizeAction : Signal<Long> {};
struct SetMoffiAddSeenAction : Signal<> {};

class MoffiBonusModel final : public Object, public IMoffiBonusModel {
public:
    std::optional<MoffiBonusData> data;

    bool HasPendingNotification() const { return _hasPendingNotification; }
    /// Setting it starts the wait for `data` to expire anew.
    void SetHasPendingNotification(bool pending) override;
    /// The bonus is over, caught or not, and the server is told.
    void Finish();

    /// At one of the places, if there is any.
    void Show();
    void AddViewToList(Int id);
    void RemoveViewToList(Int id) { std::erase(_idViewList, id); }

private:
    Routine WaitForExpiry(Long seconds);

    Inject<push::SendAckAction> _acknowledge;
    Inject<Random> _random;
    Inject<ICoroutineManager> _routines;
    Inject<CreateMoffiBonusNotification> _create;
    bool _hasPendingNotification = false;
    std::vector<Int> _idViewList;
    RoutineHandle _expiry;
};

void BindMoffiBonusControllers(Container& project);

}  // namespace plexo::rewards

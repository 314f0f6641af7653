#pragma once

#include "push/push_signals.h"
#include "rewards/daily_bonus/daily_bonus_flows.h"
#include "rewards/daily_bonus/daily_bonus_interactors.h"
#include "rewards/daily_bonus/daily_bonus_model.h"

namespace plexo::rewards {

/// What is known of the player's board between the server's answers.
class DailyBonusModel final : public Object, public IDailyBonusModel {
public:
    /// Nothing until a login has been answered.
    const std::optional<DailyBonusLoginPoco>& Login() const { return _login; }
    void SetDailyBonusPoco(const DailyBonusLoginPoco& login) { _login = login; }

    bool IsPinoraShowed() const override { return _isPinoraShowed; }
    void SetPinoraShowed(bool showed) { _isPinoraShowed = showed; }

    bool IsFreePlayAvailable() const { return _login && _login->millisecondsToNextPlay <= RealMilliseconds(*_clock); }
    bool IsPending() const override { return IsFreePlayAvailable() || (_login && _login->accumulatedPlays > 0); }
    void NotifyPendingDailyBonus() override { _pending->Fire(); }
    void AddAccumulatedPlays(int count) override;

    /// Takes the shot from the stock or the timer, chooses its path, and has the window show it.
    void PlayDailyBonus(DailyBonusPlayPoco shot, ShotType type);
    /// Chooses the path of a shot that the stored login has already paid for, and has the window show it.
    void ShowShot(DailyBonusPlayPoco shot);
    /// Has the window start over from the stored login.
    void PlayAgain() { _playAgain->Fire(_login.value()); }
    void UpdatePaytableState(PinoraState state) { _paytableStateChanged->Fire(state); }
    void IAPPurchasedPinoraFireProduct() override;

private:
    Inject<Clock> _clock;
    Inject<DailybonusConfiguration> _configuration;
    Inject<push::DailyBonusNotification> _pending;
    Inject<DailyBonusPlayNotification> _played;
    Inject<DailyBonusPlayAgainNotification> _playAgain;
    Inject<DailyBonusPaytableStateChangedNotification> _paytableStateChanged;
    Inject<DailyBonusPinoraFireProductPurchasedNotification> _purchased;
    std::optional<DailyBonusLoginPoco> _login;
    bool _isPinoraShowed = false;
};

void BindDailyBonusOpening(Container& container);

}  // namespace plexo::rewards

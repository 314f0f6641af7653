#pragma once

namespace plexo::rewards {

class IDailyBonusModel {
public:
    /// The ball game is on screen, or about to be.
    virtual bool IsPinoraShowed() const = 0;
    /// A play is waiting.
    virtual bool IsPending() const = 0;

    virtual void AddAccumulatedPlays(int count) = 0;
    virtual void NotifyPendingDailyBonus() = 0;
    /// The premium play has been paid for.
    virtual void IAPPurchasedPinoraFireProduct() = 0;

protected:
    ~IDailyBonusModel() = default;
};

}  // namespace plexo::rewards

#pragma once

#include <limits>

#include "account/ads/ad_mob_model.h"
#include "account/ads/ad_signals.h"
#include "engine/core/clock.h"

namespace plexo::account {

/// Where an ad is offered.
enum class AdEntry { GameBar, Shop };

class AdMobModel final : public Object, public IAdMobModel {
public:
    Int requiredLevel = 0;
    /// The ads service holds a video.
    bool isAdLoaded = false;
    /// In credits: what the server offers for the next ad, once it has told.
    std::optional<Long> adReward;
    /// Of the ad that is being shown.
    std::string adKey;

    Int RequiredLevel() const override { return requiredLevel; }
    void SetWait(Long milliseconds) { _nextAdTime = _clock->RealTime() + static_cast<double>(milliseconds) / 1000; }

    /// The end of the wait is noticed only here: no timer runs.
    void NotifyIfAdIsAvailable(AdEntry entry) {
        if (!isAdLoaded || !adReward || _nextAdTime > _clock->RealTime()) return;
        Log::Info("[AdMob] Ad is available!");
        entry == AdEntry::Shop ? _shopAvailable->Fire(*adReward) : _available->Fire(*adReward);
    }
    void NotifyAdClosed(AdEntry entry) { entry == AdEntry::Shop ? _shopClosed->Fire() : _closed->Fire(); }
    void DestroyAdAnimation() { _destroyAnimation->Fire(); }

    void ResetModel() {
        isAdLoaded = false;
        adReward.reset();
        adKey.clear();
    }

private:
    Inject<Clock> _clock;
    Inject<AdIsAvailableNotification> _available;
    Inject<AdShopIsAvailableNotification> _shopAvailable;
    Inject<AdClosedNotification> _closed;
    Inject<AdShopClosedNotification> _shopClosed;
    Inject<DestroyAdAnimationImmediatelyNotification> _destroyAnimation;
    /// Nothing is offered before the server has named the wait.
    double _nextAdTime = std::numeric_limits<double>::infinity();
};

}  // namespace plexo::account

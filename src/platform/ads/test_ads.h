#pragma once

#include "platform/ads/rewarded_ads.h"

namespace plexo::platform {

/// The desktop's ads service. It fetches nothing: a video plays until somebody says how it ends.
class TestAds final : public IRewardedAds {
public:
    /// Trouble to arrange beforehand.
    struct Script {
        bool failsToStart = false;
        bool hasNothingToLoad = false;
    };

    void Initialize(const std::string& appId, bool pausesApplication) override;
    void Load(const std::string& adUnitId, Listener listener) override;
    void Show(Listener listener) override;

    Script& Scripted() { return _script; }

    /// A video waits for one of the next three.
    bool IsPlaying() const { return static_cast<bool>(_viewer); }
    void Finish();
    void CloseEarly() { End({AdEvent::Kind::Closed}); }
    void Fail() { End({AdEvent::Kind::FailedToShow, "The test video failed"}); }

private:
    void End(const AdEvent& event);

    Script _script;
    bool _started = false;
    bool _loaded = false;
    Listener _viewer;
};

}  // namespace plexo::platform

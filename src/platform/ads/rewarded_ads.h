#pragma once

#include <functional>
#include <string>

namespace plexo::platform {

struct AdEvent {
    enum class Kind { Loaded, FailedToLoad, Rewarded, Closed, FailedToShow };

    Kind kind = Kind::Closed;
    /// The service's own words.
    std::string message;
};

/// The service that plays videos for a reward.
class IRewardedAds {
public:
    /// Called on a thread of the service.
    using Listener = std::function<void(const AdEvent&)>;

    virtual ~IRewardedAds() = default;

    /// Throws when the service cannot start.
    virtual void Initialize(const std::string& appId, bool pausesApplication) = 0;
    /// Answers Loaded or FailedToLoad.
    virtual void Load(const std::string& adUnitId, Listener listener) = 0;
    /// Uses up the loaded video. Answers Closed, after Rewarded if it was watched to its end, or FailedToShow.
    virtual void Show(Listener listener) = 0;
};

}  // namespace plexo::platform

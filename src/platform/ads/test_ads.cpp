/*
 * Stands in for the video service by following a script, with no real ads. Load answers before it
 * returns, while Show keeps its listener until Finish or End answers it. Every Show needs a Load
 * before it.
 */
#include "platform/ads/test_ads.h"

#include <stdexcept>
#include <thread>
#include <utility>

namespace plexo::platform {
namespace {

using enum AdEvent::Kind;

/// From another thread, as on a device; waiting for it keeps every run the same.
void Tell(const IRewardedAds::Listener& listener, const AdEvent& event) {
    // The join keeps the listener alive for the thread, which holds just a reference to it.
    if (listener) std::thread(std::cref(listener), event).join();
}

}  // namespace

void TestAds::Initialize(const std::string&, bool) {
    if (_script.failsToStart) throw std::runtime_error("The test ads service did not start");
    _started = true;
    _loaded = false;
    _viewer = nullptr;
}

void TestAds::Load(const std::string& adUnitId, Listener listener) {
    _loaded = _started && !_script.hasNothingToLoad;
    Tell(listener, _loaded ? AdEvent{Loaded, adUnitId} : AdEvent{FailedToLoad, "There is no test video"});
}

void TestAds::Show(Listener listener) {
    if (!std::exchange(_loaded, false)) return Tell(listener, {FailedToShow, "No video is loaded"});
    _viewer = std::move(listener);
}

void TestAds::Finish() {
    Tell(_viewer, {Rewarded});
    End({Closed});
}

void TestAds::End(const AdEvent& event) {
    // Cleared before the call, so a listener that shows another video from inside it is not wiped
    // out afterwards.
    Tell(std::exchange(_viewer, nullptr), event);
}

}  // namespace plexo::platform

#pragma once

#include <filesystem>

#include "app/host/launch.h"
#include "engine/engine.h"
#include "platform/ads/rewarded_ads.h"
#include "platform/amqp/amqp_connection.h"
#include "platform/crypto/entropy.h"
#include "platform/device/device.h"
#include "platform/device/url_opener.h"
#include "platform/facebook/facebook.h"
#include "platform/http/http_client.h"
#include "platform/storage/preferences.h"
#include "platform/storage/protected_store.h"
#include "platform/store/app_store.h"
#include "platform/tracking/tracking.h"

namespace plexo::app {

/// What the game is given of the world outside. Each must outlive it.
struct Ports {
    IHttpClient& http;
    IDevice& device;
    IUrlOpener& urlOpener;
    IAmqpFactory& broker;
    IAttribution& attribution;
    IAnalytics& analytics;
    IAppStore& store;
    IFacebook& facebook;
    IRewardedAds& ads;
    /// For the ids that group the events of a session.
    IEntropy& entropy;
    /// Keeps the key of the protected store; without one, the key is a file beside it.
    IKeyring* keyring = nullptr;
};

/// One run of the game, from launch to exit. The same object runs in a window and headless.
class Game final : public Object {
public:
    Game(const LaunchOptions& options, const Ports& ports);

    /// Further ports may be bound in the engine's services until Start.
    Engine& GetEngine() { return _engine; }
    const FilePreferences& Preferences() const { return _preferences; }
    FilePreferences& Preferences() { return _preferences; }

    void Start();
    void Step(double seconds) { _engine.Step(seconds); }

private:
    void SavePreferences();

    LaunchOptions _options;
    FilePreferences _preferences;
    FileProtectedStore _protectedStore;
    bool _saveFailureSaid = false;
    // Last, so that whatever is stored on the way out still reaches the disk.
    Engine _engine;
};

}  // namespace plexo::app

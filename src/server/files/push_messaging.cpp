/*
 * Binds the push event service and two listeners that do nothing but log what it raises. Both
 * subscribe in Initialize rather than in a constructor, because they need the injected service. A
 * message is logged with its text and data, a token refresh only as having happened.
 */
#include "server/files/push_messaging.h"

#include <fmt/ranges.h>

#include "engine/scene/installer.h"

namespace plexo::server {
namespace {

class FCMMessageReceivedController final : public Object, public IInitializable {
public:
    void Initialize() override {
        _service->OnMessageReceived.Add(this, [](const FCMMessageVO& received) {
            Log::Info("fcmMessageVo.GetMessage: {}", received.message);
            // The data is a map, which fmt can format only because fmt/ranges.h is included.
            Log::Info("fcmMessageVo.GetData: {}", received.data);
        });
    }

private:
    Inject<FCMEventService> _service;
};

class FCMRefreshTokenController final : public Object, public IInitializable {
public:
    void Initialize() override {
        // The token is a credential, and stays out of the log.
        _service->OnRefreshToken.Add(this, [] { Log::Info("OnFCMRefreshTokenReceived: "); });
    }

private:
    Inject<FCMEventService> _service;
};

}  // namespace

class FirebaseCloudMessagingInstaller final : public Installer {
public:
    void InstallBindings(Container& container) override {
        container.Bind<FCMEventService>();
        container.Bind<FCMMessageReceivedController>();
        container.Bind<FCMRefreshTokenController>();
    }
};
PLEXO_COMPONENT(FirebaseCloudMessagingInstaller);

}  // namespace plexo::server

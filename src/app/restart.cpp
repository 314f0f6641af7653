#include "app/system_actions.h"
#include "app/ui/ui_blocker.h"
#include "engine/input/input.h"
#include "engine/scene/installer.h"
#include "engine/scene/scenes.h"
#include "managers/assetbundles/asset_bundle_manager.h"
#include "managers/routines/coroutine_manager.h"
#include "managers/scenes/scenes_manager.h"
#include "managers/sound/sound.h"
#include "platform/http/http_client.h"
#include "push/push_signals.h"
#include "server/rest/rest_service_manager.h"

namespace plexo::app {
namespace {

class RestartApplicationController final {
public:
    void Execute() {
        // The project answers until the frame's end, and several failures in one frame are one restart.
        if (_restarted || !_scenesManager->RestartToSplashScene()) return;
        _restarted = true;

        _abortServices->Fire(ServiceManagerAction::AbortAll);
        _disconnectBroker->Fire();
        _packages->UnloadAllAssetBundles();
        _ui->EnableUi();
        _input->CancelPointers();
        _sounds->Stop(SoundType::Master, false);
        _coroutines->StopAllCoroutines();
        _http->Shutdown();
        // The camera and every canvas go with it, so the screen is black until the splash is there.
        _scenes->DestroyProject();
    }

private:
    Inject<IScenesManager> _scenesManager;
    Inject<AbortAllServicesAction> _abortServices;
    Inject<push::DisconnectMessageBrokerAction> _disconnectBroker;
    Inject<IAssetBundleManager> _packages;
    Inject<IBlockingUiHelper> _ui;
    Inject<Input> _input;
    Inject<ISoundManagerForViews> _sounds;
    Inject<ICoroutineManager> _coroutines;
    Inject<IHttpClient> _http;
    Inject<Scenes> _scenes;
    bool _restarted = false;
};

class ServiceManagerController final {
public:
    void Execute(ServiceManagerAction action) {
        // Only what leaves the screen fires it, so what it aborts ends quietly.
        constexpr AbortReason kLeaving = AbortReason::Leaving;
        action == ServiceManagerAction::AbortAllForce ? _requests->AbortAllForce(kLeaving)
                                                      : _requests->AbortAll(kLeaving);
    }

private:
    Inject<IRestServiceManager> _requests;
};

class RestartInstaller final : public Installer {
public:
    void InstallBindings(Container& container) override {
        container.BindHandler<RestartAppAction, RestartApplicationController>();
        container.BindHandler<AbortAllServicesAction, ServiceManagerController>();
    }
};
PLEXO_COMPONENT(RestartInstaller);

}  // namespace
}  // namespace plexo::app

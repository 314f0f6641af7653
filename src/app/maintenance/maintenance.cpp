// When the servers close, the game stops everything and ends in a scene that only a new launch leaves.
#include "app/popups/generic_popups.h"
#include "app/popups/popup_models.h"
#include "app/popups/popup_signals.h"
#include "app/startup/startup_bindings.h"
#include "app/system_actions.h"
#include "app/ui/ui_blocker.h"
#include "engine/ui/button.h"
#include "lobby/settings/user_settings_model.h"
#include "managers/assetbundles/download_game_model.h"
#include "managers/input/input_interpreter.h"
#include "managers/input/input_manager.h"
#include "managers/routines/coroutine_manager.h"
#include "managers/scenes/scenes_manager.h"
#include "managers/sound/sound.h"
#include "platform/device/url_opener.h"
#include "platform/http/http_client.h"
#include "push/push_signals.h"
#include "server/session/external_urls.h"

namespace plexo::app {
namespace {

// Handles OpenMaintenanceSceneAction: it ends the download, the popups and the running services,
// blocks the UI, and only then loads the maintenance scene in the player's language.
// MaintenanceView finishes the shutdown once that scene starts.
class MaintenanceMessageBrokerController final : public Object {
public:
    void Execute() {
        _download->AbortDownload();
        _popups->Clean();
        // Before the block, because what is aborted may lift it.
        _abortServices->Fire(ServiceManagerAction::AbortAllForce);
        _blocker->DisableUi(IBlockingUiHelper::kLoaderVisible);
        _scenesManager->LoadMaintenanceScene(_settings->Language());
    }

private:
    Inject<IDownloadGameModel> _download;
    Inject<IApplicationDynamicObjectsModel> _popups;
    Inject<IBlockingUiHelper> _blocker;
    Inject<AbortAllServicesAction> _abortServices;
    Inject<IScenesManager> _scenesManager;
    Inject<lobby::IUserSettingsModel> _settings;
};

/// Acts on the first maintenance push of a run.
class MaintenanceNotificationListenerView final : public Object, public IInitializable {
    void Initialize() override {
        _maintenance->Add(this, [this] {
            // Removed before the action fires, so a further push that arrives while the scene is
            // opening does not open it again.
            _maintenance->RemoveAll(this);
            _openScene->Fire();
        });
    }

    Inject<push::MaintenanceNotification> _maintenance;
    Inject<OpenMaintenanceSceneAction> _openScene;
};

// Shows the maintenance popup and then takes down what is still running, all within Start. The
// order matters: the popup is requested while the services are up, and the bindings go last.
class MaintenanceView final : public Component {
    void Start() override {
        _openSystemPopup->Fire(
            ErrorSlotPopup(*_popUps, _popUps->popUpMaintenancePrefab,
                           GeneralNonButtonPoco{_popUps->popupManteinanceTitle, _popUps->popupManteinanceText}));
        _input->CleanEvents();
        _abortServices->Fire(ServiceManagerAction::AbortAllForce);
        _disconnectBroker->Fire();
        // The controller blocked the UI with the loader showing; here the block is set again
        // without the loader, since there is nothing more to wait for.
        _blocker->DisableUi(IBlockingUiHelper::kLoaderNotVisible);
        _touches->ClearCurrentTouchs();
        _sounds->Stop(SoundType::Master, false);
        // Stopped before the HTTP client shuts down, so that a coroutine waiting on a call, as
        // JsonFileReader::Run does, is not left to carry on with a failed one.
        _coroutines->StopAllCoroutines();
        _http->Shutdown();
        // Nothing may rely on this container's bindings afterwards, so a new shutdown step that
        // needs a service belongs above this line.
        GetContainer().UnbindAll();
    }

    Inject<PopUpConfiguration> _popUps;
    Inject<OpenSystemPopupAction> _openSystemPopup;
    Inject<InputManager> _input;
    Inject<InputInterpreter> _touches;
    Inject<AbortAllServicesAction> _abortServices;
    Inject<push::DisconnectMessageBrokerAction> _disconnectBroker;
    Inject<IBlockingUiHelper> _blocker;
    Inject<ISoundManagerForViews> _sounds;
    Inject<ICoroutineManager> _coroutines;
    Inject<IHttpClient> _http;
};
PLEXO_COMPONENT(MaintenanceView);

class MaintenancePopupSubmitController final : public Object {
public:
    // The language picks which support entry is wanted, and the external URLs model turns that
    // entry into the address to open.
    void Execute() { _opener->Open(_urls->Get(SupportUrlOf(_settings->Language()))); }

private:
    Inject<IUrlOpener> _opener;
    Inject<IExternalUrlsModel> _urls;
    Inject<lobby::IUserSettingsModel> _settings;
};

class SupportButtonMaintenanceView final : public Component {
    void Describe(Fields& fields) override { fields.Required("button", _button); }

    void Start() override {
        // The view only fires the action; choosing the address is left to the handler bound in
        // BindMaintenance.
        _button->OnClick.Add(this, [this] { _openSupport->Fire(); });
    }

    Inject<OpenSupportURLWithoutUserDataAction> _openSupport;
    Handle<Button> _button;
};
PLEXO_COMPONENT(SupportButtonMaintenanceView);

}  // namespace

// Ties the chain together: a push reaches the listener, which fires OpenMaintenanceSceneAction,
// whose controller loads the scene. The listener is bound by itself because it answers to no
// action and hooks itself up in Initialize.
void BindMaintenance(Container& container) {
    container.BindHandler<OpenMaintenanceSceneAction, MaintenanceMessageBrokerController>();
    container.BindHandler<OpenSupportURLWithoutUserDataAction, MaintenancePopupSubmitController>();
    container.Bind<MaintenanceNotificationListenerView>();
}

}  // namespace plexo::app

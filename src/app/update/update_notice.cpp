// The two ways of telling the player about a newer version: a popup that insists, and a tab in the lobby that does not.
#include "app/application_model.h"
#include "app/configuration/deployment_settings.h"
#include "app/popups/generic_popups.h"
#include "app/popups/popup_models.h"
#include "app/startup/startup_bindings.h"
#include "app/update/update_notice_configuration.h"
#include "app/update/update_signals.h"
#include "engine/animation/animator.h"
#include "engine/ui/button.h"
#include "foundation/dynamic_mono.h"
#include "foundation/view_factory.h"
#include "managers/scenes/scene_signals.h"
#include "platform/device/url_opener.h"

namespace plexo::app {
namespace {

// Opens the update popup with the texts and button that come in the signal's parameter.
class UpdateAppPopupController final : public Object {
public:
    void Execute(const GeneralOneButtonPoco& poco) {
        // On the slot's own layer: it may come while the loader and the UI blocker are up, which hide ordinary popups.
        SystemPopupCreatorData request = ErrorSlotPopup(*_popUps, _popUps->updateAppPopUp, poco);
        // The unload option comes from this popup's own configuration entry and must be in the
        // request before it is opened.
        request.options.unloadUnusedAssetsOnDestroy =
            DynamicObjectsConfiguration::kUpdateAppPopup.unloadUnusedAssetsOnDestroy;
        _systemPopups->OpenPopup(request);
    }

private:
    Inject<PopUpConfiguration> _popUps;
    Inject<ISystemPopupModel> _systemPopups;
};

class GoToAppStoreController final : public Object {
public:
    // The market scheme leads straight to the store app on an Android device. The package id
    // selects the page, so it must be the id under which the app is listed.
    void Execute() { _opener->Open("market://details?id=" + _deployment->packageId); }

private:
    Inject<IUrlOpener> _opener;
    Inject<DeploymentSettings> _deployment;
};

/// Calls one operation of the application model.
template <auto Operation>
class ApplicationModelController final : public Object {
public:
    // The operation is a member function pointer fixed at compile time. Each alias below is
    // therefore a distinct class, which the container can bind to its own action.
    void Execute() { ((*_application).*Operation)(); }

private:
    Inject<IApplicationModel> _application;
};
using CheckLatestVersionController = ApplicationModelController<&IApplicationModel::NotifyUpdateAppAvailableIfNeeded>;
using CheckUpdateAppNotificationAlreadyInstantiatedController =
    ApplicationModelController<&IApplicationModel::NotifyUpdateAppNotificationAlreadyInstantiated>;
using UpdateAppNotificationInstantiatedController =
    ApplicationModelController<&IApplicationModel::MarkUpdateAppNotificationInstantiated>;

/// Its parameter says whether it opens by itself for a moment.
class UpdateAppPopUpView final : public DynamicMono<Bool, UpdateAppNotificationConfiguration> {
    void Describe(Fields& fields) override {
        fields.Required("open", _open);
        fields.Required("close", _close);
        fields.Required("update", _update);
        fields.Required("animator", _animator);
    }

    void OnInitialize() override {
        _open->OnClick.Add(this, [this] { _animator->SetTrigger("Open"); });
        _close->OnClick.Add(this, [this] { _animator->SetTrigger("Close"); });
        _update->OnClick.Add(this, [this] { _openAppStore->Fire(); });
        // The parameter matters only here: without it the tab waits for the player to open it, and
        // the buttons work the same in both cases.
        if (Params()) StartRoutine(OpenForAMoment());
    }

    // Waits for the end of the frame before the first trigger, then leaves the tab open for the
    // configured time. With the default of 4 seconds, "Close" follows "Open" four seconds later.
    Routine OpenForAMoment() {
        co_await Wait::EndOfFrame();
        _animator->SetTrigger("Open");
        co_await Wait::RealSeconds(Configuration().secondsInitialAnimation);
        _animator->SetTrigger("Close");
    }

    Inject<OpenAppStoreAction> _openAppStore;
    Handle<Button> _open;
    Handle<Button> _close;
    Handle<Button> _update;
    Handle<Animator> _animator;
};
PLEXO_COMPONENT(UpdateAppPopUpView);

/// Sits in each world, where the notice is to appear.
class UpdateAppNotificationInstantiator final : public Component {
    // The first link of the chain. The end of a scene transition asks for the version check; an
    // available update leads to the question whether the notice was created before; the answer to
    // that creates it. Each step waits for a notification, so nothing appears if one of them does
    // not come.
    void Start() override {
        _transitionEnded->Add(this, [this] { _checkLatestVersion->Fire(); });
    }

    // Paired with OnDisable. Without the removal there, a component enabled a second time would
    // hear each notification twice and create two notices.
    void OnEnable() override {
        _updateAvailable->Add(this, [this] { _checkAlreadyInstantiated->Fire(); });
        _alreadyInstantiated->Add(this, &UpdateAppNotificationInstantiator::CreateNotice);
    }

    void OnDisable() override {
        _updateAvailable->RemoveAll(this);
        _alreadyInstantiated->RemoveAll(this);
    }

    // The notice is created whatever the answer; only its opening by itself depends on it. The
    // first time shownBefore is false, so the view gets true and opens for a moment.
    void CreateNotice(Bool shownBefore) {
        _factory.Create(!shownBefore, *_notice, GetNode());
        // Fired after the creation, so that the application model can record it and later answers
        // can differ.
        _instantiated->Fire();
    }

    Inject<CheckLatestVersionAction> _checkLatestVersion;
    Inject<CheckUpdateAppNotificationAlreadyInstantiatedAction> _checkAlreadyInstantiated;
    Inject<UpdateAppNotificationInstantiatedAction> _instantiated;
    Inject<TransitionSceneFullyUnloadedNotification> _transitionEnded;
    Inject<UpdateAppAvailableNotification> _updateAvailable;
    Inject<UpdateAppNotificationAlreadyInstantiatedNotification> _alreadyInstantiated;
    FromCommonAssetBundles<UpdateAppPopUpView> _factory;
    Inject<UpdateAppNotificationConfiguration> _notice;
};
PLEXO_COMPONENT(UpdateAppNotificationInstantiator);

}  // namespace

// Ties each action to the controller that carries it out. The notice's configuration is not bound
// here, yet the view and the instantiator need it, so the container must get it elsewhere.
void BindUpdateNotice(Container& container) {
    container.BindHandler<OpenUpdateAppPopupAction, UpdateAppPopupController>();
    container.BindHandler<GoToAppStoreAction, GoToAppStoreController>();
    // Both store actions end in the same controller, so a change there affects the popup and the
    // notice alike.
    container.BindHandler<OpenAppStoreAction, GoToAppStoreController>();
    container.BindHandler<CheckLatestVersionAction, CheckLatestVersionController>();
    container.BindHandler<CheckUpdateAppNotificationAlreadyInstantiatedAction,
                          CheckUpdateAppNotificationAlreadyInstantiatedController>();
    container.BindHandler<UpdateAppNotificationInstantiatedAction, UpdateAppNotificationInstantiatedController>();
}

}  // namespace plexo::app

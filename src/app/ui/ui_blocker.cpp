/*
 * Blocks and frees the UI along one chain. The helper runs an action as a task, the action's
 * controller sets the model, the model fires a notification for each setting, and the view shows
 * or hides its nodes in answer. The view never reads the model, so what it shows depends on
 * hearing those notifications.
 */
#include "app/ui/ui_blocker.h"

#include "engine/scene/installer.h"
#include "foundation/global_constants.h"
#include "managers/scenes/task_manager.h"

namespace plexo::app {
namespace {

class UiBlockerModel final : public Object, public IUiBlockerModel {
public:
    bool IsEnabled() const override { return _enabled; }
    // The field is set before the signal fires, so a listener that reads the model sees the new
    // state. Setting the same value again fires again.
    void SetEnabled(bool enabled) override {
        _enabled = enabled;
        enabled ? _enableBlocker->Fire() : _disableBlocker->Fire();
    }

    bool ChargingAnimationEnabled() const override { return _chargingAnimationEnabled; }
    void SetChargingAnimationEnabled(bool enabled) override {
        _chargingAnimationEnabled = enabled;
        _setChargingActive->Fire(enabled);
    }

private:
    Inject<EnableUiBlockerNotification> _enableBlocker;
    Inject<DisableUiBlockerNotification> _disableBlocker;
    Inject<SetUIChargingImageActiveNotificaction> _setChargingActive;
    bool _enabled = false;
    bool _chargingAnimationEnabled = false;
};

class ActivateUiBlockerController final : public Object {
public:
    void Execute(Bool chargingAnimation) {
        _model->SetEnabled(true);
        _model->SetChargingAnimationEnabled(chargingAnimation);
    }

private:
    Inject<IUiBlockerModel> _model;
};

class DeactivateUiBlockerController final : public Object {
public:
    void Execute() {
        // The view drops its animation by itself when the blocker goes, but the model's flag is
        // separate: without this line it would go on reporting true.
        _model->SetChargingAnimationEnabled(false);
        _model->SetEnabled(false);
    }

private:
    Inject<IUiBlockerModel> _model;
};

class BlockingUiHelper final : public Object, public IBlockingUiHelper {
public:
    void DisableUi(bool chargingAnimation) override {
        _tasks->ExecuteTaskInmediately(SignalContainer(_disableUi, chargingAnimation));
    }
    void EnableUi() override { _tasks->ExecuteTaskInmediately(SignalContainer(_enableUi)); }

private:
    Inject<ITaskManager> _tasks;
    Inject<DisableUiAction> _disableUi;
    Inject<EnableUiAction> _enableUi;
};

class UiBlockerView final : public Component {
public:
    void Describe(Fields& fields) override {
        fields.Required("blocker", _blocker);
        fields.Required("chargingAnimation", _chargingAnimation);
    }

private:
    // Not in Start: the first scene may block input before anything has started.
    void Awake() override {
        _enableBlocker->Add(this, [this] { _blocker->SetActive(true); });
        _disableBlocker->Add(this, &UiBlockerView::Hide);
        _setChargingActive->Add(this, &UiBlockerView::SetCharging);
        _chargingAtOnce->Add(this, [this] {
            _delay.Stop();
            _chargingAnimation->SetActive(true);
        });
        // Brings both nodes into the hidden state, however the scene had them, to match the
        // model's initial flags.
        Hide();
    }

    void Hide() {
        // Also stops a pending delay, which could otherwise bring up the charging animation after
        // the blocker has gone.
        SetCharging(false);
        _blocker->SetActive(false);
    }

    // Repeated requests neither restart the wait nor begin a second one: they are ignored while a
    // delay is pending or the animation is up. A request withdrawn within the delay stops the
    // routine, so a short block shows no animation.
    void SetCharging(Bool active) {
        if (!active) {
            _delay.Stop();
            _chargingAnimation->SetActive(false);
        } else if (!_delay && !_chargingAnimation->IsActiveSelf()) {
            _delay = StartRoutine(ShowChargingLater());
        }
    }

    Routine ShowChargingLater() {
        co_await Wait::RealSeconds(GlobalConstants::kUiBlockerDelay);
        _chargingAnimation->SetActive(true);
    }

    Inject<EnableUiBlockerNotification> _enableBlocker;
    Inject<DisableUiBlockerNotification> _disableBlocker;
    Inject<SetUIChargingImageActiveNotificaction> _setChargingActive;
    Inject<ShowUIChargingImageAtOnceNotification> _chargingAtOnce;
    Handle<Node> _blocker;
    Handle<Node> _chargingAnimation;
    RoutineHandle _delay;
};
PLEXO_COMPONENT(UiBlockerView);

class UiBlockerInstaller final : public Installer {
public:
    // The controllers reach the model only through its interface, so the action handlers rely on
    // the model's binding here as much as the helper's callers rely on the helper's.
    void InstallBindings(Container& container) override {
        container.Bind<UiBlockerModel, IUiBlockerModel>();
        container.Bind<BlockingUiHelper, IBlockingUiHelper>();
        container.BindHandler<DisableUiAction, ActivateUiBlockerController>();
        container.BindHandler<EnableUiAction, DeactivateUiBlockerController>();
    }
};
PLEXO_COMPONENT(UiBlockerInstaller);

}  // namespace
}  // namespace plexo::app

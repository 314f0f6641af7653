// Autoplay, the fast stop, and what else changes the way that spins are played.
#include "games/common/open_bet_controller.h"
#include "games/slots/presentation/slots_controller.h"
#include "lobby/settings/user_settings_model.h"
#include "rewards/levelup/set_level_up_data_controller.h"

namespace plexo::games::slots {
namespace {

// Touches nothing but autoplay. Setting Idle unconditionally would throw a running bonus or a
// restoration out of its mode.
void LeaveAutoPlay(ISlotsGameModeModel& mode) {
    if (mode.GameMode() == GameModes::Auto) mode.SetGameMode(GameModes::Idle);
}

// Answers the hold on the play button as well as the presses that end autoplay.
class SlotsAutoSpinController final : public SlotsController {
public:
    // During a spin only the mode changes: the spin's end starts the next.
    void Execute(Bool enabled) {
        // Free games keep their mode whatever is asked, so a request made during them is dropped
        // and not remembered.
        if (_mode->GameMode() == GameModes::Bonus) return;
        _mode->SetGameMode(enabled ? GameModes::Auto : GameModes::Idle);
        // The mode is set before the spin is fired, so that the first spin already runs as
        // autoplay.
        if (enabled && _state->State() == GameStates::Idle) _spin->Fire();
    }

private:
    Inject<SlotsSpinAction> _spin;
};

// The state changes before the reels are hurried. From then on the HUD has no action for a press,
// which keeps a second one from asking for the same stop again.
class SlotsFastSpinController final : public SlotsController {
public:
    void Execute() {
        _state->SetState(GameStates::Fastplay);
        _reels->DoFastSpin();
    }
};

// Locks the play buttons and the button that opens the settings together, so one call must also
// release both.
class SlotsSetInteractablePlayButtonController final : public Object {
public:
    void Execute(Bool interactable) {
        _mode->SetInteractablePlayButtons(interactable);
        _settings->SetOpenButtonInteractable(interactable);
    }

private:
    Inject<ISlotsGameModeModel> _mode;
    Inject<lobby::IUserSettingsModel> _settings;
};

// Adds the slots' own step to the shared handling of the bet: autoplay ends.
class SlotsOpenBetController final : public OpenBetController {
    void DoSpecific() override { LeaveAutoPlay(*_mode); }

    Inject<ISlotsGameModeModel> _mode;
};

// Fills the shared level-up handler's hook with the same rule as opening the bet, leaving modes
// other than autoplay alone.
class SlotsSetLevelUpDataController final : public rewards::SetLevelUpDataController {
    void StopAutoPlay() override { LeaveAutoPlay(*_mode); }

    Inject<ISlotsGameModeModel> _mode;
};

class TogglePrizeForcerController final : public Object {
public:
    void Execute() {
        _isActive = !_isActive;
        _toggled->Fire(_isActive);
    }

private:
    Inject<ToggleForcePrizesCanvasNotification> _toggled;
    // The handler itself remembers the state. It starts off, so the first call sends true and the
    // second false.
    bool _isActive = false;
};

}  // namespace

void BindPlayButtonControllers(Container& container) {
    container.BindHandler<UpdateAutoPlayButtonStateAction, SlotsAutoSpinController>();
    container.BindHandler<SlotsFastSpinAction, SlotsFastSpinController>();
    container.BindHandler<SetInteractablePlayButtonAction, SlotsSetInteractablePlayButtonController>();
    container.BindHandler<OpenBetAction, SlotsOpenBetController>();
    container.BindHandler<rewards::SetLevelUpDataAction, SlotsSetLevelUpDataController>();
    container.BindHandler<TogglePrizeForcerAction, TogglePrizeForcerController>();
}

}  // namespace plexo::games::slots

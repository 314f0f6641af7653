/*
 * Answers a win of free plays with a queued popup, and the closing of that popup with a spin. The
 * enqueuing controller takes its data at once, hands the insertion to the package wait and then
 * resets the machine's state without waiting for the package. The popup is therefore queued either
 * inside that call or later, when the download ends. The closing controller just passes the
 * player's answer on as the slots' spin action.
 */
#include "app/popups/popup_signals.h"
#include "games/common/room_signals.h"
#include "games/slots/presentation/slots_models.h"
#include "games/slots/presentation/slots_signals.h"
#include "rewards/powerups/domain/power_ups_model.h"
#include "rewards/powerups/free_play.h"
#include "rewards/powerups/presentation/package_wait.h"
#include "rewards/powerups/presentation/power_up_flows.h"

namespace plexo::rewards {
namespace {

class EnqueueFreePlayPopupController final : public Object {
public:
    void Execute(Int freeGames) {
        const auto& active = _powerUps->ActivePowerUp();
        // Taken before the wait, because the active power-up may have changed by the time the
        // package arrives. Without an active power-up the popup shows rarity 1.
        const FreePlayPopUpPoco poco{active ? active->rarity : 1, freeGames};
        // Without the popup the plays are still the player's: the server does not charge the next spins.
        _isEnqueuing = true;
        // With the package already there this runs inside Then, while the flag is still true, so
        // nothing is dequeued from here. After a download the flag is false and the state of the
        // machine decides.
        _package.Then([this, poco] {
            const PopupConfiguration* const popup =
                PopupOrLog(*_configuration, PopupNames::FreePlay, "free plays' popup");
            if (!popup) return;
            _insertPopup->Fire({.prefabUrl = popup->prefabName,
                                .moduleType = ModuleType::PowerUps,
                                .dynamicType = DynamicObjectType::Dispatchable,
                                .options = DynamicObjectsConfiguration::kSlotsFreePlayPowerup,
                                .poco = poco,
                                .sortingLayer = _configuration->sortingLayer});
            // A popup queued after its spin has ended has missed the queue's turn: an idle machine takes it now, a
            // spinning one when it stops.
            if (!_isEnqueuing && _state->State() == games::slots::GameStates::Idle) _dequeuePopup->Fire();
        });
        _isEnqueuing = false;
        // Runs even when the popup is still waiting for its package or has no configuration.
        _freeSpins->freePowerupSpins = 0;
        if (_mode->GameMode() != games::slots::GameModes::Restoration) _setAutoPlay->Fire(false);
    }

private:
    Inject<PowerUpFreePlayPopUpConfiguration> _configuration;
    Inject<IPowerUpsModel> _powerUps;
    Inject<games::slots::SlotsFreeSpinsModel> _freeSpins;
    Inject<games::slots::ISlotsGameModeModel> _mode;
    Inject<games::slots::ISlotsGameStateModel> _state;
    Inject<InsertPopupAction> _insertPopup;
    Inject<DequeueApplicationPopupAction> _dequeuePopup;
    Inject<games::UpdateAutoPlayButtonStateAction> _setAutoPlay;
    PowerUpsPackageWait _package;
    bool _isEnqueuing = false;
};

class CloseFreePlayPopupController final : public Object {
public:
    void Execute() { _spin->Fire(); }

private:
    Inject<games::slots::SlotsSpinAction> _spin;
};

}  // namespace

void BindFreePlayPopup(Container& room) {
    room.BindHandler<EnqueueFreePlayPopupAction, EnqueueFreePlayPopupController>();
    room.BindHandler<CloseFreePlayPopupAction, CloseFreePlayPopupController>();
}

}  // namespace plexo::rewards

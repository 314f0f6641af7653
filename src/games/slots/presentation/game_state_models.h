/*
 * Holds what the room is doing and how it is being played, and announces both through signals.
 * Setters store the value and fire the notifications that follow from it. They neither check
 * whether a change is allowed nor whether the value is new, so setting the same one again fires
 * again.
 */
#pragma once

#include "games/common/bets_model.h"
#include "games/slots/presentation/slots_models.h"
#include "games/slots/presentation/slots_signals.h"

namespace plexo::games::slots {

class SlotsGameStateModel final : public Object, public ISlotsGameStateModel {
public:
    GameStates State() const override { return _state; }
    void SetState(GameStates state) override;

private:
    Inject<IBetsModel> _bets;
    Inject<SlotsChangeButtonStateNotification> _stateChanged;
    Inject<SlotsChangeSpinButtonEnabledStateNotification> _spinEnabled;
    Inject<SlotsChangeBonusFreeGamesButtonEnabledStateNotification> _freeGamesEnabled;
    GameStates _state = GameStates::Idle;
};

class SlotsGameModeModel : public Object, public ISlotsGameModeModel {
public:
    GameModes GameMode() const override { return _mode; }
    void SetGameMode(GameModes mode) override;
    void SetInteractableButtonState(bool interactable) override;
    void SetInteractablePlayButtons(bool interactable) override { _playButtonsInteractable->Fire(interactable); }

protected:
    // Runs after the new mode has been stored and announced. An override replaces all the
    // visibility signals of the base class, so it must call this one to keep them.
    virtual void TriggerPlayButtonNotifications(GameModes mode);

private:
    Inject<SlotsChangeGameModeNotification> _modeChanged;
    Inject<UpdatedSlotsFreeGamesPlayButtonVisibilityNotification> _freeGamesVisible;
    Inject<UpdatedSlotsPlayButtonVisibilityNotification> _playVisible;
    Inject<UpdatedSlotsAutoButtonVisibilityNotification> _autoVisible;
    Inject<SlotsFrameSpinButtonEnabledStateNotification> _frameEnabled;
    Inject<SlotsSpinButtonInteractableStateNotification> _spinInteractable;
    Inject<AreSlotsPlayButtonsInteractableNotification> _playButtonsInteractable;
    GameModes _mode = GameModes::Idle;
};

}  // namespace plexo::games::slots

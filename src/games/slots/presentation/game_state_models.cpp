/*
 * Stores the room's state and mode and turns each change into signals that lock, unlock, show or
 * hide the buttons.
 */
#include "games/slots/presentation/game_state_models.h"

namespace plexo::games::slots {

void SlotsGameStateModel::SetState(GameStates state) {
    using enum GameStates;
    // BonusLastRecount is left out, so the whole win of a bonus unlocks the free games button but
    // not the play button.
    const bool isCounting = state == Recount || state == FullScreenAnimation;

    // The play button stays locked under an open bet selector.
    if (state == Idle && !_bets->IsOpened()) _spinEnabled->Fire(true);
    _state = state;
    _stateChanged->Fire(state);
    if (state != Idle) _spinEnabled->Fire(isCounting || state == Spinning);
    _freeGamesEnabled->Fire(isCounting || state == BonusLastRecount);
}

void SlotsGameModeModel::SetGameMode(GameModes mode) {
    _mode = mode;
    _modeChanged->Fire(mode);
    TriggerPlayButtonNotifications(mode);
}

void SlotsGameModeModel::SetInteractableButtonState(bool interactable) {
    _spinInteractable->Fire(interactable);
    _frameEnabled->Fire({interactable, _mode});
}

void SlotsGameModeModel::TriggerPlayButtonNotifications(GameModes mode) {
    // The buttons keep the look of the mode before, which is why callers set that mode first.
    if (mode == GameModes::Restoration) return;
    _freeGamesVisible->Fire(mode == GameModes::Bonus);
    _playVisible->Fire(mode == GameModes::Idle);
    _frameEnabled->Fire({mode == GameModes::Idle, _mode});
    _autoVisible->Fire(mode == GameModes::Auto);
}

}  // namespace plexo::games::slots

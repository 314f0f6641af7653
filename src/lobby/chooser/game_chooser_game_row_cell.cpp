/*
 * Draws a game's tile from its payload, choosing badges, padlock and whether it can be pressed by
 * the game's state. Cells are set again with other games, so each part is switched on or off every
 * time. Unlocking plays an animation and a sound on the padlock, without touching the payload.
 */
#include "lobby/chooser/game_chooser_game_row_cell.h"

#include "engine/ui/button.h"

namespace plexo::lobby {

PLEXO_COMPONENT(LockedGameButtonView);
PLEXO_COMPONENT(GameChooserGameRowCell);

void LockedGameButtonView::Describe(Fields& fields) {
    fields.Required("price", _price);
    fields.Required("animator", _unlockAnimator);
    fields.Required("unlockSound", _unlockSound);
}

void LockedGameButtonView::SetLocked(bool isLocked, Long price) {
    GetNode().SetActive(isLocked);
    if (!isLocked) return;
    _zur->SetFormattedText(*_price, price, _zur->Types().common.unlockGameTickets);
    // Needed on a reused tile, where an earlier unlock has left this false.
    _unlockAnimator->SetBool("Locked", true);
}

void LockedGameButtonView::PlayUnlockAnimation() {
    _unlockAnimator->SetBool("Locked", false);
    _sounds->PlayOnce(_unlockSound);
}

void GameChooserGameRowCell::Describe(Fields& fields) {
    DynamicScrollRowCell::Describe(fields);
    fields.Required("pressAnimator", _pressAnimator);
    fields.Required("lock", _lock);
    fields.Required("new", _newBadge);
    fields.Required("comingSoon", _comingSoon);
    fields.Required("needsUpdate", _needsUpdate);
    fields.Required("events", _eventsBadge);
}

void GameChooserGameRowCell::OnDataSetted() {
    const GameChooserItemPoco& item = Item();
    const bool isShown = item.gameState != GameState::DUMMY;
    const bool isPlayable = item.gameState == GameState::ACTIVE || item.gameState == GameState::NEW;

    GetNode().SetName(isShown ? EnumName(item.gameScene) : "Filler");
    // This node holds all that is seen, so a filler keeps its place in the list but shows nothing.
    _pressAnimator->GetNode().SetActive(isShown);
    _button->SetInteractable(isPlayable);
    // A locked game that cannot be played yet shows no padlock, just the badge of its state.
    _lock->SetLocked(isPlayable && item.isLocked, item.price);
    _newBadge->SetActive(item.gameState == GameState::NEW);
    _comingSoon->SetActive(item.gameState == GameState::BETA);
    _needsUpdate->SetActive(item.gameState == GameState::NEED_UPDATE);
    _eventsBadge->SetActive(item.hasEvent);
}

void GameChooserGameRowCell::ButtonWasClicked() {
    _pressSound.Play();
    // A locked game gives the press sound alone.
    if (!Item().isLocked) _pressAnimator->SetTrigger("Play");
}

}  // namespace plexo::lobby

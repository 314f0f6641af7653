/*
 * Turns pointer events into press, hold and release events by means of two flags, one for a press
 * in progress and one for the pointer being on the node. Update repeats the hold while both are
 * set, and the pointer going up ends the press and picks the event.
 */
#include "managers/input/ui_receiver.h"

#include "engine/graphics/graphic.h"
#include "engine/ui/button.h"

namespace plexo::managers {

PLEXO_COMPONENT(UiReceiver);

void UiReceiver::SetClickable(bool state) {
    _clickable = state;
    // Cleared for either state, so even SetClickable(true) drops a press, and the pointer going up
    // then fires nothing.
    _hasBeenClicked = false;
    for (const Handle<Graphic>& graphic : GetNode().GetComponents<Graphic>()) graphic->SetRaycastTarget(state);
    if (const Handle<Button> button = GetNode().GetComponent<Button>()) button->SetInteractable(state);
}

void UiReceiver::Update() {
    if (_hasBeenClicked && _isPointerOver) OnTouching.Fire({std::nullopt, this});
}

void UiReceiver::OnPointerDown(const PointerEvent& event) {
    // A picture below the node may still have taken the press.
    if (!_clickable) return;
    _hasBeenClicked = _isPointerOver = true;
    OnTouch.Fire({event, this});
}

void UiReceiver::OnPointerUp(const PointerEvent& event) {
    if (!std::exchange(_hasBeenClicked, false)) return;
    (_isPointerOver && !event.canceled ? OnRelease : OnReleaseAnywhere).Fire({event, this});
}

}  // namespace plexo::managers

/*
 * Turns pointer events into flags, and flags into a look that eases in and out. _sunk and _raised
 * run from 0 to 1; LateUpdate moves them and ShowLook mixes them into a scale and a tint. A click
 * has to come as down, up, click, since each handler hands its state on to the next.
 */
#include "engine/ui/control.h"

#include "engine/ui/button.h"
#include "engine/ui/hit_area.h"

namespace plexo::engine {
namespace {

constexpr float kSinkSeconds = 0.05f;
constexpr float kRiseSeconds = 0.12f;
constexpr float kHoverShare = 0.45f;
constexpr Color kGreyTint{0.78f, 0.78f, 0.78f};
/// A control longer than this moves its edges no farther than one of this length does.
constexpr float kLongestScaledFully = 360;

float Approach(float value, bool up, float step) {
    return Clamp01(up ? value + step : value - step);
}

}  // namespace

PLEXO_COMPONENT(Button);

void Control::Describe(Fields& fields) {
    fields.Optional("interactable", _interactable);
    fields.Optional("pressedScale", _pressedScale);
    fields.Optional("tints", _tints);
    fields.Optional("greys", _greys);
}

void Control::SetInteractable(bool interactable) {
    _interactable = interactable;
    // A press under way is dropped for good, so making the control interactable again before the
    // release yields no click.
    _pressed = _pressed && interactable;
    ShowLook();
}

void Control::SetPressedTint(Color tint) {
    _pressedTint = tint;
    ShowLook();
}

bool Control::CanReact() const {
    if (!_interactable || !IsActiveAndEnabled()) return false;
    for (const Node* node = &GetNode(); node; node = node->Parent()) {
        const Handle<CanvasGroup> group = node->GetComponent<CanvasGroup>();
        if (group && group->IsEnabled() && !group->IsInteractable()) return false;
    }
    return true;
}

void Control::OnEnable() {
    if (!HasStarted()) HitArea::Ensure(GetNode());
    ShowLook();
}

void Control::OnDisable() {
    _pressed = _released = _hovered = false;
    _sunk = _raised = 0;
}

void Control::LateUpdate() {
    // At rest there is nothing to ease. The frame that brings both values to 0 still reaches
    // ShowLook.
    if (!_hovered && _sunk == 0 && _raised == 0) return;
    const float seconds = _clock->UnscaledDeltaTime();
    // Sliding off a pressed control lets it rise while the press goes on, and sliding back sinks
    // it again.
    const bool down = _pressed && _hovered;
    _sunk = Approach(_sunk, down, seconds / (down ? kSinkSeconds : kRiseSeconds));
    _raised = Approach(_raised, _hovered && CanReact(), seconds / kRiseSeconds);
    ShowLook();
}

void Control::OnPointerDown(const PointerEvent&) {
    _pressed = CanReact();
    _hovered = true;
    // The shortest tap still has to be seen.
    if (_pressed) _sunk = std::max(_sunk, 0.5f);
}

void Control::OnPointerUp(const PointerEvent&) {
    // The click handler takes this flag and clears it, so one press gives at most one click.
    _released = std::exchange(_pressed, false);
}

void Control::OnPointerClick(const PointerEvent& event) {
    if (std::exchange(_released, false) && CanReact()) OnClicked(event);
}

void Control::ShowLook() {
    const Vec2 size = GetNode().Size();
    // At a pressed scale of 0.94, a control up to 360 long has a depth of 0.06: it shrinks to 0.94
    // and swells to 1.027. One 720 long has 0.03, so its edges move just as far.
    const float depth = (1 - _pressedScale) * kLongestScaledFully / std::max({size.x, size.y, kLongestScaledFully});
    const bool grey = _greys && !_interactable;
    const Color tint = grey ? kGreyTint : Lerp(Color(), _pressedTint, _tints ? _sunk : 0);
    SetLook({.scale = Lerp(1 + depth * kHoverShare * _raised, 1 - depth, _sunk), .tint = tint, .grey = grey});
}

}  // namespace plexo::engine

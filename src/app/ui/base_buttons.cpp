/*
 * Gives sprite and UI buttons their reaction to the pointer. A sprite button swaps its picture,
 * takes on a held look and fires its pressed and released events, unless other UI covers it. It
 * depends on an Image and a BoxCollider on its own node, both of which are required at load.
 */
#include "app/ui/base_buttons.h"

#include "engine/input/box_collider.h"
#include "foundation/exceptions.h"

namespace plexo::app {
namespace {

// Held, it sinks and darkens as far as the kit's buttons do, so that the two kinds feel alike under the finger.
constexpr float kHeldScale = 0.94f;
constexpr Color kHeldTint{0.82f, 0.82f, 0.82f};
constexpr float kLongestScaledFully = 360;

Look HeldLook(Vec2 size) {
    // The relative depth shrinks for long buttons, so the longest side never loses more than 21.6
    // units. A side of 200 counts as 360 and gives a scale of 0.94, while one of 720 gives 0.97.
    // The constant in the max also keeps the divisor above zero for an empty size.
    const float depth = (1 - kHeldScale) * kLongestScaledFully / std::max({size.x, size.y, kLongestScaledFully});
    return {.scale = 1 - depth, .tint = kHeldTint};
}

}  // namespace

PLEXO_COMPONENT(BaseButtonMonobehaviour);
PLEXO_COMPONENT(BaseButton);
PLEXO_COMPONENT(BaseToggleMonobehaviour);
PLEXO_COMPONENT(BaseUIButtonMonobehaviour);

void BaseButtonMonobehaviour::Describe(Fields& fields) {
    fields.Optional("onPressSprite", _onPressSprite);
    fields.Optional("defaultSprite", _defaultSprite);
    fields.Optional("stopRaycastOnCanvas", _stopRaycastOnCanvas);
}

void BaseButtonMonobehaviour::OnLoaded() {
    // Without a configured default, the picture already on the Image becomes the one to return to
    // after a press.
    if (!_defaultSprite) _defaultSprite = Renderer().GetSprite();
    Renderer().SetSprite(_defaultSprite);
    if (!GetNode().GetComponent<BoxCollider>()) throw ContentError("a sprite button needs a BoxCollider");
}

void BaseButtonMonobehaviour::SetColliderActive(bool isEnabled) {
    // Relies on OnLoaded having refused a node without a collider.
    GetNode().GetComponent<BoxCollider>()->SetEnabled(isEnabled);
}

void BaseButtonMonobehaviour::OnColliderDown(const PointerEvent& event) {
    try {
        const bool reacts = CanReact(event.over);
        // The pressed picture appears even when UI covers the button; only the held look and the
        // event depend on CanReact.
        Show(_onPressSprite ? _onPressSprite : _defaultSprite, reacts ? HeldLook(GetNode().Size()) : Look());
        if (reacts) OnButtonPressed.Fire();
    } catch (const std::exception&) {
        // An exception from a listener also ends up here, and travels on inside the new one.
        throw PresentationLayerException("Error on execute the button pressed callback", std::current_exception());
    }
}

void BaseButtonMonobehaviour::OnColliderUp(const PointerEvent& event) {
    try {
        // Restored before the check, so a button released under covering UI doesn't stay in its
        // held look.
        Show(_defaultSprite, {});
        if (CanReact(event.over)) OnButtonReleased.Fire();
    } catch (const std::exception&) {
        throw PresentationLayerException("Error on execute the button release callback", std::current_exception());
    }
}

// On a canvas, its own pictures are UI too, but do not cover it.
bool BaseButtonMonobehaviour::CanReact(const Handle<Node>& ui) const {
    // The empty handle has to be ruled out before IsInside is called through it.
    return _stopRaycastOnCanvas || !ui.Peek() || ui->IsInside(GetNode());
}

void BaseButtonMonobehaviour::Show(const Asset<Sprite>& sprite, const Look& look) {
    Renderer().SetSprite(sprite);
    SetLook(look);
}

Image& BaseButtonMonobehaviour::Renderer() const {
    const Handle<Image> image = GetNode().GetComponent<Image>();
    if (!image) throw NullFieldException(std::string("Button spriteRenderer ") + NullFieldException::kNullFieldMessage);
    return *image;
}

void BaseToggleMonobehaviour::Describe(Fields& fields) {
    fields.Required("checkMark", _checkMark);
    fields.Required("button", _button);
}

void BaseUIButtonMonobehaviour::OnPointerDown(const PointerEvent&) {
    // A button that nobody listens to is treated as an error, noticed at the first press rather
    // than at load.
    if (!ButtonPressed.HasListeners()) throw NullFieldException("Button pressed event is null");
    ButtonPressed.Fire();
}

}  // namespace plexo::app

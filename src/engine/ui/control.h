#pragma once

#include "engine/core/clock.h"
#include "engine/core/event.h"
#include "engine/graphics/groups.h"
#include "engine/input/pointer_handlers.h"

namespace plexo::engine {

/// The base of what the player operates. It swells under the mouse, sinks when pressed and turns grey while it is
/// not interactable, together with everything drawn below its node.
///
/// Not interactable, it still swallows presses. Disabled, it looks normal and leaves them to the nodes above it.
class Control : public Accent, public IPressHandler, public IHoverHandler {
public:
    void Describe(Fields& fields) override;

    bool IsInteractable() const { return _interactable; }
    void SetInteractable(bool interactable);
    /// Enabled and interactable, and in no CanvasGroup that is not.
    bool CanReact() const override;
    bool IsPressed() const { return _pressed; }
    /// What a press darkens it towards; a light grey unless told otherwise.
    Color PressedTint() const { return _pressedTint; }
    void SetPressedTint(Color tint);

protected:
    explicit Control(float pressedScale) : _pressedScale(pressedScale) {}

    void OnEnable() override;
    void OnDisable() override;
    void LateUpdate() override;
    void OnPointerDown(const PointerEvent& event) override;
    void OnPointerUp(const PointerEvent& event) override;
    /// A press began and ended on it, and it could react at both moments.
    virtual void OnClicked(const PointerEvent&) {}
    /// For a kind of control that looks right as it is while it is not interactable.
    void KeepColours() { _greys = false; }

    Inject<Clock> _clock;

private:
    void OnPointerClick(const PointerEvent& event) final;
    void OnPointerEnter(const PointerEvent&) override { _hovered = true; }
    void OnPointerExit(const PointerEvent&) override { _hovered = false; }
    void ShowLook();

    bool _interactable = true;
    float _pressedScale;
    Color _pressedTint{0.82f, 0.82f, 0.82f};
    bool _tints = true;
    bool _greys = true;

    bool _pressed = false;
    bool _released = false;
    bool _hovered = false;
    float _sunk = 0;
    float _raised = 0;
};

}  // namespace plexo::engine

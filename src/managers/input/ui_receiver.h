#pragma once

#include "engine/input/pointer_handlers.h"
#include "plexo.h"

namespace plexo::managers {

class UiReceiver;

struct UiTouchInfo {
    /// Nothing for OnTouching.
    std::optional<PointerEvent> eventData;
    Handle<UiReceiver> uiReceiver;
};

/// Press, hold and release for the Button on its node, as the play buttons need them.
class UiReceiver final : public Component, public IPressHandler, public IHoverHandler {
public:
    Event<UiTouchInfo> OnTouch;
    /// Each frame that it is held with the pointer on it.
    Event<UiTouchInfo> OnTouching;
    Event<UiTouchInfo> OnRelease;
    /// The press ended off the button, or was taken away.
    Event<UiTouchInfo> OnReleaseAnywhere;

    /// A press in progress ends without a release.
    void SetClickable(bool state);
    bool IsClickable() const { return _clickable; }

private:
    void OnDisable() override { _hasBeenClicked = false; }
    void Update() override;
    void OnPointerDown(const PointerEvent& event) override;
    void OnPointerUp(const PointerEvent& event) override;
    void OnPointerEnter(const PointerEvent&) override { _isPointerOver = true; }
    void OnPointerExit(const PointerEvent&) override { _isPointerOver = false; }
    bool CanReact() const override { return _clickable; }

    bool _clickable = true;
    bool _hasBeenClicked = false;
    bool _isPointerOver = false;
};

}  // namespace plexo::managers

#pragma once

#include "engine/core/event.h"
#include "engine/input/pointer_handlers.h"
#include "engine/scene/component.h"

namespace plexo::engine {

/// The pointer's doings on a UI node as events, for a view that listens from elsewhere.
class PointerEvents final : public Component, public IPressHandler, public IHoverHandler, public IDragHandler {
public:
    Event<PointerEvent> OnDown;
    Event<PointerEvent> OnUp;
    Event<PointerEvent> OnClick;
    Event<PointerEvent> OnEnter;
    Event<PointerEvent> OnExit;
    /// While nobody listens to these, drags go to the scroll view around the node.
    Event<PointerEvent> OnDragBegan;
    Event<PointerEvent> OnDragged;
    Event<PointerEvent> OnDragEnded;

private:
    void OnPointerDown(const PointerEvent& event) override { OnDown.Fire(event); }
    void OnPointerUp(const PointerEvent& event) override { OnUp.Fire(event); }
    void OnPointerClick(const PointerEvent& event) override { OnClick.Fire(event); }
    void OnPointerEnter(const PointerEvent& event) override { OnEnter.Fire(event); }
    void OnPointerExit(const PointerEvent& event) override { OnExit.Fire(event); }
    void OnBeginDrag(const PointerEvent& event) override { OnDragBegan.Fire(event); }
    void OnDrag(const PointerEvent& event) override { OnDragged.Fire(event); }
    void OnEndDrag(const PointerEvent& event) override { OnDragEnded.Fire(event); }
    bool CanReact() const override;
    bool WantsDrag(Vec2 direction) const override;
};

}  // namespace plexo::engine

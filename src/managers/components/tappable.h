#pragma once

#include "engine/input/pointer_handlers.h"
#include "plexo.h"

namespace plexo::managers {

/// Reacts to a press that begins and ends on the BoxCollider of its node, with no UI in the way.
class Tappable : public Component, public IColliderHandler {
protected:
    virtual void OnTap() = 0;

    void OnLoaded() override;

private:
    void OnColliderDown(const PointerEvent& event) override { _pressed = !event.over; }
    void OnColliderUp(const PointerEvent& event) override;
    bool CanReact(const Handle<Node>& ui) const override { return !ui; }

    bool _pressed = false;
};

}  // namespace plexo::managers

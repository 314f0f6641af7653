#pragma once

#include <map>

#include "engine/input/input.h"
#include "engine/input/pointer_handlers.h"

namespace plexo::engine {

/// What a press at some point of the screen would reach.
struct PressTarget {
    /// The front graphic or collider there; empty over nothing.
    Handle<Node> hit;
    /// The node that would be told: `hit` or one above it. Empty when the press would only be swallowed.
    Handle<Node> receiver;
    bool canReact = false;
};

/// Turns each frame's input into calls of the pointer handlers. An exception in one is reported and goes no further.
class PointerSystem final : public Object {
public:
    /// The front node with a graphic that takes presses there; empty when there is none.
    Handle<Node> HitUi(Vec2 screenPoint) const;
    bool IsOverUi(Vec2 screenPoint) const { return static_cast<bool>(HitUi(screenPoint)); }
    /// UI first, then colliders.
    PressTarget Probe(Vec2 screenPoint) const;

    /// Any press, before its handlers are told.
    Event<PointerEvent> OnPress;
};

}  // namespace plexo::engine

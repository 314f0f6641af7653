#pragma once

#include <map>
#include <set>

#include "engine/core/loop.h"
#include "engine/input/box_collider.h"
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
    /// Whether one of this frame's touches lay on UI before any handler ran, and so perhaps closed that UI.
    bool WasOverUi(int pointer) const { return _overUi.contains(pointer); }
    /// UI first, then colliders.
    PressTarget Probe(Vec2 screenPoint) const;

    /// Any press, before its handlers are told.
    Event<PointerEvent> OnPress;
    /// Each frame in which a pointer is down or has just been lifted, before any handler is told of it.
    Event<> OnTouches;

private:
    struct UiHit {
        Handle<Node> node;
        Handle<Camera> camera;
    };
    struct Press {
        Vec2 position;
        UiHit hit;
        Handle<Node> pressed;
        Handle<Node> dragged;
        Handle<Node> collider;
    };

    void OnInjected() override;
    void Dispatch();
    void Follow(const Touch& touch);
    void FollowMouse();
    void Begin(Press& press, const PointerEvent& event);
    void Move(Press& press, const PointerEvent& event);
    void End(const Press& press, const PointerEvent& event);
    void Hover(const PointerEvent& event);

    UiHit FindUi(Vec2 screenPoint) const;
    Handle<Node> FindCollider(Vec2 screenPoint) const;
    template <class Handler>
    void Tell(const Handle<Node>& node, void (Handler::*hook)(const PointerEvent&), const PointerEvent& event);

    Inject<Loop> _loop;
    Inject<Input> _input;
    Inject<Screen> _screen;
    Inject<Stage> _stage;
    Inject<Colliders> _colliders;
    std::map<int, Press> _presses;
    /// For each pointer, the node under it and all above that.
    std::map<int, std::vector<Handle<Node>>> _hovered;
    std::set<int> _overUi;
    Vec2 _mousePosition;
    int _framesAtRest = 0;
};

}  // namespace plexo::engine

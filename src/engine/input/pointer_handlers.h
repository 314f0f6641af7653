// What a component implements to hear the pointer. Only active, enabled components are told.
#pragma once

#include "engine/scene/node.h"

namespace plexo::engine {

class Camera;

struct PointerEvent {
    int pointer = 0;
    /// In screen pixels.
    Vec2 position;
    Vec2 pressPosition;
    /// The node under the pointer; empty over nothing.
    Handle<Node> over;
    /// The same two points in the world, as seen by the camera of what was pressed.
    Vec2 worldPosition;
    Vec2 worldPressPosition;
    /// The press was taken away, by a drag or by the system, and no click follows.
    bool canceled = false;

    /// The pointer in a node's own space.
    Vec2 PositionIn(const Node& node) const;
};

/// A press goes to the nearest node that has one of these, from the graphic that was hit upwards.
class IPressHandler {
public:
    virtual void OnPointerDown(const PointerEvent&) {}
    /// Wherever the press ends.
    virtual void OnPointerUp(const PointerEvent&) {}
    /// After OnPointerUp, when the press ended over the node it began on.
    virtual void OnPointerClick(const PointerEvent&) {}
    /// Whether a press would do anything now.
    virtual bool CanReact() const { return true; }

protected:
    ~IPressHandler() = default;
};

/// Told when the pointer comes onto, or leaves, the node with all that is below it.
class IHoverHandler {
public:
    virtual void OnPointerEnter(const PointerEvent&) {}
    virtual void OnPointerExit(const PointerEvent&) {}

protected:
    ~IHoverHandler() = default;
};

/// A press that moves far enough becomes a drag of the nearest node that wants it. That cancels the press, unless it
/// is the same node's.
class IDragHandler {
public:
    /// `direction` is the way the pointer has gone on the screen. Refusing lets a node further up have the drag.
    virtual bool WantsDrag(Vec2 /*direction*/) const { return true; }
    /// The pointer went down here, and may or may not move.
    virtual void OnMayDrag(const PointerEvent&) {}
    virtual void OnBeginDrag(const PointerEvent&) {}
    virtual void OnDrag(const PointerEvent&) {}
    virtual void OnEndDrag(const PointerEvent&) {}

protected:
    ~IDragHandler() = default;
};

class IWheelHandler {
public:
    virtual void OnWheel(float notches) = 0;

protected:
    ~IWheelHandler() = default;
};

/// For a component beside a BoxCollider. The front collider is told of a press whether or not UI covers it.
class IColliderHandler {
public:
    virtual void OnColliderDown(const PointerEvent&) {}
    /// Wherever the press ends.
    virtual void OnColliderUp(const PointerEvent&) {}
    /// Whether a press would do anything now. `ui` is the UI node at that point, if there is one.
    virtual bool CanReact(const Handle<Node>& ui) const = 0;

protected:
    ~IColliderHandler() = default;
};

}  // namespace plexo::engine

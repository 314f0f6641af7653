#pragma once

#include "engine/ui/axis.h"
#include "engine/ui/control.h"

namespace plexo::engine {

/// A handle on a track that shows, and moves, the visible part of a scroll view.
class Scrollbar final : public Control, public IDragHandler {
public:
    Scrollbar() : Control(1) {}
    void Describe(Fields& fields) override { fields.Required("handle", _handle); }

    /// Both are fractions: the handle's place from the left or the bottom, and its length.
    void Show(Axis axis, float value, float size);
    /// The player moved the handle.
    Event<float> OnMoved;

private:
    void OnPointerDown(const PointerEvent& event) override;
    void OnDrag(const PointerEvent& event) override;
    float FractionAt(const PointerEvent& event) const;

    Handle<Node> _handle;
    Axis _axis = Axis::Vertical;
    float _start = 0;
    float _size = 1;
    float _grip = 0;
};

/// Moves its content behind a viewport, by dragging, flinging and the wheel. It runs on unscaled time.
class ScrollView : public Component, public IDragHandler, public IWheelHandler {
public:
    void Describe(Fields& fields) override;

    Handle<Node> Content() const { return _content; }
    void SetContent(Node& content) { _content = content; }
    /// The content's parent.
    Node& Viewport() const { return _content ? *_content->Parent() : GetNode(); }
    Axis Direction() const { return _axis; }
    void SetDirection(Axis axis) { _axis = axis; }
    Handle<Scrollbar> GetScrollbar() const { return _scrollbar; }
    /// Hides the scrollbar while all the content is in view.
    void SetAutoHideScrollbar(bool hide) { _autoHideScrollbar = hide; }

    float ViewportLength() const { return Along(_axis, Viewport().Size()); }
    /// How much longer the content is than the viewport; never below 0.
    float ScrollLength() const;
    /// How far the content has moved from its start, the top or the left. Out of range while it is pulled past an end.
    float Offset() const;
    /// A drag or fling in progress goes on from the new place.
    void SetOffset(float offset);
    /// 0 at the left or the bottom, 1 at the right or the top.
    float NormalizedPosition() const;
    void SetNormalizedPosition(float position);

    /// Of the content along the axis, in its parent's units a second: positive is up or to the right.
    float Velocity() const { return _velocity; }
    void SetVelocity(float velocity) { _velocity = velocity; }
    bool HasInertia() const { return _inertia; }
    void SetInertia(bool inertia) { _inertia = inertia; }
    void StopMovement();
    bool IsMoving() const { return _velocity != 0 || _wheelTravel != 0; }
    bool IsDragging() const { return _dragging; }

    /// Once a frame, with the normalised position, when the content has moved or either length has changed.
    Event<float> OnValueChanged;

protected:
    void Awake() override;
    void OnDisable() override;
    void LateUpdate() override;
    bool WantsDrag(Vec2 direction) const override;
    void OnMayDrag(const PointerEvent&) override { StopMovement(); }
    void OnBeginDrag(const PointerEvent& event) override;
    void OnDrag(const PointerEvent& event) override;
    void OnEndDrag(const PointerEvent& event) override;
    void OnWheel(float notches) override;

    struct Range {
        float min;
        float max;

        float Clamp(float offset) const { return std::clamp(offset, min, max); }
    };
    /// The offsets at which the content may rest.
    virtual Range RestRange() const;
    /// A frame's movement while nobody drags.
    virtual void Coast(float seconds);
    /// The offset grows when the content goes up or to the left.
    float OffsetSign() const { return _axis == Axis::Vertical ? 1.0f : -1.0f; }

private:
    struct Shown {
        float offset;
        float contentLength;
        float viewportLength;

        bool operator==(const Shown&) const = default;
    };

    Rect ContentRect() const;
    Shown Current() const;
    void MoveTo(float offset);
    float DragPoint(const PointerEvent& event) const;
    void Report();

    Inject<Clock> _clock;
    Handle<Node> _content;
    Handle<Scrollbar> _scrollbar;
    Axis _axis = Axis::Vertical;
    bool _elastic = true;
    bool _inertia = true;
    bool _autoHideScrollbar = true;
    float _wheelStep = 140;

    bool _dragging = false;
    float _velocity = 0;
    float _wheelTravel = 0;
    /// Where the drag would have taken the content if no end held it back.
    float _pulledOffset = 0;
    float _dragPoint = 0;
    float _draggedThisFrame = 0;
    std::optional<Shown> _reported;
};

}  // namespace plexo::engine

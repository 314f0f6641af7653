/*
 * Moves a content node along one axis of a viewport and keeps it within a rest range. The
 * content's position is the only record of where it is: Offset is derived from it and MoveTo
 * shifts it. Drags move it directly, while wheel notches leave travel to be covered. LateUpdate
 * either samples the speed of a drag or lets Coast apply wheel, fling and spring, and then Report
 * tells the scrollbar and the listeners of a change. The scrollbar answers through OnMoved.
 */
#include "engine/ui/scroll_view.h"

#include "engine/ui/hit_area.h"
#include "engine/ui/layout.h"

namespace plexo::engine {
namespace {

// Rates are per second: what decays is multiplied by e to the minus rate each second.
constexpr float kFrictionRate = 2.2f;
constexpr float kOverrunFrictionRate = 28;
constexpr float kSpringRate = 14;
constexpr float kWheelRate = 18;
constexpr float kVelocityFollowRate = 20;
constexpr float kRestSpeed = 8;
constexpr float kRestDistance = 0.25f;
constexpr float kShortestHandle = 0.08f;

float Decay(float rate, float seconds) {
    return std::exp(-rate * seconds);
}

/// How far the content follows a pull past its end: less and less, and never a whole viewport.
float Stretch(float pull, float viewport) {
    // In a viewport of 100, a pull of 100 moves the content by 33 and a pull of 200 by 50.
    return viewport > 0 ? pull * viewport / (std::abs(pull) + 2 * viewport) : 0;
}

float PullFor(float stretch, float viewport) {
    // The inverse of Stretch: 50 in a viewport of 100 gives 200 again. From a whole viewport on
    // there is no inverse, so the value passes unchanged.
    return std::abs(stretch) < viewport ? 2 * stretch * viewport / (viewport - std::abs(stretch)) : stretch;
}

}  // namespace

PLEXO_COMPONENT(Scrollbar);
PLEXO_COMPONENT(ScrollView);

void Scrollbar::Show(Axis axis, float value, float size) {
    _axis = axis;
    _size = std::clamp(size, kShortestHandle, 1.0f);
    // Uses the clamped size, so that even an enlarged handle ends flush with the track at 1. A
    // value of 0.5 and a size of 0.2 give a handle from 0.4 to 0.6.
    _start = Clamp01(value) * (1 - _size);
    _handle->SetAnchors({WithAlong(axis, {0, 0}, _start), WithAlong(axis, {1, 1}, _start + _size)});
}

float Scrollbar::FractionAt(const PointerEvent& event) const {
    const Node& track = *_handle->Parent();
    const float length = Along(_axis, track.Size());
    return length > 0 ? Along(_axis, event.PositionIn(track) - track.LocalRect().min) / length : 0;
}

void Scrollbar::OnPointerDown(const PointerEvent& event) {
    Control::OnPointerDown(event);
    // Remembers where on the handle it was gripped, so that it does not jump under the pointer. A
    // press beside the handle grips its middle, and the drag call below brings it there at once.
    _grip = FractionAt(event) - _start;
    if (_grip < 0 || _grip > _size) _grip = _size / 2;
    OnDrag(event);
}

void Scrollbar::OnDrag(const PointerEvent& event) {
    // The handle's start travels over only 1 - size of the track, and a full handle has no travel
    // to divide by. Pointer 0.6, grip 0.1 and size 0.2 give 0.5 / 0.8 = 0.625.
    if (CanReact() && _size < 1) OnMoved.Fire(Clamp01((FractionAt(event) - _grip) / (1 - _size)));
}

void ScrollView::Describe(Fields& fields) {
    fields.Optional("content", _content);
    fields.Optional("direction", _axis);
    fields.Optional("scrollbar", _scrollbar);
    fields.Optional("autoHideScrollbar", _autoHideScrollbar);
    fields.Optional("elastic", _elastic);
    fields.Optional("inertia", _inertia);
    fields.Optional("wheelStep", _wheelStep);
}

void ScrollView::Awake() {
    HitArea::Ensure(GetNode());
    if (!_scrollbar) return;
    _scrollbar->OnMoved.Add(this, [this](float position) {
        if (!IsActiveAndEnabled()) return;
        StopMovement();
        SetNormalizedPosition(position);
    });
}

void ScrollView::OnDisable() {
    // Drag events that still arrive after this are ignored, as OnDrag checks the flag.
    _dragging = false;
    StopMovement();
}

Rect ScrollView::ContentRect() const {
    if (!_content) return Viewport().LocalRect();
    return Transform::From(_content->LocalPosition(), 0, _content->Scale()).Apply(_content->LocalRect());
}

float ScrollView::ScrollLength() const {
    return std::max(0.0f, Along(_axis, ContentRect().Size()) - ViewportLength());
}

float ScrollView::Offset() const {
    const Rect view = Viewport().LocalRect();
    // 0 when the content's top or left edge meets the viewport's; it grows as the content scrolls
    // towards its end.
    return _axis == Axis::Vertical ? ContentRect().max.y - view.max.y : view.min.x - ContentRect().min.x;
}

void ScrollView::SetOffset(float offset) {
    // Shifts the unstretched drag position by the same amount, so a drag in progress goes on from
    // the new place instead of jumping back.
    _pulledOffset += offset - Offset();
    MoveTo(offset);
}

void ScrollView::MoveTo(float offset) {
    if (_content)
        _content->SetPosition(_content->Position() + WithAlong(_axis, {}, (offset - Offset()) * OffsetSign()));
}

float ScrollView::NormalizedPosition() const {
    const float share = ScrollLength() > 0 ? Offset() / ScrollLength() : 0;
    // On a vertical axis 1 is the top and 0 the bottom.
    return _axis == Axis::Vertical ? 1 - share : share;
}

void ScrollView::SetNormalizedPosition(float position) {
    // The rest range depends on the content's size, which may be out of date before the layout
    // phase.
    if (_content) RebuildLayout(*_content);
    const Range range = RestRange();
    SetOffset(Lerp(range.min, range.max, _axis == Axis::Vertical ? 1 - position : position));
}

void ScrollView::StopMovement() {
    _velocity = 0;
    _wheelTravel = 0;
}

ScrollView::Range ScrollView::RestRange() const {
    const float slack = ViewportLength() - Along(_axis, ContentRect().Size());
    // Content of 300 in a viewport of 100 may rest from 0 to 200.
    if (slack <= 0) return {0, -slack};
    // Content that does not fill the viewport lies as its pivot says.
    const float offset = -slack * (_axis == Axis::Vertical ? 1 - _content->Pivot().y : _content->Pivot().x);
    return {offset, offset};
}

bool ScrollView::WantsDrag(Vec2 direction) const {
    // Swapping the components yields the movement across the axis. The view wants a drag that goes
    // at least as far along its axis as across it.
    return _content && !_dragging &&
           std::abs(Along(_axis, direction)) >= std::abs(Along(_axis, {direction.y, direction.x}));
}

float ScrollView::DragPoint(const PointerEvent& event) const {
    return Along(_axis, event.PositionIn(Viewport()));
}

void ScrollView::OnBeginDrag(const PointerEvent& event) {
    StopMovement();
    _dragging = true;
    _draggedThisFrame = 0;
    // Starts from the press and not from the current point, so the movement made before the drag
    // was recognized is not lost.
    PointerEvent press = event;
    press.worldPosition = event.worldPressPosition;
    _dragPoint = DragPoint(press);
    const float inside = RestRange().Clamp(Offset());
    // Content caught while it is past its end has its stretch turned back into a pull, or the
    // first movement would make it jump.
    _pulledOffset = inside + PullFor(Offset() - inside, ViewportLength());
}

void ScrollView::OnDrag(const PointerEvent& event) {
    if (!_dragging) return;
    const float point = DragPoint(event);
    // The pull is summed up unstretched and stretched afresh for each event; stretching the
    // content's own position would compound.
    _pulledOffset += (point - std::exchange(_dragPoint, point)) * OffsetSign();
    const float inside = RestRange().Clamp(_pulledOffset);
    const float before = Offset();
    MoveTo(inside + (_elastic ? Stretch(_pulledOffset - inside, ViewportLength()) : 0));
    // Counts what the content really moved, so a pull against the end builds up less speed.
    _draggedThisFrame += Offset() - before;
}

void ScrollView::OnEndDrag(const PointerEvent& event) {
    _dragging = false;
    if (!_inertia || event.canceled) _velocity = 0;
}

void ScrollView::OnWheel(float notches) {
    if (_dragging) return;
    _velocity = 0;
    // New notches add to the travel still open, and the goal is clamped to the range. At offset
    // 100 with 20 open, a notch of -1 and a step of 40 aim at 160; a range ending at 130 leaves
    // 30.
    _wheelTravel = RestRange().Clamp(Offset() + _wheelTravel - notches * _wheelStep) - Offset();
}

void ScrollView::LateUpdate() {
    if (!_content) return;
    const float seconds = _clock->UnscaledDeltaTime();
    if (!_dragging) {
        Coast(seconds);
    } else if (seconds > 0) {
        // Velocity is kept in the axis's direction, not the offset's, hence the sign here and
        // again in Coast. In a frame without elapsed time the movement stays stored for the next
        // one.
        const float speed = std::exchange(_draggedThisFrame, 0) * OffsetSign() / seconds;
        _velocity = Lerp(speed, _velocity, Decay(kVelocityFollowRate, seconds));
    }
    Report();
}

void ScrollView::Coast(float seconds) {
    const Range range = RestRange();
    float offset = Offset();
    const bool overrun = range.Clamp(offset) != offset;
    if (!overrun && _velocity == 0 && _wheelTravel == 0) return;

    // Travel of 100 is down to about 74 after 1/60 s, and the other 26 are applied now. A
    // remainder under the rest distance is applied whole.
    const float wheelLeft = std::abs(_wheelTravel) < kRestDistance ? 0 : _wheelTravel * Decay(kWheelRate, seconds);
    offset += std::exchange(_wheelTravel, wheelLeft) - wheelLeft;
    _velocity *= Decay(overrun ? kOverrunFrictionRate : kFrictionRate, seconds);
    if (!_inertia || std::abs(_velocity) < kRestSpeed) _velocity = 0;
    offset += _velocity * OffsetSign() * seconds;

    const float inside = range.Clamp(offset);
    // Only the player's pull springs back; content that has merely changed its size is put right at once.
    const Shown now = Current();
    // The last report still holds the previous lengths, because LateUpdate calls Report after
    // Coast.
    const bool resized =
        !_reported || _reported->contentLength != now.contentLength || _reported->viewportLength != now.viewportLength;
    if (offset != inside && (!_elastic || resized || (_velocity == 0 && std::abs(offset - inside) < kRestDistance))) {
        StopMovement();
        return MoveTo(inside);
    }
    // Within the range both ends of the blend are equal, so this simply moves to the offset; past
    // it, the overrun shrinks.
    MoveTo(Lerp(inside, offset, Decay(kSpringRate, seconds)));
}

ScrollView::Shown ScrollView::Current() const {
    // Whole units, or the rounding of a moving rectangle would pass for a change of size.
    return {Offset(), std::round(Along(_axis, ContentRect().Size())), std::round(ViewportLength())};
}

void ScrollView::Report() {
    const Shown now = Current();
    // The new state is stored before the event fires, and an unchanged one ends here.
    if (std::exchange(_reported, now) == now) return;
    if (_scrollbar) {
        _scrollbar->Show(_axis, NormalizedPosition(),
                         now.contentLength > 0 ? now.viewportLength / now.contentLength : 1);
        if (_autoHideScrollbar) _scrollbar->GetNode().SetActive(now.contentLength > now.viewportLength);
    }
    OnValueChanged.Fire(NormalizedPosition());
}

}  // namespace plexo::engine

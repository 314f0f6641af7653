/*
 * Rebuilds the list of touches in the input phase of the loop, from the device's touches and the
 * queued fake ones. The old list is replaced only at the end, since the movement of each finger is
 * measured against it. Mouse touches go through FollowMouse, which works out their phase from the
 * position where the press began.
 */
#include "managers/input/input_interpreter.h"

namespace plexo::managers {
namespace {

constexpr float kMouseMovedPixels = 1;

}  // namespace

std::optional<TouchInfo> InputInterpreter::GetTouch(int fingerId) const {
    const auto touch = std::ranges::find(_touchList, fingerId, &TouchInfo::fingerId);
    return touch == _touchList.end() ? std::nullopt : std::optional(*touch);
}

void InputInterpreter::AddFakeTouch(TouchInfo touch) {
    touch.isFake = true;
    _fakeTouches.push_back(touch);
}

void InputInterpreter::ClearCurrentTouchs() {
    _mousePressPosition.reset();
    _touchList.clear();
}

bool InputInterpreter::FollowsAnyTouch() const {
    return std::ranges::any_of(_input->Touches(), [this](const Touch& touch) { return Follows(touch); });
}

bool InputInterpreter::Follows(const Touch& touch) const {
    // Fingers are always followed. The mouse is followed from Began for as long as a press
    // position is kept, so clearing that position drops the rest of the press.
    return touch.pointer != kMouseFingerId || touch.phase == TouchPhase::Began || _mousePressPosition;
}

void InputInterpreter::OnInjected() {
    _loop->On(Phase::Input).Add(this, &InputInterpreter::Refresh);
}

void InputInterpreter::Refresh() {
    std::vector<TouchInfo> touches;
    for (const Touch& touch : _input->Touches()) {
        const std::optional<TouchPhase> phase = touch.pointer == kMouseFingerId ? FollowMouse(touch) : touch.phase;
        if (!phase) continue;
        // The list still holds the frame before. A finger that went from x = 100 to 104 gets a
        // delta of 4; one that was not listed gets zero.
        const std::optional<TouchInfo> before = phase == TouchPhase::Began ? std::nullopt : GetTouch(touch.pointer);
        touches.push_back({.fingerId = touch.pointer,
                           .touchPhase = *phase,
                           .touchPosition = touch.position,
                           .deltaPosition = before ? touch.position - before->touchPosition : Vec2(),
                           .deltaTime = _clock->UnscaledDeltaTime(),
                           .isOverUi = _pointers->WasOverUi(touch.pointer)});
    }
    // The queue is emptied as it is copied, so each fake touch is listed by one refresh only.
    std::ranges::copy(std::exchange(_fakeTouches, {}), std::back_inserter(touches));
    _touchList = std::move(touches);
}

std::optional<TouchPhase> InputInterpreter::FollowMouse(const Touch& mouse) {
    // Past this line a press position exists unless the press is just beginning, which the
    // dereference below relies on.
    if (!Follows(mouse)) return std::nullopt;
    if (mouse.phase == TouchPhase::Began) _mousePressPosition = mouse.position;
    if (mouse.IsOver()) _mousePressPosition.reset();
    if (mouse.phase == TouchPhase::Began || mouse.IsOver()) return mouse.phase;
    // Measured from the start of the press, not from the last frame: a mouse held still 3 pixels
    // away is still Moved.
    const bool moved = (mouse.position - *_mousePressPosition).Length() > kMouseMovedPixels;
    return moved ? TouchPhase::Moved : TouchPhase::Stationary;
}

}  // namespace plexo::managers

/*
 * Queues what the host reports and applies it in order at the start of each input phase. An Apply
 * that returns false stops the frame there: its report stays at the front of the queue, with all
 * later ones behind it, until the next BeginFrame.
 */
#include "engine/input/input.h"

#include "engine/core/loop.h"

namespace plexo::engine {

Input::Input(Loop& loop) : _loop(loop) {
    loop.On(Phase::Input).Add(this, &Input::BeginFrame);
}

bool Input::HasPendingEvents() const {
    return !_queue.empty();
}

void Input::PointerDown(Vec2 position, int pointer) {
    _queue.emplace_back(Touch{pointer, TouchPhase::Began, position});
}

void Input::PointerMove(Vec2 position, int pointer) {
    _queue.emplace_back(Touch{pointer, TouchPhase::Moved, position});
}

void Input::PointerUp(Vec2 position, int pointer) {
    _queue.emplace_back(Touch{pointer, TouchPhase::Ended, position});
}

void Input::CancelPointers() {
    _queue.emplace_back(Cancel{});
}

void Input::TurnWheel(float notches) {
    _queue.emplace_back(WheelTurn{notches});
}

void Input::TypeText(std::string utf8) {
    _queue.emplace_back(std::move(utf8));
}

void Input::PressKey(Key key) {
    _queue.emplace_back(key);
}

void Input::BeginFrame() {
    // Ended presses have been listed for one frame by now. A press and release reported together
    // show as Began in the first frame and Ended in the second, and are gone in the third.
    std::erase_if(_touches, [](const Touch& touch) { return touch.IsOver(); });
    for (Touch& touch : _touches) touch.phase = TouchPhase::Stationary;
    _wheel = 0;
    while (!_queue.empty() && std::visit([this](const auto& report) { return Apply(report); }, _queue.front())) {
        // Removed only after Apply, as listeners are still reading the report. What they queue
        // meanwhile goes to the back and can still take effect this frame.
        _queue.pop_front();
    }
}

bool Input::Apply(const Touch& report) {
    const auto touch = std::ranges::find(_touches, report.pointer, &Touch::pointer);
    if (touch != _touches.end()) {
        if (touch->phase == TouchPhase::Began || touch->IsOver()) return false;
        if (report.phase == TouchPhase::Ended) {
            touch->phase = TouchPhase::Ended;
        } else if (report.position != touch->position) {
            touch->phase = TouchPhase::Moved;
        }
        touch->position = report.position;
    } else if (!_multiTouch && !_touches.empty()) {
        // A second pointer is dropped while the first is held. If the first has just ended, the
        // report waits until the list is empty.
        return !_touches.front().IsOver();
    } else if (report.phase == TouchPhase::Began) {
        _touches.push_back(report);
    } else if (report.pointer != kMouse) {
        // A finger without a listed press has no effect, while the mouse goes on to update the
        // position and hovering.
        return true;
    }
    _position = report.position;
    _hovering = report.pointer == kMouse;
    return true;
}

bool Input::Apply(Cancel) {
    if (HasPressChanged()) return false;
    for (Touch& touch : _touches) touch.phase = TouchPhase::Canceled;
    _hovering = false;
    return true;
}

bool Input::Apply(WheelTurn turn) {
    _wheel += turn.notches;
    return true;
}

// Typing waits for the press before it, which may be the one that gives a field the focus.
bool Input::Apply(const std::string& text) {
    if (HasPressChanged()) return false;
    _loop.FireGuarded(OnText, text);
    return true;
}

bool Input::Apply(Key key) {
    if (HasPressChanged()) return false;
    // Cleared before the listeners run, so that ConsumeKey counts for this key alone.
    _keyConsumed = false;
    _loop.FireGuarded(OnKey, key);
    if (key == Key::Back && !_keyConsumed) _loop.FireGuarded(OnBack);
    return true;
}

bool Input::HasPressChanged() const {
    return std::ranges::any_of(_touches,
                               [](const Touch& touch) { return touch.phase == TouchPhase::Began || touch.IsOver(); });
}

}  // namespace plexo::engine

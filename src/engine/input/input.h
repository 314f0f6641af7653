#pragma once

#include <deque>
#include <string>
#include <variant>
#include <vector>

#include "engine/core/event.h"
#include "engine/core/math.h"

namespace plexo::engine {

class Loop;

enum class TouchPhase { Began, Moved, Stationary, Ended, Canceled };

/// A finger on the screen, or the mouse while its left button is down.
struct Touch {
    int pointer = 0;
    TouchPhase phase = TouchPhase::Began;
    Vec2 position;

    bool IsOver() const { return phase == TouchPhase::Ended || phase == TouchPhase::Canceled; }
};

enum class Key { Back, Enter, Backspace, Delete, Left, Right, Home, End };

/// What the player does, frame by frame. Positions are screen pixels from the bottom left corner.
///
/// The host reports events whenever it likes; they take effect in order in the next input phases. A press and its
/// release never share a frame, so whoever polls sees every tap.
class Input final : public Object {
public:
    /// The mouse's pointer id. Fingers count from 0.
    static constexpr int kMouse = -1;

    explicit Input(Loop& loop);

    void PointerDown(Vec2 position, int pointer = kMouse);
    void PointerMove(Vec2 position, int pointer = kMouse);
    void PointerUp(Vec2 position, int pointer = kMouse);
    /// Ends every press without a click, as when the window loses the focus.
    void CancelPointers();
    /// In notches; positive is away from the player.
    void TurnWheel(float notches);
    void TypeText(std::string utf8);
    void PressKey(Key key);
    /// Some of what was reported has yet to take effect.
    bool HasPendingEvents() const;

    /// This frame's presses, oldest first. One that ends is listed a last time.
    const std::vector<Touch>& Touches() const { return _touches; }
    /// Where a pointer was last seen, pressed or not.
    Vec2 PointerPosition() const { return _position; }
    /// The last pointer seen was the mouse, which points at things without pressing.
    bool IsHovering() const { return _hovering; }
    float Wheel() const { return _wheel; }

    Event<std::string> OnText;
    Event<Key> OnKey;
    /// The back key, unless a text field or an open dropdown used it to close.
    Event<> OnBack;
    /// From an OnKey listener: keeps this key from raising OnBack.
    void ConsumeKey() { _keyConsumed = true; }

    /// While it is off, a second press is ignored until it ends.
    bool IsMultiTouchEnabled() const { return _multiTouch; }
    void SetMultiTouchEnabled(bool enabled) { _multiTouch = enabled; }
    /// The developer console covers the game.
    bool IsConsoleVisible() const { return _consoleVisible; }
    void SetConsoleVisible(bool visible) { _consoleVisible = visible; }

private:
    struct Cancel {};
    struct WheelTurn {
        float notches;
    };
    using Report = std::variant<Touch, Cancel, WheelTurn, std::string, Key>;

    void BeginFrame();
    // Each is false when the report has to wait for the next frame.
    bool Apply(const Touch& report);
    bool Apply(Cancel);
    bool Apply(WheelTurn turn);
    bool Apply(const std::string& text);
    bool Apply(Key key);
    bool HasPressChanged() const;

    Loop& _loop;
    std::deque<Report> _queue;
    std::vector<Touch> _touches;
    Vec2 _position;
    float _wheel = 0;
    bool _hovering = false;
    bool _keyConsumed = false;
    bool _multiTouch = true;
    bool _consoleVisible = false;
};

}  // namespace plexo::engine

#pragma once

#include "engine/core/clock.h"
#include "engine/input/pointer_system.h"
#include "plexo.h"

namespace plexo::managers {

struct TouchInfo {
    int fingerId = 0;
    TouchPhase touchPhase = TouchPhase::Began;
    /// In screen pixels.
    Vec2 touchPosition;
    /// Since the frame before; zero for a new finger.
    Vec2 deltaPosition;
    float deltaTime = 0;
    bool isFake = false;
    bool isOverUi = false;
};

/// The game's own list of touches, refreshed once a frame. The mouse counts as a finger while its button is down.
class InputInterpreter final : public Object {
public:
    static constexpr int kMouseFingerId = Input::kMouse;

    const std::vector<TouchInfo>& Touches() const { return _touchList; }
    std::optional<TouchInfo> GetTouch(int fingerId) const;
    /// It is listed in the next frame alone.
    void AddFakeTouch(TouchInfo touch);
    /// A mouse press in progress is forgotten for good; a finger that stays down is listed again.
    void ClearCurrentTouchs();
    /// Whether a touch that the device reports in this frame is one that the list takes in, asked before the list is
    /// refreshed.
    bool FollowsAnyTouch() const;

private:
    void OnInjected() override;
    void Refresh();
    bool Follows(const Touch& touch) const;
    /// Nothing for a press that is not being followed.
    std::optional<TouchPhase> FollowMouse(const Touch& mouse);

    Inject<Loop> _loop;
    Inject<Clock> _clock;
    Inject<Input> _input;
    Inject<PointerSystem> _pointers;
    std::vector<TouchInfo> _touchList;
    std::vector<TouchInfo> _fakeTouches;
    std::optional<Vec2> _mousePressPosition;
};

}  // namespace plexo::managers

#pragma once

#include "managers/input/input_manager.h"

namespace plexo::managers {

class RaycastCamera;
class RaycastReceiver;

struct RaycastHitInfo {
    TouchInfo touchInfo;
    /// These three are empty for a release over nothing.
    Vec2 worldPosition;
    Handle<Camera> camera;
    Handle<RaycastReceiver> raycastReceiver;
};

/// Casts each touch through the registered cameras, the deepest first, and tells the receiver that it hits.
class Raycaster final : public Object {
public:
    void AddRaycastCamera(RaycastCamera& camera);
    void RemoveRaycastCamera(RaycastCamera& camera);
    void EnableRaycast();
    void DisableRaycast();
    /// Whether any camera would cast such a touch.
    bool Casts(bool overUi) const;

private:
    void StopListening();
    void HandleOnTouchUp(const TouchInfo& touch);
    void CastRayAt(const TouchInfo& touch);
    std::optional<RaycastHitInfo> FindHit(const TouchInfo& touch) const;

    Inject<InputManager> _inputManager;
    Inject<Colliders> _colliders;
    std::vector<Handle<RaycastCamera>> _cameras;
    /// One for all fingers.
    Handle<RaycastReceiver> _lastTouchedDetector;
    bool _listening = false;
};

/// Lets the camera on its node hit receivers.
class RaycastCamera final : public Component {
public:
    void Describe(Fields& fields) override;

private:
    friend class Raycaster;

    void Start() override;
    void OnDestroy() override;
    bool Casts(bool overUi) const;

    Inject<Raycaster> _raycaster;
    Handle<Camera> _camera;
    std::uint32_t _mask = ~0u;
    bool _blockedByUi = true;
    bool _addOnStart = true;
    /// Without it, a collider that has no receiver swallows the touch instead of leaving it to the next camera.
    bool _mode2D = true;
};

/// Hears the touches cast onto the BoxCollider of its node.
class RaycastReceiver final : public Component, public IColliderHandler {
public:
    Event<RaycastHitInfo> OnTouch;
    /// Each frame that a held touch lies on it, wherever that began.
    Event<RaycastHitInfo> OnTouching;
    /// A touch ended on it, wherever that began.
    Event<RaycastHitInfo> OnRelease;
    /// After OnRelease, when it was also the last to be touched.
    Event<RaycastHitInfo> OnTouchAndRelease;
    /// It was the last to be touched, and the touch ended over nothing.
    Event<RaycastHitInfo> OnReleaseAnywhere;

    /// Switch it with SetEnabled. The developer console silences it too.
    bool IsReceiving() const { return IsEnabled() && !_input->IsConsoleVisible(); }

private:
    friend class Raycaster;

    bool CanReact(const Handle<Node>& ui) const override;
    void Raise(const Event<RaycastHitInfo>& event, const RaycastHitInfo& info) const;

    Inject<Input> _input;
    Inject<Raycaster> _raycaster;
};

}  // namespace plexo::managers

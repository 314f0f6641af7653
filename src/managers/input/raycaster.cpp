/*
 * Turns the touches that InputManager reports into events on receivers. Cameras register in Start
 * and leave in OnDestroy; adding one starts the listening, and removing the last one stops it.
 * Each touch is tried against the cameras in order, and the first hit that is accepted decides the
 * receiver. The receiver last touched is remembered between calls, so that a release can be
 * matched with what came before it.
 */
#include "managers/input/raycaster.h"

#include "engine/graphics/camera.h"

namespace plexo::managers {

PLEXO_COMPONENT(RaycastCamera);
PLEXO_COMPONENT(RaycastReceiver);

void Raycaster::AddRaycastCamera(RaycastCamera& camera) {
    // Adding a camera starts the listening again even after DisableRaycast.
    EnableRaycast();
    if (std::ranges::find(_cameras, Handle(camera)) == _cameras.end()) _cameras.emplace_back(camera);
    // Depths 0, 5 and 2 are ordered 5, 2, 0, and a missing camera counts as 0. Depth is read only
    // here, so a later change has no effect on the order until a camera is added.
    std::ranges::sort(_cameras, std::greater(),
                      [](const Handle<RaycastCamera>& each) { return each->_camera ? each->_camera->Depth() : 0; });
}

void Raycaster::RemoveRaycastCamera(RaycastCamera& camera) {
    std::erase(_cameras, Handle(camera));
    if (_cameras.empty()) StopListening();
}

void Raycaster::EnableRaycast() {
    // Keeps a second call from registering the same three listeners twice.
    if (std::exchange(_listening, true)) return;
    _inputManager->OnTouchDown.Add(this, &Raycaster::CastRayAt);
    _inputManager->OnTouching.Add(this, &Raycaster::CastRayAt);
    _inputManager->OnTouchUp.Add(this, &Raycaster::HandleOnTouchUp);
}

void Raycaster::DisableRaycast() {
    StopListening();
    _lastTouchedDetector = {};
}

void Raycaster::StopListening() {
    if (!std::exchange(_listening, false)) return;
    _inputManager->OnTouchDown.RemoveAll(this);
    _inputManager->OnTouching.RemoveAll(this);
    _inputManager->OnTouchUp.RemoveAll(this);
}

bool Raycaster::Casts(bool overUi) const {
    return _listening && std::ranges::any_of(_cameras, [&](const auto& camera) { return camera->Casts(overUi); });
}

void Raycaster::HandleOnTouchUp(const TouchInfo& touch) {
    // The cast comes first because it compares the hit with the remembered receiver, which is then
    // forgotten.
    CastRayAt(touch);
    _lastTouchedDetector = {};
}

void Raycaster::CastRayAt(const TouchInfo& touch) {
    const std::optional<RaycastHitInfo> hit = FindHit(touch);
    if (!hit) {
        // A cancelled touch over nothing raises no event.
        if (touch.touchPhase == TouchPhase::Ended && _lastTouchedDetector) {
            _lastTouchedDetector->Raise(_lastTouchedDetector->OnReleaseAnywhere, {.touchInfo = touch});
        }
        return;
    }

    const Handle<RaycastReceiver>& receiver = hit->raycastReceiver;
    // A collider without a receiver ends the matter here, without OnReleaseAnywhere for the one
    // last touched.
    if (!receiver || !receiver->IsReceiving()) return;
    if (touch.touchPhase == TouchPhase::Began) {
        _lastTouchedDetector = receiver;
        receiver->Raise(receiver->OnTouch, *hit);
    } else if (touch.touchPhase == TouchPhase::Ended) {
        receiver->Raise(receiver->OnRelease, *hit);
        if (receiver == _lastTouchedDetector) receiver->Raise(receiver->OnTouchAndRelease, *hit);
    } else {
        receiver->Raise(receiver->OnTouching, *hit);
        // A finger that slides onto a receiver makes it the last touched, so lifting it there also
        // raises OnTouchAndRelease.
        _lastTouchedDetector = receiver;
    }
}

std::optional<RaycastHitInfo> Raycaster::FindHit(const TouchInfo& touch) const {
    for (const Handle<RaycastCamera>& camera : _cameras) {
        if (!camera->Casts(touch.isOverUi)) continue;
        const std::optional<ColliderHit> hit =
            _colliders->Raycast(*camera->_camera, touch.touchPosition, camera->_mask);
        if (!hit) continue;
        const Handle<RaycastReceiver> receiver = hit->collider->GetNode().GetComponent<RaycastReceiver>();
        if (receiver || !camera->_mode2D) return RaycastHitInfo{touch, hit->point, camera->_camera, receiver};
    }
    return std::nullopt;
}

void RaycastCamera::Describe(Fields& fields) {
    if (std::vector<std::uint8_t> layers; fields.Optional("layers", layers)) {
        // Listed layers replace the default of all layers: 0 and 3 give 1 + 8 = 9.
        _mask = 0;
        for (const std::uint8_t layer : layers) {
            // Shifting a 32-bit value by 32 or more is undefined, so the range is checked before
            // the shift.
            if (layer > 31) fields.Fail("a layer is a number from 0 to 31");
            _mask |= 1u << layer;
        }
    }
    fields.Optional("blockedByUi", _blockedByUi);
    fields.Optional("addOnStart", _addOnStart);
    fields.Optional("mode2D", _mode2D);
}

void RaycastCamera::Start() {
    _camera = GetNode().GetComponent<Camera>();
    // Without a camera the component does not register itself, and Casts stays false.
    if (!_camera) return Log::Error("RaycastCamera: no camera attached to {}", GetNode().Name());
    if (_addOnStart) _raycaster->AddRaycastCamera(*this);
}

void RaycastCamera::OnDestroy() {
    _raycaster->RemoveRaycastCamera(*this);
}

bool RaycastCamera::Casts(bool overUi) const {
    return _camera && _camera->IsActiveAndEnabled() && !(overUi && _blockedByUi);
}

bool RaycastReceiver::CanReact(const Handle<Node>& ui) const {
    return IsReceiving() && _raycaster->Casts(static_cast<bool>(ui));
}

void RaycastReceiver::Raise(const Event<RaycastHitInfo>& event, const RaycastHitInfo& info) const {
    // Checked for each event, since a listener of OnRelease may disable the receiver before
    // OnTouchAndRelease.
    if (IsReceiving()) event.Fire(info);
}

}  // namespace plexo::managers

/*
 * Finds the enabled box under a point of the screen. Colliders enter a shared list of plain
 * pointers in OnEnable and leave it in OnDisable, so each must be disabled before it is destroyed.
 * Raycast keeps the hits with the least z and lets DrawnInFront settle a tie.
 */
#include "engine/input/box_collider.h"

#include "engine/graphics/camera.h"
#include "engine/graphics/graphic.h"

namespace plexo::engine {

PLEXO_COMPONENT(BoxCollider);

void BoxCollider::Describe(Fields& fields) {
    fields.Optional("size", _size);
    fields.Optional("offset", _offset);
}

Rect BoxCollider::Box() const {
    // With a size, the offset is the box's centre. Without one, it shifts the bounds of the
    // graphic or node.
    if (_size) return Rect::Around(_offset, *_size);
    const Handle<Graphic> graphic = GetNode().GetComponent<Graphic>();
    const Rect box = graphic ? graphic->LocalBounds() : GetNode().LocalRect();
    return {box.min + _offset, box.max + _offset};
}

void BoxCollider::SetBox(Rect box) {
    _size = box.Size();
    _offset = box.Centre();
}

bool BoxCollider::Contains(Vec2 worldPoint) const {
    const std::optional<Transform> toLocal = GetNode().ToWorld().Inverse();
    // A transform with no inverse, such as a scale of zero, is never hit.
    return toLocal && Box().Contains(toLocal->Apply(worldPoint));
}

void BoxCollider::OnEnable() {
    _colliders->_enabled.push_back(this);
}

void BoxCollider::OnDisable() {
    std::erase(_colliders->_enabled, this);
}

std::optional<ColliderHit> Colliders::Raycast(const Camera& camera, Vec2 screenPoint, std::uint32_t layerMask) const {
    const Vec2 point = camera.ScreenToWorld(screenPoint);
    std::vector<BoxCollider*> nearest;
    for (BoxCollider* collider : _enabled) {
        const Node& node = collider->GetNode();
        if (!(layerMask & camera.CullingMask() & (1u << node.Layer())) || !collider->Contains(point)) continue;
        const float leastZ = nearest.empty() ? node.WorldZ() : nearest.front()->GetNode().WorldZ();
        // With hits at z 5, 2 and 2, the first is dropped when the second arrives, and the last
        // two tie.
        if (node.WorldZ() < leastZ) nearest.clear();
        if (node.WorldZ() <= leastZ) nearest.push_back(collider);
    }
    if (nearest.empty()) return std::nullopt;
    return ColliderHit{nearest.size() == 1 ? nearest.front() : DrawnInFront(nearest), point};
}

BoxCollider* Colliders::DrawnInFront(const std::vector<BoxCollider*>& rivals) const {
    for (const StagedGraphic& staged : _stage->FrontToBack()) {
        // A rival's graphic may sit on a child node, so the search climbs from each graphic to its
        // nearest rival. If none has a graphic on the stage, the one enabled last wins.
        for (const Node* node = &staged.graphic->GetNode(); node; node = node->Parent()) {
            const auto owner = std::ranges::find(rivals, node, [](BoxCollider* rival) { return &rival->GetNode(); });
            if (owner != rivals.end()) return *owner;
        }
    }
    return rivals.back();
}

}  // namespace plexo::engine

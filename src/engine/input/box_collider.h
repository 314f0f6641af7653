#pragma once

#include "engine/graphics/stage.h"

namespace plexo::engine {

class BoxCollider;

struct ColliderHit {
    Handle<BoxCollider> collider;
    /// In the world.
    Vec2 point;
};

/// The colliders that are enabled.
class Colliders final : public Object {
public:
    /// The front collider under a point of the screen, among those on the mask's layers that the camera sees.
    /// The least z is in front; at equal z, the one whose graphics are drawn last.
    std::optional<ColliderHit> Raycast(const Camera& camera, Vec2 screenPoint, std::uint32_t layerMask = ~0u) const;

private:
    friend class BoxCollider;

    BoxCollider* DrawnInFront(const std::vector<BoxCollider*>& rivals) const;

    Inject<Stage> _stage;
    std::vector<BoxCollider*> _enabled;
};

/// An area of the world that rays can hit while it is enabled: that of its node's graphic, or else its node's
/// rectangle, unless it is given a size.
class BoxCollider final : public Component {
public:
    void Describe(Fields& fields) override;

    /// In the node's own space.
    Rect Box() const;
    void SetBox(Rect box);
    Rect WorldBounds() const { return GetNode().ToWorld().Apply(Box()); }
    bool Contains(Vec2 worldPoint) const;

private:
    void OnEnable() override;
    void OnDisable() override;

    Inject<Colliders> _colliders;
    std::optional<Vec2> _size;
    Vec2 _offset;
};

}  // namespace plexo::engine

#pragma once

#include "engine/graphics/stage.h"

namespace plexo::engine {

class Painter;

/// Something that is drawn: an image, a text or particles.
class Graphic : public StageComponent, public Sortable {
public:
    void Describe(Fields& fields) override;

    Color GetColor() const { return _color; }
    void SetColor(Color color) { _color = color; }
    float Alpha() const { return _color.a; }
    void SetAlpha(float alpha) { _color.a = alpha; }
    /// On a canvas, whether it takes the touches that land on it.
    bool IsRaycastTarget() const { return _raycastTarget; }
    void SetRaycastTarget(bool target) { _raycastTarget = target; }

    /// The node's rectangle or, when the node has no size, that of the content. In the node's own space.
    virtual Rect LocalBounds() const;
    /// The same in the world.
    Rect Bounds() const { return GetNode().ToWorld().Apply(LocalBounds()); }
    /// The size that the content would like, in the node's units. Given a width, a text wraps to it.
    virtual Vec2 PreferredSize(std::optional<float> width = std::nullopt) const = 0;
    /// A design pixel in the node's units: 1 on a canvas and a hundredth in the world.
    float PixelSize() const;

    /// Paints in the node's own space.
    virtual void Draw(Painter& painter) const = 0;

protected:
    explicit Graphic(bool raycastTarget) : StageComponent(Role::Graphic), _raycastTarget(raycastTarget) {}

    bool HasSize() const { return GetNode().Size() != Vec2(); }

private:
    Color _color;
    bool _raycastTarget;
};

}  // namespace plexo::engine

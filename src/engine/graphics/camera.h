#pragma once

#include "engine/graphics/stage.h"

namespace plexo::engine {

/// How much of the world is shown: a height, and more of it on a screen too narrow for the least width.
struct Framing {
    float halfHeight = 5.4f;
    float minWidth = 19.2f;

    Vec2 SizeAt(float aspect) const {
        const float height = std::max(2 * halfHeight, minWidth / aspect);
        return {height * aspect, height};
    }
};

/// An upright orthographic view of the world, centred on its node and filling the screen.
class Camera final : public Component {
public:
    void Describe(Fields& fields) override;

    float Aspect() const { return _screen->Aspect(); }
    /// Half the height of the view as it is on this screen, in world units.
    float OrthographicSize() const { return View().Size().y / 2; }
    void SetFraming(Framing framing) { _framing = framing; }
    Rect View() const { return Rect::Around(GetNode().WorldPosition(), _framing.SizeAt(Aspect())); }
    Vec2 WorldToScreen(Vec2 point) const { return _stage->WorldToScreen(this).Apply(point); }
    Vec2 ScreenToWorld(Vec2 point) const { return _stage->ScreenToWorld(point, this); }

    /// Cameras draw from the least depth to the greatest; at equal depth, in the order they were enabled.
    float Depth() const { return _depth; }
    void SetDepth(float depth) { _depth = depth; }
    /// One bit for each node layer that it draws.
    std::uint32_t CullingMask() const { return _cullingMask; }
    void SetCullingMask(std::uint32_t mask) { _cullingMask = mask; }
    /// Nothing to draw over what earlier cameras have drawn.
    const std::optional<Color>& ClearColor() const { return _clearColor; }
    void SetClearColor(std::optional<Color> color) { _clearColor = color; }

private:
    void OnEnable() override;
    void OnDisable() override;

    Inject<Screen> _screen;
    Inject<Stage> _stage;
    Framing _framing;
    float _depth = 0;
    std::uint32_t _cullingMask = ~0u;
    std::optional<Color> _clearColor = Color{0, 0, 0, 1};
};

}  // namespace plexo::engine

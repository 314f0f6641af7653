#pragma once

#include "engine/graphics/screen.h"
#include "engine/graphics/sorting.h"
#include "engine/scene/component.h"

namespace plexo::engine {

class Camera;
class Canvas;
class Graphic;

/// A graphic as it stands on the screen now. The pointers hold until the frame's end.
struct StagedGraphic {
    Graphic* graphic = nullptr;
    /// The nearest canvas at or above it; null in the world.
    Canvas* canvas = nullptr;
    /// Null on an overlay canvas, and when there is no camera at all.
    Camera* camera = nullptr;
    /// From its node's space to screen pixels.
    Transform toScreen;
    /// What the masks above it leave of the screen.
    Rect clip;
    /// Those of all the canvas groups above it together.
    float alpha = 1;
    bool interactable = true;
    bool blocksRaycasts = true;
    /// Those of all the accents above it together.
    Color tint;
    bool grey = false;

    /// The upright rectangle around what the masks leave of it; empty when nothing is left.
    Rect ScreenRect() const;
    /// Whether a screen point lies on its bounds and inside its masks, whatever its flags.
    bool Contains(Vec2 screenPoint) const;
};

/// What one camera draws, back to front.
struct StagePass {
    std::optional<Color> clearColor;
    std::vector<StagedGraphic> graphics;
};

/// A component that has a say in what is drawn, or in which order.
class StageComponent : public Component {
public:
    enum class Role { Graphic, Canvas, SortingGroup, CanvasGroup, RectMask, Accent };

    Role GetRole() const { return _role; }
    StageComponent* AsStageComponent() final { return this; }

protected:
    explicit StageComponent(Role role) : _role(role) {}

private:
    Role _role;
};

/// Knows the cameras, and works out from the tree what is on the screen. It needs no window.
class Stage final : public Object {
public:
    Stage(Tree& tree, Screen& screen);
    ~Stage() override;

    /// The enabled camera tagged "MainCamera", else the one enabled first; empty when there is none.
    Handle<Camera> MainCamera() const;
    /// The enabled ones, in the order they draw.
    std::vector<Camera*> CamerasByDepth() const;
    /// The part of the world that a camera shows. Null stands for the main one, or failing that for a default one.
    Rect View(const Camera* camera = nullptr) const;
    Transform WorldToScreen(const Camera* camera = nullptr) const;
    Vec2 ScreenToWorld(Vec2 point, const Camera* camera = nullptr) const;

    /// The cameras by depth, then the overlay canvases. The result holds until the next call.
    const std::vector<StagePass>& Passes();
    /// Every enabled graphic that a camera shows, the topmost first. Those that are transparent, masked out or off
    /// the screen are included. It walks the whole tree, so ask once and keep the answer for the frame.
    std::vector<StagedGraphic> FrontToBack();

private:
    friend class Camera;

    Tree& _tree;
    Screen& _screen;
    std::vector<Camera*> _cameras;
    std::vector<StagePass> _passes;
    /// Found at the last walk of the tree.
    std::size_t _graphicCount = 0;
};

/// Binds Screen, Stage and Window.
void InstallGraphics(Container& container);

}  // namespace plexo::engine

#pragma once

#include "engine/graphics/stage.h"

namespace plexo::engine {

enum class RenderMode {
    Camera,   ///< Fills its camera's view, and is sorted among the world's graphics.
    Overlay,  ///< Fills the screen, over everything that cameras draw.
    World,    ///< Stays where its node is put.
};

/// Below a canvas, units are design pixels and graphics are drawn in the tree's order, as one thing.
///
/// A screen canvas places, sizes and scales its own node so that it covers the view. World positions therefore mean
/// the same on every canvas and off them. A canvas inside another is an ordinary node unless it overrides sorting.
class Canvas final : public StageComponent, public Sortable {
public:
    Canvas() : StageComponent(Role::Canvas) {}
    void Describe(Fields& fields) override;

    RenderMode Mode() const { return _mode; }
    void SetMode(RenderMode mode);
    /// The camera it was given, else the main one.
    Handle<Camera> GetCamera() const;
    void SetCamera(Handle<Camera> camera);
    /// How far in front of the camera a screen canvas counts as being, for sorting.
    float PlaneDistance() const { return _planeDistance; }
    void SetPlaneDistance(float distance) { _planeDistance = distance; }
    /// A nested canvas that overrides sorting takes its own place in the order and escapes the masks above it.
    bool OverridesSorting() const { return _overrideSorting; }
    void SetOverrideSorting(bool overrides) { _overrideSorting = overrides; }

    bool IsRoot() const;
    /// Screen pixels to one design pixel.
    float ScaleFactor() const;
    /// Covers the view now. It happens by itself once a frame, and whenever the screen or the scaler changes.
    void Fit();

private:
    void OnLoaded() override;
    void Awake() override;
    void Cover();
    void OnEnable() override { Fit(); }
    void LateUpdate() override { Fit(); }

    Inject<Screen> _screen;
    Inject<Stage> _stage;
    RenderMode _mode = RenderMode::Camera;
    Handle<Camera> _camera;
    float _planeDistance = 100;
    bool _overrideSorting = false;
};

/// Chooses how many design pixels the screen canvas on its node has. Without one, a canvas expands from 1920 x 1080.
class CanvasScaler final : public Component {
public:
    static constexpr Vec2 kDesignSize{1920, 1080};

    void Describe(Fields& fields) override;

    /// 0 keeps the reference width and 1 the height. With none, the canvas expands so that all of both is there.
    std::optional<float> Match() const { return _match; }
    void SetMatch(std::optional<float> match);
    Vec2 ReferenceSize() const { return _referenceSize; }

private:
    Vec2 _referenceSize = kDesignSize;
    std::optional<float> _match;
};

}  // namespace plexo::engine

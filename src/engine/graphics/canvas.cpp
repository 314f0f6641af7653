/*
 * Sizes and places a root canvas so that it covers the view it is drawn in, whatever the screen's
 * shape. Waking, a resize, and a change of mode, camera or match each lead to Cover, which takes a
 * size in design pixels from CanvasSize and scales the node to the view's height. Cover leaves
 * alone canvases in the world and those nested inside another.
 */
#include "engine/graphics/canvas.h"

#include "engine/graphics/camera.h"

namespace plexo::engine {
namespace {

/// How many design pixels a canvas has on a screen.
Vec2 CanvasSize(const CanvasScaler* scaler, Vec2 screen) {
    const Vec2 reference = scaler ? scaler->ReferenceSize() : CanvasScaler::kDesignSize;
    const Vec2 byWidth{reference.x, reference.x * screen.y / screen.x};
    const Vec2 byHeight{reference.y * screen.x / screen.y, reference.y};
    // Without a match the larger of the two sizes is taken, so that the whole reference fits: 1920
    // x 1080 on a square screen gives 1920 x 1920. A match of 0.5 there gives 1440 x 1440.
    const float match = (scaler ? scaler->Match() : std::nullopt).value_or(byWidth.y > byHeight.y ? 0 : 1);
    if (match == 1) return byHeight;
    // Geometrically, so that twice the width and half the height cancel out.
    return byWidth * std::pow(byHeight.x / byWidth.x, match);
}

}  // namespace

PLEXO_COMPONENT(Canvas);
PLEXO_COMPONENT(CanvasScaler);

void Canvas::Describe(Fields& fields) {
    DescribeSorting(fields);
    fields.Optional("mode", _mode);
    fields.Optional("camera", _camera);
    fields.Optional("planeDistance", _planeDistance);
    fields.Optional("overrideSorting", _overrideSorting);
}

void Canvas::OnLoaded() {
    // A scale of exactly one counts as none given; any other is kept.
    const bool unscaled = GetNode().Scale() == Vec2{1, 1};
    if (_mode == RenderMode::World && unscaled && IsRoot()) GetNode().SetScale(1 / kPixelsPerUnit);
}

void Canvas::Awake() {
    _screen->OnResized.Add(this, &Canvas::Fit);
    // Before what is below it wakes, so that a component that notes where its node is finds it in its place.
    if (IsEnabled()) Cover();
}

void Canvas::SetMode(RenderMode mode) {
    _mode = mode;
    Fit();
}

Handle<Camera> Canvas::GetCamera() const {
    return _camera ? _camera : _stage->MainCamera();
}

void Canvas::SetCamera(Handle<Camera> camera) {
    _camera = std::move(camera);
    Fit();
}

bool Canvas::IsRoot() const {
    const Node* const parent = GetNode().Parent();
    return !parent || !parent->GetComponentInParent<Canvas>();
}

float Canvas::ScaleFactor() const {
    return (_stage->WorldToScreen(GetCamera().Get()) * GetNode().ToWorld()).yAxis.Length();
}

void Canvas::Fit() {
    if (IsActiveAndEnabled()) Cover();
}

void Canvas::Cover() {
    if (_mode == RenderMode::World || !IsRoot()) return;
    Node& node = GetNode();
    const Vec2 outer = node.Parent() ? node.Parent()->ToWorld().Scale() : Vec2{1, 1};
    if (outer.x == 0 || outer.y == 0) return;

    const Rect view = _stage->View(_mode == RenderMode::Camera ? _camera.Get() : nullptr);
    const Vec2 size = CanvasSize(node.GetComponent<CanvasScaler>().Get(), _screen->Size());
    // The height alone decides: a view 10.8 high over 1080 design pixels gives 0.01, set as 0.005
    // under a parent scaled by 2.
    const float scale = view.Size().y / size.y;
    node.SetSize(size);
    node.SetScale({scale / outer.x, scale / outer.y});
    // The position is the pivot's, so a pivot of 0.5, 0.5 lands on the centre of the view.
    node.SetWorldPosition(view.min + view.Size() * node.Pivot());
}

void CanvasScaler::Describe(Fields& fields) {
    fields.Optional("referenceSize", _referenceSize);
    fields.Optional("match", _match);
    if (_referenceSize.x <= 0 || _referenceSize.y <= 0) fields.Fail("the reference size is empty");
}

void CanvasScaler::SetMatch(std::optional<float> match) {
    _match = match;
    if (const Handle<Canvas> canvas = GetNode().GetComponent<Canvas>()) canvas->Fit();
}

}  // namespace plexo::engine

/*
 * Fits things to the shape of the screen. One component places and scales a world node at an
 * anchor, another decides which side a canvas scales by, and both work again on every resize
 * event. For the placed node, offsets are first chosen by shape, then adjusted, then turned into a
 * point in the view. A third, smaller component shifts its node by the width of a text.
 */
#include "app/ui/positioning.h"

#include "engine/graphics/canvas.h"
#include "engine/text/text.h"

#include "platform/text/strings.h"

namespace plexo::app {

PLEXO_COMPONENT(PositioningNoUi);

// The enum runs down one column after another, so the quotient by 3 is the column and the
// remainder the row. RightTop is 6: column 2 and row 0, which gives {1, 1} and a corner. A value
// outside the enum gives the middle.
AlignmentPosition GetAlignmentPosition(AlignmentType type) {
    const int index = static_cast<int>(type);
    if (index < 0 || type > AlignmentType::RightBottom) return {false, {0.5f, 0.5f}};
    const int column = index / 3;
    const int row = index % 3;
    return {column != 1 && row != 1, {static_cast<float>(column) / 2, 1 - static_cast<float>(row) / 2}};
}

void AnchorOffsets::Describe(Fields& fields) {
    fields.Optional("corner", corner);
    fields.Optional("x", x);
    fields.Optional("y", y);
}

void PositioningNoUi::Describe(Fields& fields) {
    fields.Required("anchor", _anchor);
    fields.Optional("launchOnUpdate", _launchOnUpdate);
    fields.Optional("changeSprite", _keepsScale);
    fields.Optional("relativeToObject", _relativeTo);
    fields.Optional("horizontalReference", _horizontalReference);
    fields.Optional("paytable", _paytable);
    fields.Optional("offsetYPaytableVisible", _offsetYPaytableVisible);
    fields.Optional("w16h9", _w16h9);
    fields.Optional("w18h9", _w18h9);
    fields.Optional("w185h9", _w185h9);
    fields.Optional("w4h3", _w4h3);
    fields.Optional("w3h2", _w3h2);
    fields.Optional("w16h10", _w16h10);
}

void PositioningNoUi::Awake() {
    ScreenResized().Add(this, &PositioningNoUi::RegeneratePositioning);
    RegeneratePositioning();
    StartRoutine(SettleAtEndOfFrame());
}

void PositioningNoUi::Update() {
    if (_launchOnUpdate && !_settled) RegeneratePositioning();
}

Routine PositioningNoUi::SettleAtEndOfFrame() {
    co_await Wait::EndOfFrame();
    _settled = true;
}

AnchorOffsets PositioningNoUi::OffsetsForScreen() const {
    // The order matters: IsW16H9 holds for everything wider than 1.6, so the wider shapes must be
    // tested before it.
    if (IsW185H9() || IsW195H9()) return _w185h9;
    if (IsW18H9()) return _w18h9;
    if (IsW16H9()) return _w16h9;
    if (IsW3H2(_w16h10.has_value())) return _w3h2;
    if (IsW16H10(_w16h10.has_value())) return *_w16h10;
    // In the 4:3 set a zero means "not given": {0, 5, 0} over a 16:9 set of {2, 3, 4} yields {2,
    // 5, 4}.
    const auto either = [](float own, float wide) { return own != 0 ? own : wide; };
    return {either(_w4h3.corner, _w16h9.corner), either(_w4h3.x, _w16h9.x), either(_w4h3.y, _w16h9.y)};
}

void PositioningNoUi::RegeneratePositioning() {
    _current = _w16h9;
    if (!_stage->MainCamera()) return Log::Info("There is no camera on scene");
    _current = OffsetsForScreen();
    CalculatePositions();
}

void PositioningNoUi::CalculatePositions() {
    Node& node = GetNode();
    // Overwrites the chosen offset itself, so this y stays until RegeneratePositioning chooses
    // again.
    if (_paytable && _paytable->IsActiveSelf() && Contains(node.Name(), "Card")) _current.y = _offsetYPaytableVisible;
    // The scale is relative to 16:9: a 4:3 screen gives 1.333 / 1.778 = 0.75.
    if (!_keepsScale) node.SetScale(IsW18H9() || IsW185H9() || IsW195H9() ? 1 : Aspect() / (16.0f / 9));
    node.SetWorldPosition(PlaceIn(_stage->View().Size()));
}

// Positive offsets point from the edge toward the middle. RightTop in a 20 by 10 view with x 5 and
// y 10 has the offset {1, 1} and the side {1, 1}, so the node lands at {9, 4}.
Vec2 PositioningNoUi::PlaceIn(Vec2 view) const {
    const AlignmentPosition alignment = GetAlignmentPosition(_anchor);
    const Vec2 own{_current.x, _current.y};
    // A corner offset goes by half the width, but by the whole height.
    const bool byCorner = alignment.isCorner && _current.corner != 0;
    const Vec2 offset = (byCorner ? Vec2{_current.corner / 2, _current.corner} : own) * view / 100;

    const Vec2 side = alignment.position * 2 - Vec2{1, 1};
    Vec2 place = side == Vec2() ? own : side * (view / 2 - offset);
    // Only one axis follows the other node; the second keeps its place from the anchor.
    if (_relativeTo && _horizontalReference) place.x = _relativeTo->WorldPosition().x + offset.x;
    if (_relativeTo && !_horizontalReference) place.y = _relativeTo->WorldPosition().y - offset.y;
    return place;
}

/// Each time it is enabled, moves its node from where it began by half the width of a text.
class PlaceAtTextRight final : public Component {
public:
    void Describe(Fields& fields) override { fields.Required("text", _text); }

private:
    // The start is stored once, so repeated enabling does not add up the shifts. A text 3 units
    // wide moves the node 1.5 to the right.
    void Awake() override { _start = GetNode().WorldPosition(); }
    void OnEnable() override { GetNode().SetWorldPosition(_start + Vec2{_text->TextBounds().Size().x / 2, 0}); }

    Handle<Text> _text;
    Vec2 _start;
};
PLEXO_COMPONENT(PlaceAtTextRight);

/// Has a canvas keep its width on a narrow screen and its height on a wide one.
class ChangeCanvasScalerMatchByAspectRatio final : public PositioningBase {
public:
    void Describe(Fields& fields) override {
        fields.Required("scaler", _scaler);
        fields.Optional("w16h10IsNarrow", _w16h10IsNarrow);
    }

private:
    void Awake() override {
        ScreenResized().Add(this, &ChangeCanvasScalerMatchByAspectRatio::Match);
        Match();
    }

    void Match() {
        // 16:10 is exactly 1.6, so the flag alone decides on which side it falls.
        const bool narrow = _w16h10IsNarrow ? Aspect() <= 1.61f : Aspect() < 1.6f;
        _scaler->SetMatch(narrow ? 0 : 1);
    }

    Handle<CanvasScaler> _scaler;
    /// As in the lobby.
    bool _w16h10IsNarrow = false;
};
PLEXO_COMPONENT(ChangeCanvasScalerMatchByAspectRatio);

}  // namespace plexo::app

#pragma once

#include "engine/graphics/camera.h"
#include "plexo.h"

namespace plexo::app {

enum class AlignmentType {
    LeftTop,
    LeftMiddle,
    LeftBottom,
    MiddleTop,
    MiddleMiddle,
    MiddleBottom,
    RightTop,
    RightMiddle,
    RightBottom,
};

struct AlignmentPosition {
    bool isCorner = false;
    /// Fractions of the view, from its bottom left corner.
    Vec2 position;
};

AlignmentPosition GetAlignmentPosition(AlignmentType type);

/// The screen shapes that layouts tell apart. A window can take another shape at any time: what chooses by the shape
/// chooses again when it does.
class PositioningBase : public Component {
protected:
    Event<>& ScreenResized() const { return _screen->OnResized; }
    float Aspect() const { return _screen->Aspect(); }
    bool IsW195H9() const { return Aspect() > 2.1111112f; }
    bool IsW185H9() const { return Aspect() >= 1.9888889f && Aspect() < 2.1f && !IsW18H9(); }
    bool IsW18H9() const { return Aspect() == 2; }
    bool IsW16H9() const { return Aspect() > 1.6f; }
    bool IsW16H10(bool w16H10Layout) const { return w16H10Layout && Aspect() == 1.6f; }
    bool IsW3H2(bool w16H10Layout) const { return Aspect() == 1.5f || IsW16H10(!w16H10Layout); }

private:
    Inject<Screen> _screen;
};

/// Per cent of the view; world units at the middle anchor.
struct AnchorOffsets {
    float corner = 0;
    float x = 0;
    float y = 0;

    void Describe(Fields& fields);
};

/// Places and scales a node of the world at an anchor of a view centred on the origin. After its first frame it does
/// no more each frame, but places the node anew whenever the screen takes another size.
class PositioningNoUi final : public PositioningBase {
public:
    void Describe(Fields& fields) override;

    /// Chooses the offsets for this screen, and places the node.
    void RegeneratePositioning();
    /// Places the node with the offsets last chosen.
    void CalculatePositions();
    void SetOffsetYw16H9(float offset) { _w16h9.y = offset; }

private:
    void Awake() override;
    void Update() override;
    Routine SettleAtEndOfFrame();
    AnchorOffsets OffsetsForScreen() const;
    Vec2 PlaceIn(Vec2 view) const;

    Inject<Stage> _stage;
    AlignmentType _anchor = AlignmentType::MiddleMiddle;
    bool _launchOnUpdate = false;
    bool _keepsScale = false;
    Handle<Node> _relativeTo;
    bool _horizontalReference = false;
    Handle<Node> _paytable;
    float _offsetYPaytableVisible = 0;
    AnchorOffsets _w16h9;
    AnchorOffsets _w18h9;
    AnchorOffsets _w185h9;
    AnchorOffsets _w4h3;
    AnchorOffsets _w3h2;
    /// Without a set of its own, 16:10 takes that of 3:2.
    std::optional<AnchorOffsets> _w16h10;
    AnchorOffsets _current;
    bool _settled = false;
};

}  // namespace plexo::app

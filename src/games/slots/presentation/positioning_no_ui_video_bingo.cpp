/*
 * Turns an anchor, percent offsets and a view size into a world position and a scale for one
 * element. Arrange measures the node and its surroundings, hands them to CalculatePositions, which
 * touches no node, and applies the result. The anchor decides both axes first; a reference, if
 * there is one, then replaces one of them.
 */
#include "games/slots/presentation/positioning_no_ui_video_bingo.h"

#include "engine/graphics/image.h"

namespace plexo::games::slots {
namespace {

constexpr float kWideFrom = 1.6f;
constexpr float kDesignAspect = 16.0f / 9;

AnchorOffsets OffsetsFor(const ElementLayout& layout, float aspect) {
    const AnchorOffsets& wide = layout.w16h9;
    if (aspect >= kWideFrom) return wide;
    // Each offset falls back by itself: a w4h3 of {0, 5, 0} over a w16h9 of {0, 3, 2} gives {0, 5,
    // 2}.
    const auto either = [](float own, float fallback) { return own != 0 ? own : fallback; };
    return {either(layout.w4h3.corner, wide.corner), either(layout.w4h3.x, wide.x), either(layout.w4h3.y, wide.y)};
}

/// From half the screen on, an offset from the left or the top measures to the element's middle.
float HalvesPassed(float percent) {
    // 49.9 floors to 49 and gives 0, 50 gives 1, 100 gives 2.
    return std::trunc(std::floor(percent) / 50);
}

/// Of the box round the node's place and its pictures; texts do not count.
Vec2 BoxSize(const Node& node) {
    // Starts as a point, so a node without pictures has size 0, and a picture from 1 to 3 beside a
    // node at 0 measures 3, not 2.
    Rect box{node.WorldPosition(), node.WorldPosition()};
    for (const Handle<Image>& image : node.GetComponentsInChildren<Image>()) {
        const Rect bounds = image->Bounds();
        box = {{std::min(box.min.x, bounds.min.x), std::min(box.min.y, bounds.min.y)},
               {std::max(box.max.x, bounds.max.x), std::max(box.max.y, bounds.max.y)}};
    }
    return box.Size();
}

}  // namespace

PLEXO_COMPONENT(PositioningNoUiVideoBingo);

ElementPlacement CalculatePositions(const ElementLayout& layout, const ElementSurroundings& surroundings) {
    const Vec2 view = surroundings.viewSize;
    AnchorOffsets percent = OffsetsFor(layout, view.x / view.y);
    if (surroundings.isCardUnderPaytable) percent.y = layout.offsetYPaytableVisible;

    // A 4:3 view gives 1.33 / 1.78 = 0.75. The half size below includes this, so offsets run to
    // the edges of the scaled element.
    const float scale = layout.changeSprite ? 1 : view.x / view.y / kDesignAspect;
    const Vec2 half = surroundings.elementSize * scale / 2;
    const auto [isCorner, side] = GetAlignmentPosition(layout.anchor);
    // A corner offset goes by half the width, but by the whole height.
    const bool byCorner = isCorner && percent.corner != 0;
    const Vec2 offset = (byCorner ? Vec2{percent.corner / 2, percent.corner} : Vec2{percent.x, percent.y}) * view / 100;
    // How far the element's middle lies from the view's centre. In a view 16 wide, an element 2
    // wide at 10 percent gets 8 - 1 - 1.6 = 5.4, which leaves 1.6 free at the edge.
    const Vec2 reach = view / 2 - half - offset;

    Vec2 position;
    // At 50 percent the same element has a reach of 8 - 1 - 8 = -1, so x is 1 - 1 = 0: its middle
    // is on the offset.
    if (side.x == 0) position.x = -reach.x - half.x * HalvesPassed(percent.x);
    if (side.x == 1) position.x = reach.x;
    if (side.y == 0) position.y = -reach.y;
    if (side.y == 1) position.y = reach.y + half.y * HalvesPassed(percent.y);

    const std::optional<Rect>& reference = surroundings.reference;
    // The near edge, not the middle, lands at the offset from the reference. The other axis keeps
    // what the anchor gave it.
    if (reference && layout.horizontalReference) position.x = reference->max.x + half.x + offset.x;
    if (reference && !layout.horizontalReference) position.y = reference->min.y - half.y - offset.y;
    return {position, scale};
}

void PositioningNoUiVideoBingo::Describe(Fields& fields) {
    fields.Required("anchor", _layout.anchor);
    fields.Optional("relativeToObject", _relativeTo);
    fields.Optional("horizontalReference", _layout.horizontalReference);
    fields.Optional("w16h9", _layout.w16h9);
    fields.Optional("w4h3", _layout.w4h3);
    fields.Optional("offsetYPaytableVisible", _layout.offsetYPaytableVisible);
    fields.Optional("paytable", _paytable);
    fields.Optional("changeSprite", _layout.changeSprite);
}

void PositioningNoUiVideoBingo::Arrange(Vec2 viewSize) const {
    Node& node = GetNode();
    // The size must be taken at scale 1, because CalculatePositions applies the scale itself; one
    // left from an earlier call would count twice.
    node.SetScale(1);
    ElementSurroundings surroundings{viewSize, BoxSize(node)};
    if (_relativeTo) surroundings.reference = Rect::Around(_relativeTo->WorldPosition(), BoxSize(*_relativeTo));
    surroundings.isCardUnderPaytable =
        _paytable && _paytable->IsActiveSelf() && node.Name().find("Card") != std::string::npos;

    const auto [position, scale] = CalculatePositions(_layout, surroundings);
    node.SetScale(scale);
    node.SetWorldPosition(position);
}

}  // namespace plexo::games::slots

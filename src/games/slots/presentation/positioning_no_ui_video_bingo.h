// Places an element of the world at one of the screen's nine anchors. It is an aid for authoring: in play an element
// keeps the place that its template gives it.
#pragma once

#include "app/ui/positioning.h"

namespace plexo::games::slots {

struct ElementLayout {
    AlignmentType anchor = AlignmentType::MiddleMiddle;
    /// Beside the reference, not below it.
    bool horizontalReference = false;
    AnchorOffsets w16h9;
    /// An offset of 0 keeps the wide one.
    AnchorOffsets w4h3;
    /// For a card, while the paytable is shown.
    float offsetYPaytableVisible = 0;
    /// The element has a picture for each shape of screen, so it is not scaled.
    bool changeSprite = false;
};

/// In world units, around the origin.
struct ElementSurroundings {
    Vec2 viewSize;
    /// Before it is scaled.
    Vec2 elementSize;
    std::optional<Rect> reference;
    bool isCardUnderPaytable = false;
};

struct ElementPlacement {
    Vec2 position;
    float scale = 1;
};

ElementPlacement CalculatePositions(const ElementLayout& layout, const ElementSurroundings& surroundings);

class PositioningNoUiVideoBingo final : public Component {
public:
    void Describe(Fields& fields) override;

    /// For a tool: lays the node out for a view of that size.
    void Arrange(Vec2 viewSize) const;

private:
    void Start() override { Destroy(); }

    ElementLayout _layout;
    Handle<Node> _relativeTo;
    Handle<Node> _paytable;
};

}  // namespace plexo::games::slots

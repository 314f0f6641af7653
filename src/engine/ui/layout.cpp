/*
 * Computes sizes and positions of UI nodes, one axis at a time. The layout phase collects the
 * nodes of enabled controllers, sorts them by depth and arranges parents before children, with all
 * widths done before the heights. A linear group asks its members for an Extent through Request,
 * which starts from a fitter's content measurement and lets a LayoutElement override parts of it;
 * a nested group answers through Measure. Measuring reads the sizes nodes have at that moment, so
 * heights depend on the widths already being settled.
 */
#include "engine/ui/layout.h"

#include "engine/core/loop.h"
#include "engine/graphics/graphic.h"

namespace plexo::engine {
namespace {

/// Also on an inactive node, so that a window can be laid out before it is shown.
template <class T>
T* Enabled(const Node& node) {
    // Takes the first match in component order. The cast accepts derived types, so asking for a
    // LayoutGroup finds a row, a column or a grid.
    for (const auto& component : node.Components()) {
        if (!component->IsEnabled() || component->IsDestroyed()) continue;
        if (T* const found = dynamic_cast<T*>(component.get())) return found;
    }
    return nullptr;
}

bool IsIgnored(const Node& node) {
    const LayoutElement* const element = Enabled<LayoutElement>(node);
    return element && element->IsIgnored();
}

Extent ContentExtent(const Node& node, Axis axis) {
    // A group wins over a graphic on the same node: a panel with a background is measured by its
    // children, not by its picture.
    if (const LayoutGroup* const group = Enabled<LayoutGroup>(node)) return group->Measure(axis);
    const Graphic* const graphic = Enabled<Graphic>(node);
    if (!graphic) return {};
    // A text can give way in width, by wrapping or shrinking.
    if (axis == Axis::Horizontal) return {0, graphic->PreferredSize().x};
    // Text is measured at the width the horizontal pass has just set, so its wrapped lines count.
    // A width of 0 would be a meaningless limit, so the graphic is then measured without one.
    const float width = node.Size().x;
    const float height = graphic->PreferredSize(width > 0 ? std::optional(width) : std::nullopt).y;
    return {height, height};
}

/// Nothing for a node that simply has a size.
std::optional<Extent> Request(const Node& node, Axis axis) {
    std::optional<Extent> extent;
    const SizeFitter* const fitter = Enabled<SizeFitter>(node);
    // The fitter gives the base and the element then replaces single parts of it. With neither,
    // the result stays empty, which tells the caller to fall back on the node's current size.
    if (fitter && fitter->Fits(axis)) extent = ContentExtent(node, axis);
    if (const LayoutElement* const element = Enabled<LayoutElement>(node)) element->Override(axis, extent);
    return extent;
}

void SetLength(Node& node, Axis axis, float length) {
    // Writes only on a change, so a settled layout leaves the node untouched.
    if (Along(axis, node.Size()) != length) node.SetSize(WithAlong(axis, node.Size(), length));
}

void ArrangeNode(Node& node, Axis axis) {
    // The order matters: the scaler and the fitter set this node's own size, which the group then
    // divides among the children.
    if (ScaleToHeight* const scaler = Enabled<ScaleToHeight>(node)) scaler->Arrange(axis);
    if (SizeFitter* const fitter = Enabled<SizeFitter>(node)) fitter->Arrange(axis);
    if (LayoutGroup* const group = Enabled<LayoutGroup>(node)) group->Arrange(axis);
}

void ArrangeSubtree(Node& node, Axis axis) {
    // The parent goes first because its children are sized from its room. Inactive children are
    // skipped with all below them, but the node passed in is arranged whether it is active or not.
    ArrangeNode(node, axis);
    for (std::size_t i = 0; i < node.ChildCount(); ++i) {
        if (node.Child(i).IsActiveSelf()) ArrangeSubtree(node.Child(i), axis);
    }
}

int Depth(const Node& node) {
    return node.Parent() ? Depth(*node.Parent()) + 1 : 0;
}

int CeilDivide(int count, int divisor) {
    // Rounds up for a count of 0 or more and a positive divisor: 7 members in 3 columns give (7 +
    // 2) / 3 = 3 rows.
    return (count + divisor - 1) / divisor;
}

}  // namespace

PLEXO_COMPONENT(LayoutElement);
PLEXO_COMPONENT(SizeFitter);
PLEXO_COMPONENT(ScaleToHeight);
PLEXO_COMPONENT(HorizontalLayout);
PLEXO_COMPONENT(VerticalLayout);
PLEXO_COMPONENT(GridLayout);

void ReadField(const Field& field, Padding& value) {
    std::array<float, 4> sides{};
    if (field.Value().IsArray()) {
        ReadField(field, sides);
    } else {
        ReadField(field, sides[0]);
        sides.fill(sides[0]);
    }
    value = {sides[0], sides[1], sides[2], sides[3]};
}

void RebuildLayout(Node& node) {
    for (const Axis axis : kAxes) ArrangeSubtree(node, axis);
}

Layouts::Layouts(Loop& loop) {
    loop.On(Phase::Layout).Add(this, &Layouts::ArrangeAll);
}

void Layouts::Add(LayoutController& controller) {
    _controllers.emplace_back(controller);
}

void Layouts::ArrangeAll() {
    // Controllers do not sign off when they go away; their emptied handles are dropped here,
    // before anything dereferences them.
    std::erase_if(_controllers, [](const Handle<LayoutController>& controller) { return !controller; });
    std::vector<std::pair<int, Node*>> nodes;
    for (const Handle<LayoutController>& controller : _controllers) {
        // Depth is worked out anew in each pass, so a node that has moved to another parent is
        // still arranged after that parent.
        if (controller->IsActiveAndEnabled()) nodes.emplace_back(Depth(controller->GetNode()), &controller->GetNode());
    }
    // A node with both a fitter and a group is listed twice. Sorting by depth and then by pointer
    // puts such twins side by side, which the removal of duplicates needs.
    std::ranges::sort(nodes);
    nodes.erase(std::ranges::unique(nodes).begin(), nodes.end());
    for (const Axis axis : kAxes) {
        for (const auto& [depth, node] : nodes) ArrangeNode(*node, axis);
    }
}

void LayoutController::Awake() {
    _layouts->Add(*this);
}

void LayoutElement::Describe(Fields& fields) {
    fields.Optional("minWidth", _width.min);
    fields.Optional("minHeight", _height.min);
    fields.Optional("preferredWidth", _width.preferred);
    fields.Optional("preferredHeight", _height.preferred);
    fields.Optional("flexibleWidth", _width.flexible);
    fields.Optional("flexibleHeight", _height.flexible);
    fields.Optional("ignore", _ignore);
}

void LayoutElement::Override(Axis axis, std::optional<Extent>& extent) const {
    const Wish& wish = Of(axis);
    // Without any wish the extent is left as it is, even when empty. Filling it with zeros would
    // make a linear group collapse the node instead of using its current size.
    if (!wish.min && !wish.preferred && !wish.flexible) return;
    const Extent own = extent.value_or(Extent());
    const float min = wish.min.value_or(own.min);
    // The preferred length is raised to the minimum where needed: a minimum of 50 over a text that
    // prefers 30 gives 50 for both.
    extent = {min, std::max(min, wish.preferred.value_or(own.preferred)), wish.flexible.value_or(own.flexible)};
}

void SizeFitter::Describe(Fields& fields) {
    fields.Optional("width", _width);
    fields.Optional("height", _height);
}

void SizeFitter::Arrange(Axis axis) {
    Node& node = GetNode();
    // A group has taken the wish into account, and has the last word.
    const bool inGroup = Enabled<LayoutGroup>(*node.Parent()) && !IsIgnored(node);
    if (Fits(axis) && !inGroup) SetLength(node, axis, Request(node, axis).value_or(Extent()).preferred);
}

void ScaleToHeight::Describe(Fields& fields) {
    fields.Required("height", _height);
    fields.Optional("most", _most);
}

void ScaleToHeight::Arrange(Axis axis) {
    Node& node = GetNode();
    // Both dimensions are set in the horizontal pass, so that the children already find the final
    // width and height in their own passes.
    if (axis != Axis::Horizontal || !node.Parent() || _height <= 0) return;
    const Vec2 room = node.Parent()->Size();
    // With a height of 600 in a parent of 1200 by 900, the scale is 1.5 and the size becomes 800
    // by 600, which covers the parent once scaled. If the limit is 1, the size is 1200 by 900
    // instead.
    const float scale = std::min(room.y / _height, _most);
    if (scale <= 0) return;
    if (node.Scale() != Vec2{scale, scale}) node.SetScale(scale);
    if (node.Size() != room / scale) node.SetSize(room / scale);
}

void LayoutGroup::Describe(Fields& fields) {
    fields.Optional("padding", _padding);
    fields.Optional("align", _alignment);
}

std::vector<Node*> LayoutGroup::Members() const {
    std::vector<Node*> members;
    for (std::size_t i = 0; i < GetNode().ChildCount(); ++i) {
        Node& child = GetNode().Child(i);
        // Measure and Arrange both use this list, so a group asks for room for exactly the
        // children it places.
        if (child.IsActiveSelf() && !child.IsDestroyed() && !IsIgnored(child)) members.push_back(&child);
    }
    return members;
}

float LayoutGroup::AlignedStart(Axis axis, float length) const {
    // The enumerators run row by row through a 3 by 3 table, so their order must not change. Right
    // is 5: column 2 gives a share of 1, row 1 a share of 0.5. With a room of 200, a length of 80
    // and a left padding of 10, it starts at 10 + 120 = 130.
    const int cell = static_cast<int>(_alignment);
    const float share = static_cast<float>(axis == Axis::Horizontal ? cell % 3 : cell / 3) / 2;
    return _padding.Leading(axis) + (Room(axis) - length) * share;
}

void LayoutGroup::Place(Node& child, Axis axis, float start, float length) {
    SetLength(child, axis, length);
    // The start counts from the left or the top, while local y grows upwards and the position is
    // that of the pivot. In a parent reaching up to y = 50, a start of 10, a length of 20 and a
    // middle pivot give 50 - 10 - 10 = 30.
    const Rect outer = child.Parent()->LocalRect();
    const float place = axis == Axis::Horizontal ? outer.min.x + start + length * child.Pivot().x
                                                 : outer.max.y - start - length * (1 - child.Pivot().y);
    if (Along(axis, child.LocalPosition()) != place)
        child.SetLocalPosition(WithAlong(axis, child.LocalPosition(), place));
}

void LinearLayout::Describe(Fields& fields) {
    LayoutGroup::Describe(fields);
    fields.Optional("spacing", _spacing);
    fields.Optional("expandWidth", _expandWidth);
    fields.Optional("expandHeight", _expandHeight);
}

Extent LinearLayout::ExtentOf(const Node& child, Axis axis) const {
    const bool expands = axis == Axis::Horizontal ? _expandWidth : _expandHeight;
    // An expanded child's size is this group's own doing, so it says nothing of what the child needs.
    const float length = expands ? 0 : Along(axis, child.Size());
    // A child that asks for nothing keeps its size: with minimum and preferred equal, it cannot be
    // squeezed.
    Extent extent = Request(child, axis).value_or(Extent{length, length});
    if (expands) extent.flexible = std::max(extent.flexible, 1.0f);
    return extent;
}

Extent LinearLayout::Measure(Axis axis) const {
    const std::vector<Node*> members = Members();
    Extent total;
    for (const Node* member : members) {
        const Extent extent = ExtentOf(*member, axis);
        // Lengths add up along the direction, while across it the largest member decides. Members
        // of 40 and 60 with a spacing of 5 and a padding of 10 on both sides ask for 125 along the
        // row.
        total.min = axis == _direction ? total.min + extent.min : std::max(total.min, extent.min);
        total.preferred =
            axis == _direction ? total.preferred + extent.preferred : std::max(total.preferred, extent.preferred);
    }
    // An empty group has no gaps, and the unsigned size must not be reduced below 0.
    const bool spaced = axis == _direction && !members.empty();
    const float fixed = GetPadding().Total(axis) + (spaced ? _spacing * static_cast<float>(members.size() - 1) : 0);
    // Flexibility is not passed on: a nested group takes spare room only if its own LayoutElement
    // or the outer group's expansion says so.
    return {total.min + fixed, total.preferred + fixed};
}

void LinearLayout::Arrange(Axis axis) {
    const std::vector<Node*> members = Members();
    // A group with no length is only a point to align on: nothing is squeezed to fit it.
    const bool bounded = Room(axis) > 0;
    if (axis != _direction) {
        for (Node* member : members) {
            const Extent extent = ExtentOf(*member, axis);
            // Across the direction, members do not compete. A flexible one takes the whole room,
            // another at most its preferred length, but its minimum holds even if it then sticks
            // out.
            const float fitted = extent.flexible > 0 ? Room(axis) : std::min(Room(axis), extent.preferred);
            const float length = bounded ? std::max(extent.min, fitted) : extent.preferred;
            Place(*member, axis, AlignedStart(axis, length), length);
        }
        return;
    }

    std::vector<Extent> extents;
    Extent sum;
    for (const Node* member : members) {
        const Extent& extent = extents.emplace_back(ExtentOf(*member, axis));
        sum = {sum.min + extent.min, sum.preferred + extent.preferred, sum.flexible + extent.flexible};
    }
    const float gaps = _spacing * (static_cast<float>(members.size()) - 1);
    const float room = Room(axis) - gaps;
    // The share of the way from minimum to preferred that the room allows: minimums of 100,
    // preferred lengths of 200 and a room of 150 give 0.5. Below the minimums it stays 0 and the
    // members overflow.
    const float granted =
        bounded && sum.preferred > sum.min ? Clamp01((room - sum.min) / (sum.preferred - sum.min)) : 1;
    // Room beyond the preferred lengths is split by flexibility: 100 left over for a total of 2
    // gives 50 per unit.
    const float spare = sum.flexible > 0 ? std::max(0.0f, room - sum.preferred) / sum.flexible : 0;
    const auto lengthOf = [&](const Extent& e) { return Lerp(e.min, e.preferred, granted) + spare * e.flexible; };

    // The length is linear in the extent, so applying it to the sum gives the total of all
    // members, and the row is aligned as one block.
    float start = AlignedStart(axis, lengthOf(sum) + gaps);
    for (std::size_t i = 0; i < members.size(); ++i) {
        Place(*members[i], axis, start, lengthOf(extents[i]));
        start += lengthOf(extents[i]) + _spacing;
    }
}

void GridLayout::Describe(Fields& fields) {
    LayoutGroup::Describe(fields);
    fields.Required("cellSize", _cellSize);
    fields.Optional("spacing", _spacing);
    fields.Optional("columns", _columns);
    fields.Optional("rows", _rows);
    // Columns divides by this sum.
    if (_cellSize.x + _spacing.x <= 0) fields.Fail("a cell needs a width");
}

int GridLayout::Columns(int members) const {
    // A fixed column count wins over a row count, and both win over fitting to the width. The
    // result is at least 1, as other methods divide by it.
    if (_columns > 0) return _columns;
    if (_rows > 0) return std::max(1, CeilDivide(members, _rows));
    // The last column needs no gap, so one spacing is added to the room: 320 with cells of 100 and
    // gaps of 10 gives 330 / 110 = 3. The small extra keeps rounding from losing that third
    // column, and the cap below keeps the cast in range.
    const float fitting = (Room(Axis::Horizontal) + _spacing.x + 0.01f) / (_cellSize.x + _spacing.x);
    return fitting > 1 ? static_cast<int>(std::min(fitting, static_cast<float>(members) + 1)) : 1;
}

float GridLayout::Span(Axis axis, int members) const {
    const int columns = Columns(members);
    const int cells = axis == Axis::Horizontal ? std::min(members, columns) : CeilDivide(members, columns);
    // Takes off the gap after the last cell; without members there is no such gap and the span is
    // 0.
    return cells > 0 ? static_cast<float>(cells) * Along(axis, _cellSize + _spacing) - Along(axis, _spacing) : 0;
}

Extent GridLayout::Measure(Axis axis) const {
    // Minimum and preferred are equal, so a surrounding row does not squeeze the grid. Its height
    // follows from the column count, which may depend on the current width.
    const float length = Span(axis, static_cast<int>(Members().size())) + GetPadding().Total(axis);
    return {length, length};
}

void GridLayout::Arrange(Axis axis) {
    const std::vector<Node*> members = Members();
    const int count = static_cast<int>(members.size());
    const int columns = Columns(count);
    const float start = AlignedStart(axis, Span(axis, count));
    for (int i = 0; i < count; ++i) {
        // With 3 columns, member 4 lands in column 1 of row 1. A short last row starts at the same
        // left edge as the others.
        const auto cell = static_cast<float>(axis == Axis::Horizontal ? i % columns : i / columns);
        Place(*members[i], axis, start + cell * Along(axis, _cellSize + _spacing), Along(axis, _cellSize));
    }
}

}  // namespace plexo::engine

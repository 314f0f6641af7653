#pragma once

#include <limits>

#include "engine/scene/component.h"
#include "engine/ui/axis.h"

namespace plexo::engine {

class LayoutController;
class Loop;

/// `[left, top, right, bottom]`, or one number for all.
struct Padding {
    float left = 0;
    float top = 0;
    float right = 0;
    float bottom = 0;

    float Leading(Axis axis) const { return axis == Axis::Horizontal ? left : top; }
    float Total(Axis axis) const { return axis == Axis::Horizontal ? left + right : top + bottom; }
};
void ReadField(const Field& field, Padding& value);

enum class ChildAlignment { TopLeft, Top, TopRight, Left, Center, Right, BottomLeft, Bottom, BottomRight };

/// What a node asks for along one axis. Spare room is shared out in proportion to `flexible`.
struct Extent {
    float min = 0;
    float preferred = 0;
    float flexible = 0;
};

/// Overrides what its node asks of a layout.
class LayoutElement final : public Component {
public:
    void Describe(Fields& fields) override;

    float Min(Axis axis) const { return Of(axis).min.value_or(0); }
    void SetMin(Axis axis, float length) { Of(axis).min = length; }
    void SetPreferred(Axis axis, float length) { Of(axis).preferred = length; }
    /// An ignored node is left where it is.
    bool IsIgnored() const { return _ignore; }
    void SetIgnored(bool ignore) { _ignore = ignore; }
    void Override(Axis axis, std::optional<Extent>& extent) const;

private:
    struct Wish {
        std::optional<float> min;
        std::optional<float> preferred;
        std::optional<float> flexible;
    };

    Wish& Of(Axis axis) { return axis == Axis::Horizontal ? _width : _height; }
    const Wish& Of(Axis axis) const { return axis == Axis::Horizontal ? _width : _height; }

    Wish _width;
    Wish _height;
    bool _ignore = false;
};

/// Runs the layout phase: all widths from the outside in, then all heights, which may depend on them.
class Layouts final : public Object {
public:
    explicit Layouts(Loop& loop);

    void Add(LayoutController& controller);

private:
    void ArrangeAll();

    std::vector<Handle<LayoutController>> _controllers;
};

/// Sizes or places nodes in every frame's layout phase, while it is enabled.
class LayoutController : public Component {
public:
    virtual void Arrange(Axis axis) = 0;

private:
    void Awake() override;

    Inject<Layouts> _layouts;
};

/// Gives its node the size that its text, group or LayoutElement prefers.
class SizeFitter final : public LayoutController {
public:
    void Describe(Fields& fields) override;
    bool Fits(Axis axis) const { return axis == Axis::Horizontal ? _width : _height; }
    void Arrange(Axis axis) override;

private:
    bool _width = false;
    bool _height = false;
};

/// Scales its node evenly so that `height` fills its parent's height, by no more than `most`, and spreads it over the
/// parent at that scale: what is laid out for a short screen grows into the room of a taller one.
class ScaleToHeight final : public LayoutController {
public:
    void Describe(Fields& fields) override;
    void Arrange(Axis axis) override;

private:
    float _height = 0;
    float _most = std::numeric_limits<float>::max();
};

/// Places its node's active children.
class LayoutGroup : public LayoutController {
public:
    void Describe(Fields& fields) override;

    const Padding& GetPadding() const { return _padding; }
    void SetPadding(Padding padding) { _padding = padding; }
    void SetAlignment(ChildAlignment alignment) { _alignment = alignment; }
    virtual Extent Measure(Axis axis) const = 0;

protected:
    std::vector<Node*> Members() const;
    /// The node's length without the padding.
    float Room(Axis axis) const { return Along(axis, GetNode().Size()) - _padding.Total(axis); }
    /// Where something of that length begins, from the left or the top, when it is aligned in the room.
    float AlignedStart(Axis axis, float length) const;
    static void Place(Node& child, Axis axis, float start, float length);

private:
    Padding _padding;
    ChildAlignment _alignment = ChildAlignment::Center;
};

/// A row or a column.
class LinearLayout : public LayoutGroup {
public:
    void Describe(Fields& fields) override;

    float Spacing() const { return _spacing; }
    void SetSpacing(float spacing) { _spacing = spacing; }
    /// Along that axis the children fill the room.
    void SetExpands(Axis axis, bool expand) { (axis == Axis::Horizontal ? _expandWidth : _expandHeight) = expand; }
    Extent Measure(Axis axis) const override;
    void Arrange(Axis axis) override;

protected:
    explicit LinearLayout(Axis direction) : _direction(direction) {}

private:
    Extent ExtentOf(const Node& child, Axis axis) const;

    Axis _direction;
    float _spacing = 0;
    bool _expandWidth = false;
    bool _expandHeight = false;
};

class HorizontalLayout final : public LinearLayout {
public:
    HorizontalLayout() : LinearLayout(Axis::Horizontal) {}
};

class VerticalLayout final : public LinearLayout {
public:
    VerticalLayout() : LinearLayout(Axis::Vertical) {}
};

/// Equal cells, filled row by row from the top left.
class GridLayout final : public LayoutGroup {
public:
    void Describe(Fields& fields) override;

    void SetCellSize(Vec2 size) { _cellSize = size; }
    /// 0 for as many as fit.
    void SetColumns(int columns) { _columns = columns; }
    Extent Measure(Axis axis) const override;
    void Arrange(Axis axis) override;

private:
    int Columns(int members) const;
    float Span(Axis axis, int members) const;

    Vec2 _cellSize;
    Vec2 _spacing;
    int _columns = 0;
    int _rows = 0;
};

/// Lays out a node and what is active below it now, for code that needs the result before the layout phase.
void RebuildLayout(Node& node);

}  // namespace plexo::engine

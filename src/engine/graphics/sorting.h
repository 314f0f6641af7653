#pragma once

namespace plexo::engine {

class Fields;

/// From back to front. Content writes the name or the number.
enum class SortingLayer {
    Background = -1,
    Default,
    Foreground,
    Hud,
    Window,
    Popup,
    Effects,
    Tutorial,
    Loading,
    System
};

/// A place in the drawing order: the layer decides, then the order, then the distance from the camera, then the tree.
struct Sorting {
    SortingLayer layer = SortingLayer::Default;
    int order = 0;
};

/// The part shared by all that can be sorted: graphics, sorting groups and canvases.
class Sortable {
public:
    const Sorting& GetSorting() const { return _sorting; }
    SortingLayer GetSortingLayer() const { return _sorting.layer; }
    void SetSortingLayer(SortingLayer layer) { _sorting.layer = layer; }
    int SortingOrder() const { return _sorting.order; }
    void SetSortingOrder(int order) { _sorting.order = order; }

protected:
    ~Sortable() = default;
    void DescribeSorting(Fields& fields);

private:
    Sorting _sorting;
};

}  // namespace plexo::engine

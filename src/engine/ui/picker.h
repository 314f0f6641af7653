#pragma once

#include "engine/ui/scroll_view.h"

namespace plexo::engine {

/// A scroll view that always comes to rest with one item, an active child of its content, in the viewport's middle.
class Picker : public ScrollView, public IPressHandler {
public:
    void Describe(Fields& fields) override;

    std::vector<Handle<Node>> Items() const;
    /// The item it rests on or is on its way to.
    int SelectedIndex() const { return _target; }
    int NearestIndex() const { return IndexNearest(Offset()); }
    virtual void ScrollToItemIndex(int index) { ScrollTo(index, false); }
    /// An index with no item is ignored. `immediate` also works while the picker is disabled.
    void ScrollTo(int index, bool immediate);

    /// It came to rest on another item. The first item it rests on is reported too, late in its first frame.
    Event<Handle<Node>> OnItemSelected;

protected:
    void Start() override;
    void OnEndDrag(const PointerEvent& event) override;
    /// Chooses where to go when a drag ends: by default the item nearest to where the fling is heading.
    virtual void ScrollToNearOnEndDrag();

private:
    void OnPointerClick(const PointerEvent& event) override;
    void OnWheel(float notches) override;
    Range RestRange() const override;
    void Coast(float seconds) override;
    float OffsetOf(const Node& item) const;
    int IndexNearest(float offset) const;

    int _target = 0;
    bool _selectOnClick = true;
    Handle<Node> _reportedItem;
};

}  // namespace plexo::engine

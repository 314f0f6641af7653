/*
 * Turns free scrolling into a choice among items. Drag ends, clicks and wheel notches only set a
 * target index through ScrollTo. Coast, which the base calls from LateUpdate while no drag is on,
 * eases the offset towards that item and fires OnItemSelected on arrival. OffsetOf translates an
 * item into the scroll offset that centres it, and the rest range, the nearest index and the
 * movement all build on it.
 */
#include "engine/ui/picker.h"

#include "engine/ui/layout.h"

namespace plexo::engine {
namespace {

constexpr float kSettleRate = 14;
constexpr float kArrivalDistance = 1;
/// A fling counts for as far as it would go in this time.
constexpr float kFlingSeconds = 0.15f;

}  // namespace

PLEXO_COMPONENT(Picker);

void Picker::Describe(Fields& fields) {
    ScrollView::Describe(fields);
    // The base can do without content, but Items dereferences it.
    if (!Content()) fields.Fail("the field 'content' is missing");
    fields.Optional("selected", _target);
    fields.Optional("selectOnClick", _selectOnClick);
}

void Picker::Start() {
    ScrollTo(_target, true);
}

std::vector<Handle<Node>> Picker::Items() const {
    std::vector<Handle<Node>> items = Content()->Children();
    std::erase_if(items, [](const Handle<Node>& item) { return !item->IsActiveSelf(); });
    return items;
}

void Picker::ScrollTo(int index, bool immediate) {
    const std::vector<Handle<Node>> items = Items();
    if (index < 0 || index >= std::ssize(items)) return;
    // A new target forgets the last report, so turning back to the same item before arriving
    // elsewhere reports it again.
    if (std::exchange(_target, index) != index) _reportedItem = {};
    StopMovement();
    if (!immediate) return;
    // The offset is read from the items' positions, which may not have been laid out yet.
    RebuildLayout(*Content());
    SetOffset(OffsetOf(*items[index]));
}

float Picker::OffsetOf(const Node& item) const {
    // Measured inside the viewport, since a window that is opening may have no size in the world yet.
    const Vec2 inContent = item.LocalPosition() + item.LocalRect().Centre() * item.Scale();
    const Vec2 centre = Content()->LocalPosition() + inContent * Content()->Scale();
    // Adds the distance still to go to the current offset, so the result is the same wherever the
    // content is now. An item 30 below the middle of a vertical view at offset 100 gives 130.
    return Offset() + Along(Direction(), Viewport().LocalRect().Centre() - centre) * OffsetSign();
}

int Picker::IndexNearest(float offset) const {
    const std::vector<Handle<Node>> items = Items();
    const auto distance = [&](const Handle<Node>& item) { return std::abs(OffsetOf(*item) - offset); };
    // Without items this gives 0, which ScrollTo ignores.
    return static_cast<int>(std::ranges::min_element(items, {}, distance) - items.begin());
}

Picker::Range Picker::RestRange() const {
    const std::vector<Handle<Node>> items = Items();
    if (items.empty()) return ScrollView::RestRange();
    const auto [min, max] = std::minmax({OffsetOf(*items.front()), OffsetOf(*items.back())});
    return {min, max};
}

void Picker::OnEndDrag(const PointerEvent& event) {
    // Disabling the view ends a drag early; its late end must not choose a new target.
    if (!IsDragging()) return;
    ScrollView::OnEndDrag(event);
    ScrollToNearOnEndDrag();
}

void Picker::ScrollToNearOnEndDrag() {
    ScrollTo(IndexNearest(Offset() + Velocity() * OffsetSign() * kFlingSeconds), false);
}

void Picker::OnPointerClick(const PointerEvent& event) {
    const std::vector<Handle<Node>> items = Items();
    const auto clicked = std::ranges::find_if(
        items, [&](const Handle<Node>& item) { return item->LocalRect().Contains(event.PositionIn(*item)); });
    if (_selectOnClick && clicked != items.end()) ScrollToItemIndex(static_cast<int>(clicked - items.begin()));
}

void Picker::OnWheel(float notches) {
    const int next = _target + (notches < 0 ? 1 : -1);
    if (!IsDragging() && next >= 0 && next < std::ssize(Items())) ScrollToItemIndex(next);
}

void Picker::Coast(float seconds) {
    const std::vector<Handle<Node>> items = Items();
    if (items.empty()) return;
    // Items may have gone since the target was set.
    _target = std::clamp(_target, 0, static_cast<int>(items.size()) - 1);
    const Handle<Node>& item = items[_target];
    const float goal = OffsetOf(*item);
    // The remaining distance shrinks exponentially, so the pace does not depend on the frame rate:
    // after 1/60 s about 79% is left.
    const float next = Lerp(goal, Offset(), std::exp(-kSettleRate * seconds));
    if (std::abs(next - goal) > kArrivalDistance) return SetOffset(next);

    if (std::abs(Offset() - goal) > kArrivalDistance / 100) SetOffset(goal);
    // Fires once per arrival, not in every frame at rest.
    if (std::exchange(_reportedItem, item) != item) OnItemSelected.Fire(item);
}

}  // namespace plexo::engine

// What the models do to a list of avatars, skins or frames.
#pragma once

#include <algorithm>

#include "userzone/presentation/editor_signals.h"

namespace plexo::userzone {

/// Moves the unseen items to the front and numbers them all. True when there are any.
template <class Items>
bool ArrangeNotSeenFirst(Items& items) {
    const auto seen = std::ranges::stable_partition(items, [](const auto& item) { return item->notSeenElement; });
    for (Int index = 0; const auto& item : items) item->itemIndex = index++;
    return seen.begin() != items.begin();
}

/// The place of the first item that matches, or kNoItem.
template <class Items, class Predicate>
Int FindItem(const Items& items, Predicate matches) {
    const auto found = std::ranges::find_if(items, [&](const auto& item) { return matches(*item); });
    return found == items.end() ? kNoItem : static_cast<Int>(found - items.begin());
}

/// Null outside the list.
template <class Item>
Item* ItemAt(const std::vector<std::shared_ptr<Item>>& items, Int index) {
    return index >= 0 && index < std::ssize(items) ? items[index].get() : nullptr;
}

}  // namespace plexo::userzone

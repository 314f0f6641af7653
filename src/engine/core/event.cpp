/*
 * Keeps type-erased subscriptions in order and calls them. Add, Remove and RemoveAll go through
 * Edit, which hands them a vector that no firing is reading, while both Fire overloads hold a
 * second reference to the vector they walk. An owner's end removes nothing by itself: its
 * listeners are skipped when fired and swept out at the next edit.
 */
#include "engine/core/event.h"

#include <algorithm>

namespace plexo::engine::detail {
namespace {

// Function listeners have a null target and zeroed method bytes, so two of the same owner compare
// equal here.
bool IsSameMethod(const Listener& a, const Listener& b) {
    return a.owner == b.owner && a.target == b.target && a.method == b.method;
}

}  // namespace

Listener::Listener(const Object& owner, void* target, const MethodBytes& method, Call call)
    : owner(owner.GetLife()), ownerType(&typeid(owner)), target(target), method(method), call(call) {}

Listener::Listener(const Object& owner, void* function, void (*destroy)(void*), Call call)
    : owner(owner.GetLife()), call(call), function(function, destroy) {}

Listener::Listener(Life owner, std::shared_ptr<void> function, Call call)
    : owner(std::move(owner)), call(call), function(std::move(function)) {}

Listener::Listener(const Listener& other) = default;
Listener::Listener(Listener&& other) noexcept = default;
Listener& Listener::operator=(const Listener& other) = default;
Listener& Listener::operator=(Listener&& other) noexcept = default;
Listener::~Listener() = default;

ListenerList::ListenerList(const ListenerList& other) = default;
ListenerList& ListenerList::operator=(const ListenerList& other) = default;
ListenerList::~ListenerList() = default;

std::vector<Listener>& ListenerList::Edit() {
    if (!_listeners) {
        _listeners = std::make_shared<std::vector<Listener>>();
    } else if (_listeners.use_count() > 1) {
        // Another holder, such as a running Fire, shares this vector; changing it in place would
        // invalidate that loop's iterators.
        _listeners = std::make_shared<std::vector<Listener>>(*_listeners);
    }
    std::erase_if(*_listeners, [](const Listener& listener) { return listener.owner.IsFreed(); });
    return *_listeners;
}

void ListenerList::Add(Listener listener) {
    Edit().push_back(std::move(listener));
}

bool ListenerList::Remove(const Listener& like) {
    std::vector<Listener>& listeners = Edit();
    const auto latest = std::find_if(listeners.rbegin(), listeners.rend(),
                                     [&](const Listener& listener) { return IsSameMethod(listener, like); });
    if (latest == listeners.rend()) return false;
    // A reverse iterator's base() lies one past its element: in A, B, A the match for A is index
    // 2, base() gives 3, and prev steps back to 2, leaving A, B.
    listeners.erase(std::prev(latest.base()));
    return true;
}

void ListenerList::RemoveAll(const Object& owner) {
    std::erase_if(Edit(), [&](const Listener& listener) { return listener.owner == owner.GetLife(); });
}

void ListenerList::Clear() {
    // Drops this list's reference only; a firing under way still finishes its snapshot.
    _listeners.reset();
}

bool ListenerList::Contains(const Listener& like) const {
    return _listeners &&
           std::ranges::any_of(*_listeners, [&](const Listener& listener) { return IsSameMethod(listener, like); });
}

bool ListenerList::IsEmpty() const {
    return !_listeners ||
           std::ranges::all_of(*_listeners, [](const Listener& listener) { return listener.owner.IsFreed(); });
}

void ListenerList::Fire(Listener::Arguments arguments) const {
    // A listener added during the walk is first called by the next firing; one removed meanwhile
    // is still called in this one.
    const auto snapshot = _listeners;
    if (!snapshot) return;
    for (const Listener& listener : *snapshot) {
        // Tested right before the call, since an earlier listener may have freed this owner.
        if (!listener.owner.IsFreed()) listener.call(listener, arguments);
    }
}

void ListenerList::Fire(Listener::Arguments arguments, const std::function<void()>& onError) const {
    const auto snapshot = _listeners;
    if (!snapshot) return;
    for (const Listener& listener : *snapshot) {
        try {
            if (!listener.owner.IsFreed()) listener.call(listener, arguments);
        } catch (...) {
            onError();
        }
    }
}

}  // namespace plexo::engine::detail

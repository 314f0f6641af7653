/*
 * Maps class names to component factories and carries a component from waking to destruction.
 * Refresh is the centre: changes of node activity, SetEnabled and destruction all lead there, and
 * it compares the stored _awake, _live and _active flags with the present state to choose the
 * hooks to run. Destruction marks the component at once, lets Refresh stop its routines and
 * disable it, and leaves OnDestroy and the freeing to callbacks handed to the loop.
 */
#include "engine/scene/component.h"

#include <map>
#include <ranges>

#include "engine/core/container.h"
#include "engine/core/loop.h"
#include "engine/scene/tree.h"

namespace plexo::engine {
namespace {

// Filled before main and only read afterwards. A name registered twice keeps no factory.
std::map<std::string, detail::ComponentFactory, std::less<>>& Factories() {
    static std::map<std::string, detail::ComponentFactory, std::less<>> factories;
    return factories;
}

}  // namespace

bool detail::RegisterComponent(std::string name, ComponentFactory factory) {
    const auto [place, isNew] = Factories().emplace(std::move(name), factory);
    // Registering the same factory again changes nothing. A different one clears the entry, so
    // FindComponentFactory throws instead of letting initialisation order choose, and a third
    // cannot fill it again.
    if (!isNew && place->second != factory) place->second = nullptr;
    return isNew;
}

detail::ComponentFactory detail::FindComponentFactory(std::string_view name) {
    const auto place = Factories().find(name);
    if (place == Factories().end()) return nullptr;
    if (!place->second) throw EngineError("Two component classes are called " + place->first);
    return place->second;
}

Component::~Component() = default;

void Component::SetEnabled(bool enabled) {
    // Before Attach has set _node only the flag is stored; the Refresh in Node::Launch reads it
    // later.
    if (std::exchange(_enabled, enabled) != enabled && _node) Refresh({this});
}

void Component::Destroy() {
    if (!MarkForDestruction()) return;
    const Handle<Component> self(this);
    Loop& loop = _node->_tree._loop;
    loop.WindDown([self] { self->Finish(); });
    loop.Free([self] {
        // The node may have been freed first and have taken this component with it.
        if (!self.Peek()) return;
        auto& siblings = self->_node->_components;
        const auto place = std::ranges::find(siblings, self.Peek(), &std::unique_ptr<Component>::get);
        const std::unique_ptr<Component> freed = std::move(*place);
        siblings.erase(place);
    });
    Refresh({this});
}

RoutineHandle Component::StartRoutine(Routine routine) {
    if (IsDestroyed() || !_node->IsActiveInHierarchy()) return {};
    std::erase_if(_routines, [](const RoutineHandle& handle) { return !handle.IsRunning(); });
    // Listed before its first step, which may well deactivate the node.
    const RoutineHandle handle = _routines.emplace_back(_node->_tree._routines.Prepare(this, std::move(routine)));
    // The handle is a copy, because the first step may start or stop routines and so change
    // _routines.
    _node->_tree._routines.Begin(handle);
    return handle;
}

void Component::StopAllRoutines() {
    for (const RoutineHandle& handle : _routines) handle.Stop();
    _routines.clear();
}

void Component::InjectFrom(Container& container) {
    // The flag is set before Fill runs, so a component is filled at most once, even if Fill
    // throws.
    if (!std::exchange(_injected, true)) container.Fill(std::exchange(_slots, {}), *_type, this);
}

void Component::Refresh(const std::vector<Component*>& components) {
    const auto isActive = [](const Component& c) {
        return c._ready && !c.IsDestroyed() && c._node->IsActiveInHierarchy();
    };

    for (Component* component : components) {
        // Tested afresh for each component, since the Awake of an earlier one may have deactivated
        // or destroyed it.
        if (isActive(*component) && !std::exchange(component->_awake, true)) {
            component->_node->_tree._loop.Guard([&] { component->Awake(); });
        }
    }
    for (Component* component : components) {
        if (component->IsDestroyed() || !component->_node->IsActiveInHierarchy()) component->StopAllRoutines();
        const bool live = isActive(*component) && component->_awake && component->_enabled;
        // The new state is stored before the hook runs, so a nested Refresh from inside the hook
        // does not repeat it.
        if (std::exchange(component->_live, live) == live) continue;
        Tree& tree = component->_node->_tree;
        if (live && !component->_started) tree._starting.emplace_back(component);
        tree._loop.Guard([&] { live ? component->OnEnable() : component->OnDisable(); });
    }
    for (Component* component : components) {
        const bool wasActive = std::exchange(component->_active, isActive(*component));
        if (wasActive && !component->_active && !component->IsDestroyed()) {
            component->_node->_tree._loop.Guard([&] { component->OnDeactivated(); });
        }
    }
}

bool Component::MarkForDestruction() {
    if (IsDestroyed()) return false;
    MarkDestroyed();
    return true;
}

void Component::Finish() {
    if (_awake) _node->_tree._loop.Guard([this] { OnDestroy(); });
}

}  // namespace plexo::engine

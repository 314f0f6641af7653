/*
 * Started components join both update lists, which the loop walks in its Update and LateUpdate
 * phases. StartComponents runs between phases.
 */
#include "engine/scene/tree.h"

#include "engine/core/container.h"
#include "engine/core/loop.h"
#include "engine/scene/component.h"

namespace plexo::engine {

Tree::Tree(Loop& loop, Routines& routines, Container& services)
    : _loop(loop), _routines(routines), _root(new Node(*this, "Root")) {
    _root->_container = services;
    loop.OnBetweenPhases.Add(this, &Tree::StartComponents);
    loop.On(Phase::Update).Add(this, [this] { Run(_updating, &Component::Update, &Component::_updates); });
    loop.On(Phase::LateUpdate).Add(this, [this] {
        Run(_lateUpdating, &Component::LateUpdate, &Component::_lateUpdates);
    });
}

Tree::~Tree() = default;

void Tree::StartComponents() {
    // Start may queue further components, so this repeats until none are left. Each round takes
    // the list away first, which keeps additions from disturbing the walk.
    while (!_starting.empty()) {
        for (const Handle<Component>& component : std::exchange(_starting, {})) {
            // A component that is not live is dropped without being marked as started, so it can
            // be queued again.
            if (!component || !component->_live || std::exchange(component->_started, true)) continue;
            _updating.push_back(component);
            _lateUpdating.push_back(component);
            _loop.Guard([&] { component->Start(); });
        }
    }
}

// The lists only grow between phases, so they hold still during the walk.
void Tree::Run(std::vector<Handle<Component>>& list, void (Component::*hook)(), bool Component::* wanted) {
    for (const Handle<Component>& handle : list) {
        Component* const component = handle.Get();
        if (component && component->_live) _loop.Guard([&] { (component->*hook)(); });
    }
    // A component that is not live is skipped above but stays listed; it leaves once it is gone or
    // its `wanted` flag is false.
    std::erase_if(list, [&](const Handle<Component>& handle) { return !handle || !(handle.Get()->*wanted); });
}

}  // namespace plexo::engine

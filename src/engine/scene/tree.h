#pragma once

#include "engine/scene/node.h"

namespace plexo::engine {

class Loop;
class Routines;

/// Owns every node, and starts and updates the components. The root's children are the project and the scenes.
class Tree final : public Object {
public:
    Tree(Loop& loop, Routines& routines, Container& services);
    ~Tree() override;

    Node& Root() const { return *_root; }

private:
    friend class Component;
    friend class Node;

    void StartComponents();
    void Run(std::vector<Handle<Component>>& list, void (Component::*hook)(), bool Component::* wanted);

    Loop& _loop;
    Routines& _routines;
    int _lastInstanceId = 0;
    std::unique_ptr<Node> _root;
    std::vector<Handle<Component>> _starting;
    std::vector<Handle<Component>> _updating;
    std::vector<Handle<Component>> _lateUpdating;
};

}  // namespace plexo::engine

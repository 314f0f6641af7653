#pragma once

#include "engine/content/fields.h"
#include "engine/core/routine.h"
#include "engine/scene/node.h"

namespace plexo::engine {

class Methods;
class StageComponent;

/// Behaviour attached to a node. Inside the call that creates it, it is described, injected, given its Construct
/// arguments, woken and enabled; on an inactive node the last two wait for the first activation. It starts later in
/// the same frame.
///
/// The loop reports an exception from Awake or any later hook and goes on; one from before fails the creation.
class Component : public Object {
public:
    ~Component() override;

    Node& GetNode() const { return *_node; }
    Container& GetContainer() const { return _node->GetContainer(); }
    const TypeInfo& Type() const { return *_type; }

    bool IsEnabled() const { return _enabled; }
    void SetEnabled(bool enabled);
    /// True between OnEnable and OnDisable.
    bool IsActiveAndEnabled() const { return _live; }
    bool HasStarted() const { return _started; }
    /// Removes this component alone. To remove a view, destroy its node.
    void Destroy();

    /// Runs the first step inside the call. The routine ends when the node is deactivated; on a node that is not
    /// active it never starts.
    RoutineHandle StartRoutine(Routine routine);
    void StopAllRoutines();

    /// Lists the fields that content sets. Nothing is injected yet.
    virtual void Describe(Fields&) {}
    /// Lists the methods that content may call by name, as animation events do. Nothing may be injected yet.
    virtual void Expose(Methods&) {}

    /// Itself, when it has a say in what is drawn. The stage asks every component on the screen at every frame, for
    /// which a cast costs too much.
    virtual StageComponent* AsStageComponent() { return nullptr; }

protected:
    /// Every component of the template has been described: the place to check content, by throwing ContentError.
    virtual void OnLoaded() {}
    virtual void Awake() {}
    virtual void OnEnable() {}
    virtual void Start() {}
    virtual void OnDisable() {}
    /// Its node has stopped being active, whether or not the component was enabled. Not called for a destruction.
    virtual void OnDeactivated() {}
    /// At the end of the frame in which it was destroyed, if it ever woke. Subscriptions need no undoing here.
    virtual void OnDestroy() {}

private:
    friend class Node;
    friend class TemplateBuilder;
    friend class Tree;

    // Only a component that overrides these stays on the frame's lists.
    virtual void Update() { _updates = false; }
    virtual void LateUpdate() { _lateUpdates = false; }

    void InjectFrom(Container& container);
    /// Brings components in line with their nodes: wakes them all first, then enables or disables each.
    static void Refresh(const std::vector<Component*>& components);
    bool MarkForDestruction();
    void Finish();

    Node* _node = nullptr;
    const TypeInfo* _type = nullptr;
    std::vector<detail::InjectSlot*> _slots;
    std::vector<RoutineHandle> _routines;
    bool _injected = false;
    bool _ready = false;
    bool _enabled = true;
    bool _awake = false;
    bool _active = false;
    bool _live = false;
    bool _started = false;
    bool _updates = true;
    bool _lateUpdates = true;
};

namespace detail {

using ComponentFactory = NewComponent (*)();
bool RegisterComponent(std::string name, ComponentFactory factory);
/// Null for an unknown name.
ComponentFactory FindComponentFactory(std::string_view name);

}  // namespace detail

}  // namespace plexo::engine

#define PLEXO_JOIN_TOKENS(a, b) a##b
#define PLEXO_JOIN(a, b) PLEXO_JOIN_TOKENS(a, b)

/// Lets content use a component or installer under its class name. Goes in the class's source file.
#define PLEXO_COMPONENT(Class)                                                \
    [[maybe_unused]] static const bool PLEXO_JOIN(kRegistered, __COUNTER__) = \
        ::plexo::engine::detail::RegisterComponent(#Class, &::plexo::engine::detail::MakeComponent<Class>)

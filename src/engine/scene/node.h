#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/inject.h"
#include "engine/core/math.h"

namespace plexo::engine {

class Component;
class Field;
class Tree;

/// What stays the same when a node gets another parent.
enum class Keep { World, Local };

namespace detail {

/// A component fresh from its constructor, not yet injected.
struct NewComponent {
    Component* component;
    const TypeInfo* type;
    std::vector<InjectSlot*> slots;
};

template <class T, class... Args>
NewComponent MakeComponent(Args&&... args) {
    InjectScope scope;
    T* const component = new T(std::forward<Args>(args)...);
    return {component, &kTypeOf<T>, scope.Take()};
}

}  // namespace detail

/// A place in the scene tree. It owns its children and its components; keep a Handle to it, never a pointer.
///
/// Every node has a rectangle, empty unless it is given a size. Its pivot sits at Position, measured from the point
/// of the parent's rectangle that the anchors pick: by default the centre. When the two anchors differ, the rectangle
/// stretches with the parent's and SizeDelta is added to that. y is up, and a greater z is farther from the camera.
class Node final : public Object {
public:
    ~Node() override;

    const std::string& Name() const { return _name; }
    void SetName(std::string name) { _name = std::move(name); }
    /// The names from the scene's root down to this node, joined by slashes.
    std::string Path() const;
    const std::string& Tag() const { return _tag; }
    void SetTag(std::string tag) { _tag = std::move(tag); }
    /// From 0 to 31: the bit that masks of cameras and ray casts test.
    int Layer() const { return _layer; }
    void SetLayer(int layer);
    /// Unique for the life of the engine.
    int InstanceId() const { return _instanceId; }

    bool IsActiveSelf() const { return _activeSelf; }
    bool IsActiveInHierarchy() const { return _activeInHierarchy; }
    /// Wakes, enables or disables the components here and below, inside the call.
    void SetActive(bool active);
    /// Disables it and all below at once. OnDestroy runs, and all is freed, at the frame's end.
    void Destroy();

    Node* Parent() const { return _parent; }
    void SetParent(Node& parent, Keep keep = Keep::World);
    Node& CreateChild(std::string name);
    /// A destroyed child counts until the frame's end.
    std::size_t ChildCount() const;
    Node& Child(std::size_t index) const;
    /// A snapshot of the children that are not destroyed, safe to walk while they change.
    std::vector<Handle<Node>> Children() const;
    std::size_t SiblingIndex() const;
    /// An index past the end makes it the last.
    void SetSiblingIndex(std::size_t index);
    void SetAsFirstSibling() { SetSiblingIndex(0); }
    void SetAsLastSibling() { SetSiblingIndex(SIZE_MAX); }
    bool IsInside(const Node& ancestor) const;
    /// The nearest node of that name below this one. In "Bar/Label" each name is looked for below the one before.
    Handle<Node> Find(std::string_view path) const;
    Handle<Node> FindWithTag(std::string_view tag) const;

    Vec2 Position() const { return _position; }
    void SetPosition(Vec2 position) { Change(_position, position); }
    void SetX(float x) { SetPosition({x, _position.y}); }
    void SetY(float y) { SetPosition({_position.x, y}); }
    float Z() const { return _z; }
    void SetZ(float z) { Change(_z, z); }
    /// Degrees, anticlockwise, not wrapped.
    float Rotation() const { return _rotation; }
    void SetRotation(float degrees) { Change(_rotation, degrees); }
    Vec2 Scale() const { return _scale; }
    void SetScale(Vec2 scale) { Change(_scale, scale); }
    void SetScale(float scale) { SetScale({scale, scale}); }

    Vec2 Size() const { return Placed().size; }
    void SetSize(Vec2 size);
    Vec2 SizeDelta() const { return _sizeDelta; }
    void SetSizeDelta(Vec2 delta) { Change(_sizeDelta, delta); }
    Vec2 Pivot() const { return _pivot; }
    void SetPivot(Vec2 pivot) { Change(_pivot, pivot); }
    /// Fractions of the parent's rectangle.
    Rect Anchors() const { return _anchors; }
    void SetAnchors(Rect anchors) { Change(_anchors, anchors); }
    /// The rectangle in the node's own space.
    Rect LocalRect() const;

    /// The pivot in the parent's own space, whatever the anchors.
    Vec2 LocalPosition() const { return AnchorPoint() + _position; }
    void SetLocalPosition(Vec2 position) { SetPosition(position - AnchorPoint()); }
    const Transform& ToWorld() const { return Placed().toWorld; }
    Vec2 WorldPosition() const { return ToWorld().origin; }
    void SetWorldPosition(Vec2 position);
    float WorldZ() const { return Placed().worldZ; }
    Rect WorldRect() const { return ToWorld().Apply(LocalRect()); }

    /// Constructs, injects and, on an active node, wakes a component.
    template <class T, class... Args>
    T& AddComponent(Args&&... args) {
        Component& component = Attach(detail::MakeComponent<T>(std::forward<Args>(args)...));
        Launch(component);
        return static_cast<T&>(component);
    }

    /// In the order they were added, destroyed ones included until the frame's end.
    const std::vector<std::unique_ptr<Component>>& Components() const { return _components; }

    /// The first component of a class or interface; empty when there is none.
    template <class T>
    Handle<T> GetComponent() const {
        return First<T>(SearchFirst(&Cast<T>, Reach::Self));
    }
    /// On this node or below it, depth first.
    template <class T>
    Handle<T> GetComponentInChildren(bool includeInactive = false) const {
        return First<T>(SearchFirst(&Cast<T>, includeInactive ? Reach::Below : Reach::ActiveBelow));
    }
    /// On this node or above it.
    template <class T>
    Handle<T> GetComponentInParent() const {
        return First<T>(SearchFirst(&Cast<T>, Reach::Above));
    }
    template <class T>
    std::vector<Handle<T>> GetComponents() const {
        return All<T>(Search(&Cast<T>, Reach::Self));
    }
    template <class T>
    std::vector<Handle<T>> GetComponentsInChildren(bool includeInactive = false) const {
        return All<T>(Search(&Cast<T>, includeInactive ? Reach::Below : Reach::ActiveBelow));
    }

    /// The container that injects this node's components.
    Container& GetContainer() const;
    Tree& GetTree() const { return _tree; }

private:
    friend class Component;
    friend class TemplateBuilder;
    friend class Tree;

    enum class Reach { Self, ActiveBelow, Below, Above };
    using Caster = void* (*)(Component*);

    struct Placement {
        Transform toWorld;
        Vec2 size;
        float worldZ = 0;
    };

    Node(Tree& tree, std::string name);

    template <class T>
    void Change(T& field, T value) {
        if (field == value) return;
        field = value;
        Invalidate();
    }
    void Invalidate();
    const Placement& Placed() const {
        if (_stale) Place();
        return _placement;
    }
    void Place() const;
    Vec2 AnchorPoint() const;

    Component& Attach(detail::NewComponent made);
    void Launch(Component& component);
    std::unique_ptr<Node> Detach();
    void Refresh();
    void SpreadActivity(std::vector<Component*>& affected, bool force);
    void MarkSubtreeDestroyed(std::vector<Node*>& marked);

    template <class T>
    static void* Cast(Component* component) {
        return dynamic_cast<T*>(component);
    }
    struct Match {
        void* component = nullptr;
        Life life;
    };
    /// Whether a search passes over a child, and all below it.
    bool Skips(const Node& child, Reach reach) const;
    std::vector<Match> Search(Caster cast, Reach reach) const;
    void Search(Caster cast, Reach reach, std::vector<Match>& matches) const;
    /// Finds the first without making a list, since most searches are for one. Its component is null when none is.
    Match SearchFirst(Caster cast, Reach reach) const;
    template <class T>
    static Handle<T> First(Match match) {
        return match.component ? Handle<T>(static_cast<T*>(match.component), std::move(match.life)) : Handle<T>();
    }
    template <class T>
    static std::vector<Handle<T>> All(const std::vector<Match>& matches) {
        std::vector<Handle<T>> handles;
        for (const Match& match : matches) handles.emplace_back(static_cast<T*>(match.component), match.life);
        return handles;
    }

    Tree& _tree;
    Node* _parent = nullptr;
    std::vector<std::unique_ptr<Node>> _children;
    std::vector<std::unique_ptr<Component>> _components;
    Handle<Container> _container;
    bool _ownsContainer = false;

    std::string _name;
    std::string _tag;
    int _layer = 0;
    int _instanceId;
    bool _activeSelf = true;
    bool _activeInHierarchy = true;

    Vec2 _position;
    float _z = 0;
    float _rotation = 0;
    Vec2 _scale{1, 1};
    Vec2 _sizeDelta;
    Vec2 _pivot{0.5f, 0.5f};
    Rect _anchors{{0.5f, 0.5f}, {0.5f, 0.5f}};

    mutable bool _stale = true;
    mutable Placement _placement;
};

/// Content refers to a node by name, "Label", or by several, "Bar/Label"; "." is the component's own node.
/// The search starts at the component's node and widens, parent by parent, to the root of the template.
void ReadField(const Field& field, Handle<Node>& value);

namespace detail {
[[noreturn]] void FailMissingComponent(const Field& field, const TypeInfo& type);
}

/// A component is referred to by its node.
template <class T>
void ReadField(const Field& field, Handle<T>& value) {
    Handle<Node> node;
    ReadField(field, node);
    value = node ? node->GetComponent<T>() : Handle<T>();
    if (node && !value) detail::FailMissingComponent(field, kTypeOf<T>);
}

}  // namespace plexo::engine

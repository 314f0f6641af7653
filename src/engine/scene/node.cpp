/*
 * Keeps the scene tree: ownership, activity, placement, destruction and searches. Activity and
 * destruction first set flags over the whole subtree and only then reach Component::Refresh, where
 * hooks run. Placement is lazy: a change marks the node and all below it stale, and the next read
 * recomputes it from the parent down. A destroyed node stays in its parent's list until the loop
 * frees it, and whatever is put below a destroyed node is destroyed too, so no live node hangs
 * under a dead one.
 */
#include "engine/scene/node.h"

#include <algorithm>
#include <ranges>

#include "engine/content/fields.h"
#include "engine/core/container.h"
#include "engine/core/loop.h"
#include "engine/scene/component.h"
#include "engine/scene/tree.h"

namespace plexo::engine {
namespace {

/// The nodes below `top` that pass the test and are nearest to it.
template <class Test>
std::vector<Node*> Nearest(const Node& top, Test test) {
    std::vector<const Node*> level{&top};
    std::vector<Node*> found;
    // Goes down one level at a time and ends at the first level with a match, so all results lie
    // at the same depth, in sibling order. The top node itself is not tested, and a destroyed
    // child hides everything below it.
    while (!level.empty() && found.empty()) {
        std::vector<const Node*> next;
        for (const Node* node : level) {
            for (std::size_t i = 0; i < node->ChildCount(); ++i) {
                Node& child = node->Child(i);
                if (child.IsDestroyed()) continue;
                next.push_back(&child);
                if (test(child)) found.push_back(&child);
            }
        }
        level = std::move(next);
    }
    return found;
}

std::vector<Node*> NearestNamed(const Node& top, std::string_view name) {
    return Nearest(top, [name](const Node& node) { return node.Name() == name; });
}

// Cuts the first name off the path: "Bar/Label" gives "Bar" and leaves "Label". A last name has no
// slash after it, so for "Label" the 6 characters to remove are capped at 5 and the path becomes
// empty.
std::string_view TakeName(std::string_view& path) {
    const std::string_view name = path.substr(0, path.find('/'));
    path.remove_prefix(std::min(path.size(), name.size() + 1));
    return name;
}

}  // namespace

Node::Node(Tree& tree, std::string name) : _tree(tree), _name(std::move(name)), _instanceId(++tree._lastInstanceId) {}

Node::~Node() {
    MarkFreed();
}

std::string Node::Path() const {
    // The root of the tree is left out: a node directly below it answers with its name alone.
    return _parent && _parent->_parent ? _parent->Path() + '/' + _name : _name;
}

void Node::SetLayer(int layer) {
    if (layer < 0 || layer > 31) throw EngineError("A layer is a number from 0 to 31");
    _layer = layer;
}

void Node::SetActive(bool active) {
    if (std::exchange(_activeSelf, active) != active) Refresh();
}

void Node::Refresh() {
    std::vector<Component*> affected;
    SpreadActivity(affected, false);
    Component::Refresh(affected);
}

// All flags are right before any callback runs, since a callback may look at, or change, any node.
void Node::SpreadActivity(std::vector<Component*>& affected, bool force) {
    const bool active = _activeSelf && !IsDestroyed() && (!_parent || _parent->_activeInHierarchy);
    // Where the flag stays the same, nothing below can have changed, so the walk ends there unless
    // forced. A node is settled before its children because they read its flag.
    if (std::exchange(_activeInHierarchy, active) == active && !force) return;
    for (const auto& component : _components) affected.push_back(component.get());
    for (const auto& child : _children) child->SpreadActivity(affected, force);
}

void Node::Destroy() {
    if (IsDestroyed()) return;
    if (!_parent) throw EngineError("The root of the tree cannot be destroyed");

    std::vector<Node*> marked;
    MarkSubtreeDestroyed(marked);
    std::vector<Component*> components;
    for (const Node* node : marked) {
        for (const auto& component : node->_components) {
            // A component that was destroyed on its own already has its Finish queued, and leaving
            // it out keeps OnDestroy from running twice.
            if (component->MarkForDestruction()) components.push_back(component.get());
        }
    }

    Loop& loop = _tree._loop;
    loop.WindDown([components] {
        for (Component* component : components) component->Finish();
    });
    loop.Free([self = Handle<Node>(this)] {
        // Dropping the pointer that Detach returns frees the node with everything below it. The
        // handle is empty if the node has already gone together with its parent.
        if (self.Peek()) self->Detach();
    });
    for (const Node* node : marked) {
        // CreateChild passes the container on without ownership, so only the owning node disposes
        // of it.
        if (node->_ownsContainer && node->_container) node->_container->Dispose();
    }
    Refresh();
}

void Node::MarkSubtreeDestroyed(std::vector<Node*>& marked) {
    // All below a destroyed node is marked already, so the walk can end here.
    if (IsDestroyed()) return;
    MarkDestroyed();
    marked.push_back(this);
    for (const auto& child : _children) child->MarkSubtreeDestroyed(marked);
}

// Needs a parent. Ownership passes to the caller, who must store the result in a list again or the
// subtree is freed.
std::unique_ptr<Node> Node::Detach() {
    auto& siblings = _parent->_children;
    const auto place = siblings.begin() + static_cast<std::ptrdiff_t>(SiblingIndex());
    std::unique_ptr<Node> self = std::move(*place);
    siblings.erase(place);
    _parent = nullptr;
    return self;
}

void Node::SetParent(Node& parent, Keep keep) {
    if (IsDestroyed() || &parent == _parent) return;
    // This refuses the root of the tree as well, since every node of the tree is inside it, so
    // Detach has a parent to work with.
    if (parent.IsInside(*this)) throw EngineError(Path() + " cannot be put inside itself");

    // A copy, because the cached placement is overwritten as soon as the node is placed under its
    // new parent.
    const Placement before = Placed();
    parent._children.push_back(Detach());
    _parent = &parent;
    Invalidate();

    // Empty for Keep::Local, and also when the new parent's transform has no inverse; the node
    // then keeps its local values.
    const auto fromWorld = keep == Keep::World ? parent.ToWorld().Inverse() : std::nullopt;
    if (fromWorld) {
        const Transform local = *fromWorld * before.toWorld;
        SetSize(before.size);
        SetLocalPosition(local.origin);
        SetScale(local.Scale());
        // A flattened node has no angle to tell, so it keeps the one it has.
        if (local.Inverse()) SetRotation(local.Degrees());
        SetZ(before.worldZ - parent.WorldZ());
    }

    // The node shares the fate of its new parent. Destroy refreshes by itself.
    if (parent.IsDestroyed()) return Destroy();
    Refresh();
}

std::size_t Node::ChildCount() const {
    return _children.size();
}

Node& Node::Child(std::size_t index) const {
    return *_children.at(index);
}

Node& Node::CreateChild(std::string name) {
    Node& child = *_children.emplace_back(new Node(_tree, std::move(name)));
    child._parent = this;
    child._container = _container;
    child._layer = _layer;
    // The new node has no components to notify, so copying the flag is enough and no Refresh is
    // needed.
    child._activeInHierarchy = _activeInHierarchy;
    // Comes after _parent is set, since Destroy throws for a node without one. The reference
    // returned stays valid until the loop frees the child.
    if (IsDestroyed()) child.Destroy();
    return child;
}

std::vector<Handle<Node>> Node::Children() const {
    std::vector<Handle<Node>> children;
    for (const auto& child : _children) {
        if (!child->IsDestroyed()) children.emplace_back(child.get());
    }
    return children;
}

std::size_t Node::SiblingIndex() const {
    if (!_parent) return 0;
    const auto& siblings = _parent->_children;
    return static_cast<std::size_t>(std::ranges::find(siblings, this, &std::unique_ptr<Node>::get) - siblings.begin());
}

void Node::SetSiblingIndex(std::size_t index) {
    if (!_parent) return;
    Node& parent = *_parent;
    std::unique_ptr<Node> self = Detach();
    // The index counts the siblings without this node: in A, B, C, moving A to 1 gives B, A, C.
    const auto offset = static_cast<std::ptrdiff_t>(std::min(index, parent._children.size()));
    parent._children.insert(parent._children.begin() + offset, std::move(self));
    _parent = &parent;
}

bool Node::IsInside(const Node& ancestor) const {
    return this == &ancestor || (_parent && _parent->IsInside(ancestor));
}

Handle<Node> Node::Find(std::string_view path) const {
    const std::vector<Node*> found = NearestNamed(*this, TakeName(path));
    if (found.empty()) return {};
    // Follows only the first match of each step and does not go back: with two nodes called Bar at
    // the same depth, Label is looked for below the first alone.
    return path.empty() ? Handle<Node>(found[0]) : found[0]->Find(path);
}

Handle<Node> Node::FindWithTag(std::string_view tag) const {
    const std::vector<Node*> found = Nearest(*this, [tag](const Node& node) { return node.Tag() == tag; });
    return found.empty() ? nullptr : found[0];
}

void Node::SetSize(Vec2 size) {
    // Reverses the sum in Place. With a parent 100 wide and anchors from 0 to 1, a width of 80 is
    // stored as 80 - 100 * 1 = -20. With equal anchors the delta is the size itself.
    SetSizeDelta(_parent ? size - _parent->Size() * _anchors.Size() : size);
}

Rect Node::LocalRect() const {
    const Vec2 size = Size();
    return {-(_pivot * size), size - _pivot * size};
}

void Node::SetWorldPosition(Vec2 position) {
    const auto fromWorld = _parent ? _parent->ToWorld().Inverse() : Transform();
    // A flattened parent has no inverse, and the position then stays as it was.
    if (fromWorld) SetLocalPosition(fromWorld->Apply(position));
}

// A node is only ever placed after its parent, so all below a stale node is stale already.
void Node::Invalidate() {
    if (std::exchange(_stale, true)) return;
    for (const auto& child : _children) child->Invalidate();
}

void Node::Place() const {
    const Transform local = Transform::From(LocalPosition(), _rotation, _scale);
    // Placed brings stale ancestors up to date first, up to the root, which is placed against a
    // default Placement.
    const Placement outer = _parent ? _parent->Placed() : Placement();
    _placement = {outer.toWorld * local, outer.size * _anchors.Size() + _sizeDelta, outer.worldZ + _z};
    _stale = false;
}

Vec2 Node::AnchorPoint() const {
    if (!_parent) return {};
    // Measured from the parent's pivot. In a parent 100 wide with its pivot at 0.5, both anchors
    // at 1 give 100 * (1 - 0.5) = 50, its right edge. Between differing anchors, the node's own
    // pivot picks the point.
    return _parent->Size() * (_anchors.min + _anchors.Size() * _pivot - _parent->_pivot);
}

Component& Node::Attach(detail::NewComponent made) {
    Component& component = *_components.emplace_back(made.component);
    component._node = this;
    component._type = made.type;
    component._slots = std::move(made.slots);
    // Marking alone is enough, as the component has not woken and will be freed with its node.
    if (IsDestroyed()) component.MarkForDestruction();
    return component;
}

void Node::Launch(Component& component) {
    try {
        component.InjectFrom(GetContainer());
    } catch (...) {
        // Neither _ready nor _awake is set yet, so this destruction runs no hooks.
        component.Destroy();
        throw;
    }
    // Set only after injection, so a Refresh that comes during it cannot wake a component with
    // empty members.
    component._ready = true;
    Component::Refresh({&component});
}

// A destroyed node still shows its components and children, for the sake of their OnDestroy.
bool Node::Skips(const Node& child, Reach reach) const {
    // ActiveBelow tests the child's own switch, not its place in the hierarchy, so a search that
    // starts on an inactive node still finds components.
    return (child.IsDestroyed() && !IsDestroyed()) || (reach == Reach::ActiveBelow && !child._activeSelf);
}

std::vector<Node::Match> Node::Search(Caster cast, Reach reach) const {
    std::vector<Match> matches;
    Search(cast, reach, matches);
    return matches;
}

void Node::Search(Caster cast, Reach reach, std::vector<Match>& matches) const {
    for (const auto& component : _components) {
        if (component->IsDestroyed() && !IsDestroyed()) continue;
        // The cast pointer may differ from the component's address when T is an interface, so it
        // must be turned back into the same T, as First and All do.
        if (void* const match = cast(component.get())) matches.push_back({match, component->GetLife()});
    }
    if (reach == Reach::Self) return;
    if (reach == Reach::Above) {
        if (_parent) _parent->Search(cast, reach, matches);
        return;
    }
    for (const auto& child : _children) {
        if (!Skips(*child, reach)) child->Search(cast, reach, matches);
    }
}

Node::Match Node::SearchFirst(Caster cast, Reach reach) const {
    for (const auto& component : _components) {
        if (component->IsDestroyed() && !IsDestroyed()) continue;
        if (void* const match = cast(component.get())) return {match, component->GetLife()};
    }
    if (reach == Reach::Self) return {};
    if (reach == Reach::Above) return _parent ? _parent->SearchFirst(cast, reach) : Match{};
    for (const auto& child : _children) {
        if (Skips(*child, reach)) continue;
        if (Match match = child->SearchFirst(cast, reach); match.component) return match;
    }
    return {};
}

Container& Node::GetContainer() const {
    return *_container;
}

void ReadField(const Field& field, Handle<Node>& value) {
    value = nullptr;
    if (field.Value().IsNull()) return;
    std::string text;
    ReadField(field, text);
    const ContentContext& context = field.Context();
    if (!context.node) field.Fail("only a component can refer to a node");

    const auto only = [&](const std::vector<Node*>& found) {
        // Content must be unambiguous, so two matches at the same depth fail here, where Find
        // would take the first.
        if (found.size() > 1) field.Fail("more than one node answers to '" + text + "'");
        return found.empty() ? nullptr : found[0];
    };
    std::string_view path = text;
    const std::string_view first = TakeName(path);
    Node* node = first == "." ? context.node : nullptr;
    for (Node* scope = context.node; !node; scope = scope->Parent()) {
        node = only(NearestNamed(*scope, first));
        // A scope's own name counts only after the nodes below it, so a descendant of the same
        // name wins.
        if (!node && scope->Name() == first) node = scope;
        // Checked after the root itself has been searched, which keeps the search inside the
        // template.
        if (scope == context.root) break;
    }
    while (node && !path.empty()) node = only(NearestNamed(*node, TakeName(path)));
    if (!node) field.Fail("there is no node '" + text + "'");
    value = node;
}

void detail::FailMissingComponent(const Field& field, const TypeInfo& type) {
    field.Fail("the node " + field.Value().Dump() + " has no " + type.Name());
}

}  // namespace plexo::engine

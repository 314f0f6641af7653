/*
 * Turns a template's JSON into nodes in two steps, Build and then Launch. Build walks the content
 * twice, first to create all nodes and components and then to read the components' fields, and
 * ends by calling OnLoaded on each component. Launch gives the nodes their containers, runs
 * installers, injects, constructs, wakes and finally starts the containers. Both destroy the root
 * when something throws, so a caller has to clean up only for what it does between them.
 */
#include "engine/scene/template_builder.h"

#include <fmt/format.h>

#include "engine/core/container.h"
#include "engine/scene/installer.h"
#include "engine/scene/tree.h"

namespace plexo::engine {
namespace {

/// The usual anchorings by name. Each also puts the pivot on the edge it holds to.
enum class Anchor {
    Center,
    Left,
    Right,
    Top,
    Bottom,
    TopLeft,
    TopRight,
    BottomLeft,
    BottomRight,
    Stretch,
    StretchX,
    StretchY,
    StretchLeft,
    StretchRight,
    StretchTop,
    StretchBottom,
};

// Gives the lower and upper corner as fractions of the parent, with y pointing up, so Top is at y
// = 1. Equal corners hold the node to a point; corners that differ on an axis stretch it along
// that axis.
Rect AnchorsOf(Anchor anchor) {
    switch (anchor) {
        case Anchor::Center: return {{0.5f, 0.5f}, {0.5f, 0.5f}};
        case Anchor::Left: return {{0, 0.5f}, {0, 0.5f}};
        case Anchor::Right: return {{1, 0.5f}, {1, 0.5f}};
        case Anchor::Top: return {{0.5f, 1}, {0.5f, 1}};
        case Anchor::Bottom: return {{0.5f, 0}, {0.5f, 0}};
        case Anchor::TopLeft: return {{0, 1}, {0, 1}};
        case Anchor::TopRight: return {{1, 1}, {1, 1}};
        case Anchor::BottomLeft: return {{0, 0}, {0, 0}};
        case Anchor::BottomRight: return {{1, 0}, {1, 0}};
        case Anchor::Stretch: return {{0, 0}, {1, 1}};
        case Anchor::StretchX: return {{0, 0.5f}, {1, 0.5f}};
        case Anchor::StretchY: return {{0.5f, 0}, {0.5f, 1}};
        case Anchor::StretchLeft: return {{0, 0}, {0, 1}};
        case Anchor::StretchRight: return {{1, 0}, {1, 1}};
        case Anchor::StretchTop: return {{0, 1}, {1, 1}};
        case Anchor::StretchBottom: return {{0, 0}, {1, 0}};
    }
    return {};
}

/// Calls `set` with the field's value, if there is one.
template <class T, class Set>
void With(Fields& fields, std::string_view name, Set set) {
    // The default value is never passed on: when the field is absent, the node keeps what it has.
    T value{};
    if (fields.Optional(name, value)) set(value);
}

// The order of the reads matters, not the order in the content. A named anchor also sets the
// pivot, so explicit anchors and pivot come after it and win, and margins adjust the size,
// position and pivot read before them.
void ReadPlace(Fields& fields, Node& node) {
    using Four = std::array<float, 4>;
    With<Anchor>(fields, "anchor", [&](Anchor anchor) {
        node.SetAnchors(AnchorsOf(anchor));
        // The centre of the anchors becomes the pivot: StretchTop spans {0, 1} to {1, 1}, which
        // puts the pivot at {0.5, 1}, on the top edge.
        node.SetPivot(node.Anchors().Centre());
    });
    With<Four>(fields, "anchors", [&](Four a) { node.SetAnchors({{a[0], a[1]}, {a[2], a[3]}}); });
    With<Vec2>(fields, "pivot", [&](Vec2 pivot) { node.SetPivot(pivot); });
    With<Vec2>(fields, "position", [&](Vec2 position) { node.SetPosition(position); });
    With<Vec2>(fields, "size", [&](Vec2 size) { node.SetSizeDelta(size); });
    With<Four>(fields, "margins", [&](Four margins) {
        const auto [left, top, right, bottom] = margins;
        // Margins of 10, 20, 30, 40 give an inset of {40, 60}. With a pivot of {0.5, 0.5}, the
        // size delta shrinks by that much and the position moves by {10, 40} - {20, 30} = {-10,
        // 10}, which leaves 10 free on the left and 40 at the bottom of a stretched node.
        const Vec2 inset{left + right, top + bottom};
        node.SetSizeDelta(node.SizeDelta() - inset);
        node.SetPosition(node.Position() + Vec2{left, bottom} - inset * node.Pivot());
    });
    With<float>(fields, "z", [&](float z) { node.SetZ(z); });
    With<float>(fields, "rotation", [&](float degrees) { node.SetRotation(degrees); });
    With<Vec2>(fields, "scale", [&](Vec2 scale) { node.SetScale(scale); });
}

/// Accepts a field that a later stage reads.
struct Later {};
void ReadField(const Field&, Later&) {}

const Json::Array& ListOf(const Field& node, std::string_view key) {
    static const Json::Array kNone;
    const Json* const list = node.Value().Find(key);
    // A missing key and an explicit null both count as an empty list. That list is static because
    // a reference to it is returned.
    return list && !list->IsNull() ? node.Inner(*list, key).Items() : kNone;
}

/// A component is written as its name alone, or as a map from its name to its fields.
std::pair<std::string_view, const Json*> ComponentOf(const Field& node, const Json& item) {
    static const Json kNoFields;
    if (item.IsString()) return {item.AsString(), &kNoFields};
    if (!item.IsObject() || item.AsObject().size() != 1) node.Fail("a component is 'Name' or 'Name: {fields}'");
    return {item.AsObject()[0].key, &item.AsObject()[0].value};
}

std::string_view NameOf(const Json& node) {
    const Json* const name = node.Find("name");
    return name && name->IsString() ? std::string_view(name->AsString()) : "Node";
}

// Lists a node's components before those of its children, which is the order in which OnLoaded and
// injection reach them.
void CollectComponents(const Node& node, std::vector<Component*>& components) {
    for (const auto& component : node.Components()) components.push_back(component.get());
    for (std::size_t i = 0; i < node.ChildCount(); ++i) CollectComponents(node.Child(i), components);
}

}  // namespace

Node& TemplateBuilder::Build(const Template& source, Node& parent) {
    const AssetEntry& entry = source.Entry();
    // Built outside a destroyed parent, where references could not be resolved; Launch finishes the job.
    Node& root = (parent.IsDestroyed() ? parent.GetTree().Root() : parent).CreateChild(entry.name);
    try {
        ContentContext context{entry.file, entry.source.get(), nullptr, &root};
        const Field field(entry.data, context, entry.name);
        BuildNode(field, root);
        DescribeNode(field, context, root);

        // OnLoaded waits until the fields of the whole template are read, so a component may rely
        // on those of any other.
        std::vector<Component*> components;
        CollectComponents(root, components);
        for (Component* component : components) {
            try {
                component->OnLoaded();
            } catch (const ContentError& error) {
                // Raised again through the root's field, with the names of the component and its
                // node added.
                field.Fail(
                    fmt::format("{} on {}: {}", component->Type().Name(), component->GetNode().Name(), error.what()));
            }
        }
    } catch (...) {
        root.Destroy();
        throw;
    }
    root.SetParent(parent, Keep::Local);
    return root;
}

void TemplateBuilder::BuildNode(const Field& field, Node& node) {
    Fields fields(field);
    fields.Optional("name", node._name);
    fields.Optional("tag", node._tag);
    With<int>(fields, "layer", [&](int layer) { node.SetLayer(layer); });
    fields.Optional("active", node._activeSelf);
    // Being active itself is not enough: a node already inactive through its parent stays so.
    node._activeInHierarchy = node._activeInHierarchy && node._activeSelf;
    ReadPlace(fields, node);
    Later later;
    fields.Optional("components", later);
    fields.Optional("children", later);
    fields.Finish();

    for (const Json& item : ListOf(field, "components")) {
        const std::string_view name = ComponentOf(field, item).first;
        const detail::ComponentFactory factory = detail::FindComponentFactory(name);
        if (!factory) field.Fail(fmt::format("unknown component '{}'", name));
        // Components are attached in the order of the list, as DescribeNode pairs the item at
        // index i with the component at index i. The same holds for children.
        node.Attach(factory());
    }
    for (const Json& child : ListOf(field, "children")) {
        BuildNode(field.Inner(child, NameOf(child)), node.CreateChild("Node"));
    }
}

// A stage of its own, because a field may refer to any node of the template.
void TemplateBuilder::DescribeNode(const Field& field, ContentContext& context, Node& node) {
    const Json::Array& components = ListOf(field, "components");
    for (std::size_t i = 0; i < components.size(); ++i) {
        const auto [name, values] = ComponentOf(field, components[i]);
        Component& component = *node._components[i];
        // One context serves the whole walk, so it has to name the current node before any field
        // is read.
        context.node = &node;
        const Field inner = field.Inner(*values, name);
        Fields fields(inner);
        fields.Optional("enabled", component._enabled);
        component.Describe(fields);
        fields.Finish();
    }
    const Json::Array& children = ListOf(field, "children");
    for (std::size_t i = 0; i < children.size(); ++i) {
        DescribeNode(field.Inner(children[i], NameOf(children[i])), context, node.Child(i));
    }
}

Container& TemplateBuilder::OpenContext(Node& node, Container& outer) {
    Container& container = outer.CreateChild();
    node._container = container;
    node._ownsContainer = true;
    container.BindValue(ContextRoot{node});
    // For a node that is already destroyed, the container is disposed of at once, and the caller
    // gets it in that state.
    if (node.IsDestroyed()) container.Dispose();
    return container;
}

void TemplateBuilder::RunInstallers(Node& node, Container& outer, Container& container) {
    for (const Handle<Installer>& installer : node.GetComponents<Installer>()) {
        if (installer->_injected) continue;
        // Injected from the outer container, so an installer cannot ask for what it is about to
        // bind in the inner one.
        installer->InjectFrom(outer);
        installer->InstallBindings(container);
    }
}

void TemplateBuilder::Install(Node& node, Container& outer, std::vector<Handle<Container>>& contexts) {
    const Handle<Installer> installer = node.GetComponent<Installer>();
    // The project and scene roots come here with a container already opened, and keep it. Any
    // other node shares the outer one unless it carries an installer that has not run.
    if (!node._ownsContainer) {
        node._container = outer;
        if (installer.Peek() && !installer->_injected) OpenContext(node, outer);
    }
    // What an installer adds below this node is complete already.
    const std::size_t builtChildren = node.ChildCount();
    if (node._ownsContainer) {
        // A parent's container is listed before those below it, and so it starts first.
        contexts.push_back(node._container);
        RunInstallers(node, outer, *node._container);
    }
    // Children come after this node's installers, so that their own installers can be injected
    // with what was bound here.
    for (std::size_t i = 0; i < builtChildren; ++i) Install(node.Child(i), *node._container, contexts);
}

void TemplateBuilder::Launch(Node& root, Container& container, const std::function<void(Node&)>& construct) {
    std::vector<Component*> components;
    // Collected before the installers run, so components that these add are not injected or woken
    // a second time.
    CollectComponents(root, components);
    try {
        std::vector<Handle<Container>> contexts;
        Install(root, container, contexts);
        for (Component* component : components) component->InjectFrom(component->GetContainer());
        if (construct) construct(root);

        // All are marked ready before Refresh is given the first of them.
        for (Component* component : components) component->_ready = true;
        Component::Refresh(components);
        for (const Handle<Container>& context : contexts) context->Start();
    } catch (...) {
        root.Destroy();
        throw;
    }
}

Component& TemplateBuilder::Attach(Node& node, Container& container, detail::NewComponent made) {
    // Set first, so that the container is in place when the component is attached.
    node._container = container;
    return node.Attach(std::move(made));
}

}  // namespace plexo::engine

#pragma once

#include <functional>

#include "engine/scene/component.h"

namespace plexo::engine {

/// A tree of nodes and components as content describes it, from which any number can be made.
class Template {
public:
    static constexpr std::string_view kKind = "template";

    explicit Template(AssetEntry entry) : _entry(std::move(entry)) {}

    const std::string& Name() const { return _entry.name; }
    const AssetEntry& Entry() const { return _entry; }

private:
    AssetEntry _entry;
};

/// Bound in the container of the project, of each scene and of each template with installers: the node under which
/// that container puts what it makes when it is given no parent.
struct ContextRoot {
    Handle<Node> node;
};

/// Makes a template's nodes under `parent`, placed as they were written, and injects them from `container`. A node
/// that carries installers gets a child container of its own. `construct` runs after injection and before anything
/// wakes. If any of this throws, nothing is left behind.
Node& Instantiate(Container& container, const Template& source, Node* parent = nullptr,
                  const std::function<void(Node&)>& construct = {});
/// The same, handing `built` the root before anything is injected: a binding that hands out what the template carries
/// publishes it there, so that the template's own components may inject it.
Node& Instantiate(Container& container, const Template& source, Node* parent, const std::function<void(Node&)>& built,
                  const std::function<void(Node&)>& construct);

/// The same, for the T on or below the template's root, whose `Construct` receives the arguments.
template <class T, class... Args>
Handle<T> Instantiate(Container& container, const Template& source, Node* parent = nullptr, Args&&... args) {
    Handle<T> component;
    Instantiate(container, source, parent, [&](Node& root) {
        component = root.GetComponentInChildren<T>(true);
        if (!component.Peek())
            throw ContentError(source.Entry().file + ": " + source.Name() + " has no " + TypeName<T>());
        if constexpr (sizeof...(Args) > 0 || requires { component->Construct(); }) {
            component->Construct(std::forward<Args>(args)...);
        }
    });
    return component;
}

/// Builds a template or scene without injecting or waking it, to find what is wrong with its content.
/// `inspect` sees the nodes before they are destroyed again.
void CheckTemplate(Tree& tree, const Template& source, const std::function<void(Node&)>& inspect = {});

}  // namespace plexo::engine

#pragma once

#include "engine/core/container.h"
#include "engine/scene/template.h"

namespace plexo::engine {

/// Fills a container. It sits on the root of a scene, on a node of a template, or on the root of a built-in template
/// named "Project/...", and takes its configuration from fields like any component.
///
/// All installers of a container run before anything is injected from it, so their order only matters for overrides.
/// Its own Inject members come from the container above.
class Installer : public Component {
public:
    virtual void InstallBindings(Container& container) = 0;
};

namespace detail {
void LaunchOnNewNode(Container& container, NewComponent made, const std::function<void()>& publish);
}

/// Binds a component that the container makes, when it is first needed, on a node of its own.
template <class T, class... Contracts>
Binder BindOnNewNode(Container& container) {
    return container.BindProvider<T, Contracts...>([](Container& owner, const detail::Publish& publish) {
        detail::NewComponent made = detail::MakeComponent<T>();
        T* const component = static_cast<T*>(made.component);
        detail::LaunchOnNewNode(owner, std::move(made), [&] { publish(component, nullptr); });
    });
}

}  // namespace plexo::engine

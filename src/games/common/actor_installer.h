#pragma once

#include "engine/scene/installer.h"
#include "plexo.h"

namespace plexo::games {

/// Sits beside a view and makes it injectable in its template, as itself and as each of the contracts.
template <class View, class... Contracts>
class ActorInstaller : public Installer {
public:
    void InstallBindings(Container& container) final {
        container.BindReference<View, Contracts...>(*GetNode().template GetComponent<View>());
        OptionalInstalls(container);
    }

private:
    /// The template's own models, controllers and signals.
    virtual void OptionalInstalls(Container& container) = 0;
};

}  // namespace plexo::games

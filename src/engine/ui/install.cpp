/*
 * Registers the UI services: two are built here on the resolved Loop and the rest are bound by
 * type, so a Loop must be resolvable first.
 */
#include "engine/ui/install.h"

#include "engine/core/container.h"
#include "engine/input/pointer_system.h"
#include "engine/ui/layout.h"

namespace plexo::engine {

void InstallUi(Container& services) {
    Loop& loop = services.Resolve<Loop>();
    services.BindInstance(std::make_shared<Input>(loop));
    services.BindInstance(std::make_shared<Layouts>(loop));
    services.Bind<Colliders>();
    services.Bind<PointerSystem>().Eager();
}

}  // namespace plexo::engine

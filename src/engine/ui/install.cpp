#include "engine/ui/install.h"

#include "engine/core/container.h"
#include "engine/core/loop.h"
#include "engine/input/input.h"

namespace plexo::engine {

void InstallUi(Container& services) {
    services.BindInstance(std::make_shared<Input>(services.Resolve<Loop>()));
}

}  // namespace plexo::engine

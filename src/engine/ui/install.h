#pragma once

namespace plexo::engine {

class Container;

/// Binds Input, the PointerSystem, Colliders and the layout pass.
void InstallUi(Container& services);

}  // namespace plexo::engine

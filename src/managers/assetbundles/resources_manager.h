#pragma once

#include "plexo.h"

namespace plexo::managers {

/// Decides when the assets that nothing refers to are freed. One pass runs at a time.
class IResourcesManager {
public:
    /// Starts a pass, unless one is under way.
    virtual void UnloadUnusedAssetsFromDynamicInstantiation() = 0;
    /// The same, but only when the configured interval has gone by since the last.
    virtual void TryUnloadUnusedAssets() = 0;
    /// Starts a pass, unless one is under way, and waits for its end.
    virtual Routine UnloadUnusedAssetsCoroutineFromSceneLoad() = 0;

protected:
    ~IResourcesManager() = default;
};

}  // namespace plexo::managers

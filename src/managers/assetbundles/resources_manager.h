#pragma once

#include "plexo.h"

namespace plexo::managers {

/// Decides when assets that nothing refers to are freed: at a frame's end, and one pass at a time.
class IResourcesManager {
public:
    /// Starts a pass, unless one is under way.
    virtual void UnloadUnusedAssetsFromDynamicInstantiation() = 0;
    /// The same, but only if the configured interval has gone by since the last pass.
    virtual void TryUnloadUnusedAssets() = 0;
    /// Starts or joins a pass and waits for its end.
    virtual Routine UnloadUnusedAssetsCoroutineFromSceneLoad() = 0;

protected:
    ~IResourcesManager() = default;
};

}  // namespace plexo::managers

#pragma once

#include "foundation/module_type.h"
#include "plexo.h"

namespace plexo::managers {

struct AllAssetBundlesOnDemandDownloadedNotification : Signal<> {};

/// Fetches the packages that are not shipped: in the background by priority, and at once those a feature waits for.
///
/// To wait for a module that is not AreDependenciesDownloaded, listen to OnDependenciesReady, call
/// DownloadDependencies, and act on the event for your module. A sequence uses
/// DownloadAssetBundlesSequentialController.
class IAbDownloadManager {
public:
    Event<ModuleType> OnDependenciesReady;
    /// The wait for a module has outlasted the configured time. Its download goes on.
    Event<ModuleType> OnCustomTimeoutError;
    Event<> OnAssetBundlesDownloadFinished;

    virtual bool HasFinishedDownloading() const = 0;
    /// Once, at start-up, in the language chosen by then.
    virtual void StartDownloading() = 0;
    /// For a module that is complete, OnDependenciesReady is raised inside the call.
    virtual void DownloadDependencies(ModuleType module) = 0;
    virtual bool AreDependenciesDownloaded(ModuleType module) const = 0;

protected:
    ~IAbDownloadManager() = default;
};

}  // namespace plexo::managers

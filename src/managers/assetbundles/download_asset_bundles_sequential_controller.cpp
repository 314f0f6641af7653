/*
 * Holds a sequence step open until a module's packages are ready, then ends it through
 * EndedHandler, or through ErrorHandler once the time-out notice is closed. The handlers stay
 * subscribed only while the step waits, and they ignore signals for other modules.
 */
#include "managers/assetbundles/download_asset_bundles_sequential_controller.h"

namespace plexo::managers {

void DownloadAssetBundlesSequentialController::Execute(const ModuleType& module) {
    // Drops what an earlier run left subscribed, so that no handler is added twice.
    StopWaiting();
    if (_downloads->AreDependenciesDownloaded(module)) return EndedHandler();

    // The module and the handlers are set before the download starts, so a signal fired inside
    // that call is not missed.
    _moduleType = module;
    _downloads->OnDependenciesReady.Add(this, &DownloadAssetBundlesSequentialController::OnAssetBundlesReady);
    _downloads->OnCustomTimeoutError.Add(this, &DownloadAssetBundlesSequentialController::OnCustomTimeoutError);
    _downloads->DownloadDependencies(module);
}

void DownloadAssetBundlesSequentialController::OnAssetBundlesReady(ModuleType module) {
    if (module != _moduleType) return;
    StopWaiting();
    EndedHandler();
}

void DownloadAssetBundlesSequentialController::OnCustomTimeoutError(ModuleType module) {
    if (module != _moduleType) return;
    // The ready handler stays, so packages that come while the notice is open still complete the
    // step.
    _downloads->OnCustomTimeoutError.RemoveAll(this);
    _timeoutPopupClosed->Add(this, &DownloadAssetBundlesSequentialController::OnCloseWindowSignalReceived);
    _openTimeoutPopup->Fire();
}

void DownloadAssetBundlesSequentialController::OnCloseWindowSignalReceived() {
    StopWaiting();
    _closeWindow->Fire();
    ErrorHandler({.message = "Custom Timeout error on loading AssetBundles, user clicked close"});
}

void DownloadAssetBundlesSequentialController::StopWaiting() {
    _downloads->OnDependenciesReady.RemoveAll(this);
    _downloads->OnCustomTimeoutError.RemoveAll(this);
    _timeoutPopupClosed->RemoveAll(this);
}

}  // namespace plexo::managers

#pragma once

#include "app/popups/popup_signals.h"
#include "app/sequences/sequential_controller.h"
#include "foundation/errors/error_signals.h"
#include "managers/assetbundles/ab_download_manager.h"

namespace plexo::managers {

/// The step that waits for a module's on-demand packages before its window is filled. If they are slow the window
/// shows its time-out notice, and a player who accepts that closes the window and fails the step.
class DownloadAssetBundlesSequentialController final : public SequentialController<ModuleType> {
public:
    void Execute(const ModuleType& module) override;

private:
    void OnAssetBundlesReady(ModuleType module);
    void OnCustomTimeoutError(ModuleType module);
    void OnCloseWindowSignalReceived();
    void StopWaiting();

    Inject<IAbDownloadManager> _downloads;
    Inject<OpenCustomWindowTimeoutErrorSignal> _openTimeoutPopup;
    Inject<CloseWindowOnCustomTimeoutErrorSignal> _timeoutPopupClosed;
    Inject<CloseWindowAction> _closeWindow;
    ModuleType _moduleType = ModuleType::None;
};

}  // namespace plexo::managers

// The two steps of start-up that bring in the modules' packages.
#pragma once

#include "app/popups/popup_models.h"
#include "app/sequences/sequential_controller.h"
#include "foundation/error_report.h"
#include "lobby/settings/user_settings_model.h"
#include "managers/assetbundles/ab_download_manager.h"
#include "managers/assetbundles/asset_bundle_manager.h"
#include "marketing/marketing_signals.h"

namespace plexo::managers {

/// Opens the packed packages of every module, for the rest of the run. The first that fails stops start-up.
class LoadPermanentAssetBundlesController final : public SequentialController<> {
public:
    void Execute() override;

private:
    /// Why it failed; nothing when it loaded.
    std::optional<std::string> LoadCommonAssetBundle(ModuleType module, LanguageType language);

    Inject<IAssetBundleManager> _manager;
    Inject<lobby::IUserSettingsModel> _userSettings;
    Inject<ISystemPopupModel> _systemPopup;
    Inject<DoAnErrorReportSignal> _report;
};

/// Ends at once: the downloads go on in the background.
class StartDownloadingAssetBundlesOnDemandController final : public SequentialController<> {
public:
    void Execute() override;

private:
    Inject<IAbDownloadManager> _downloads;
    Inject<marketing::SendDataEventAction> _dataEvent;
    Inject<ISystemPopupModel> _systemPopup;
    Inject<DoAnErrorReportSignal> _report;
};

}  // namespace plexo::managers

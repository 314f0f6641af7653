#pragma once

#include "app/application_model.h"
#include "app/configuration/deployment_settings.h"
#include "app/popups/popup_configuration.h"
#include "app/popups/popup_signals.h"
#include "engine/core/clock.h"
#include "foundation/errors/error_signals.h"
#include "managers/assetbundles/asset_bundle_error.h"
#include "managers/assetbundles/asset_bundle_manager.h"
#include "managers/assetbundles/asset_bundle_model.h"
#include "platform/files/folders.h"
#include "server/files/download_remote_file_interactor.h"
#include "server/storage/local_storage.h"

namespace plexo::managers {

/// Downloads a game's zips one after another, from where the model stands, under a deadline that progress moves on.
class DownloadAssetBundlesController final : public Object {
public:
    void Execute();

private:
    void DownloadNext();
    void OnProgress(const RemoteFileResponseVo& progress);
    void OnEnded(const RemoteFileResponseVo& response);
    void OnError(const ResponseErrorVo& error);
    /// Takes back every package of the run and says so.
    void Fail(const std::string& cause);
    void EndRun();
    void SaveVersion(const AssetBundleDataResponsePoco& zip);

    void UpdateTimeOut();
    Routine CheckDownloadTimeOut();
    const ApplicationConfigurationPoco::GameDownload& Settings() const {
        return _application->Configuration().gameDownload;
    }

    Inject<IAssetBundleModel> _model;
    Inject<IAssetBundleManager> _manager;
    Inject<DownloadRemoteFileInteractor> _download;
    Inject<PlayerPrefStorageInteractor> _storage;
    Inject<IApplicationModel> _application;
    Inject<InitializeApplicationConfiguration> _configuration;
    Inject<QualityHelper> _quality;
    Inject<Folders> _folders;
    Inject<Clock> _clock;
    Inject<ICoroutineManager> _coroutines;
    Inject<OpenSystemPopupAction> _openSystemPopup;
    Inject<app::PopUpConfiguration> _popUps;
    Inject<StartRetryPopupTimerNotification> _startRetryPopupTimer;
    Inject<HideDisconnectionIconNotification> _hideDisconnectionIcon;
    Inject<AssetBundleErrorSignal> _errorSignal;
    Inject<DoAnErrorReportSignal> _report;

    /// Those begun in this run, which an error takes back.
    std::vector<std::string> _targetZipFiles;
    // Both in game time.
    double _initialTime = 0;
    double _deadline = 0;
    RoutineHandle _watchdog;
};

/// The disconnection icon has waited long enough: gives up the download and offers to try again.
class RetryAssetBundleDownloadPopupController final : public Object {
public:
    void Execute();

private:
    Inject<DownloadRemoteFileInteractor> _download;
    Inject<OpenSystemPopupAction> _openSystemPopup;
    Inject<app::PopUpConfiguration> _popUps;
};

class RetryAssetBundleDownloadController final : public Object {
public:
    void Execute();

private:
    Inject<DownloadAssetBundlesAction> _downloadAssetBundles;
};

}  // namespace plexo::managers

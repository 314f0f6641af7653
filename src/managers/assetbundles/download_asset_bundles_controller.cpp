#include "managers/assetbundles/download_asset_bundles_controller.h"

#include <fmt/ranges.h>

#include "app/popups/generic_popups.h"
#include "app/popups/popup_configuration.h"
#include "managers/assetbundles/package_folders.h"
#include "platform/files/files.h"

namespace plexo::managers {
namespace {

constexpr Long kMegabyte = 1 << 20;

// A package may come a little larger than the catalogue says, from a server a build ahead, and unpacks to not much
// more than it weighs, since its pictures and sounds are compressed already. Past that it is no package of ours.
Long MostDownloadBytes(Long stated) {
    const Long size = std::clamp<Long>(stated, 0, std::numeric_limits<Long>::max() / 8);
    return size + size / 4 + kMegabyte;
}

Long MostUnpackedBytes(Long stated) {
    return 4 * MostDownloadBytes(stated);
}

}  // namespace

void DownloadAssetBundlesController::Execute() {
    EndRun();
    _targetZipFiles.clear();
    _download->OnEnded.Add(this, &DownloadAssetBundlesController::OnEnded);
    _download->OnProgress.Add(this, &DownloadAssetBundlesController::OnProgress);
    _download->OnAborted.Add(this, &DownloadAssetBundlesController::EndRun);
    _download->OnError.Add(this, &DownloadAssetBundlesController::OnError);
    DownloadNext();
}

void DownloadAssetBundlesController::DownloadNext() {
    if (!_model->HasAssetBundlesToDownload()) {
        EndRun();
        return _model->AssetBundleDownloadEnded();
    }
    const AssetBundleDataResponsePoco& zip = _model->CurrentAssetBundleToDownload();
    std::string url = _quality->IsHdDevice() ? zip.hdUrl : zip.sdUrl;
    const Long statedSize = _quality->IsHdDevice() ? zip.hdSize : zip.sdSize;
    if (url.starts_with('/')) url.insert(0, _configuration->resourcesUrl);
    Log::Info("url: {}", url);

    // All of this comes first, because the download may fail inside the call.
    _initialTime = _clock->Time();
    _targetZipFiles.push_back(zip.assetBundleName);
    // Until the new files are all in place, the old version is not installed either: an installation cut short
    // must be made again.
    _storage->Delete(VersionKey(zip.assetBundleName));
    _storage->Save();
    UpdateTimeOut();
    _download->Interact({.path = std::move(url),
                         .destination = DownloadFolder(*_folders),
                         .fileName = zip.assetBundleName,
                         .fileExtension = GlobalConstants::Unzip::kCompressFileExtension,
                         .useCrc = true,
                         .streamFragmentSize = Settings().streamFragmentSize,
                         .mostBytes = MostDownloadBytes(statedSize),
                         .mostUnpackedBytes = MostUnpackedBytes(statedSize)});
}

void DownloadAssetBundlesController::OnProgress(const RemoteFileResponseVo& progress) {
    _hideDisconnectionIcon->Fire();
    // Unzipping has no deadline.
    if (progress.allDataDownloaded) {
        _watchdog.Stop();
    } else {
        UpdateTimeOut();
    }
    _model->SetDownloadProgress(progress.totalBytesDownloaded);
}

void DownloadAssetBundlesController::OnEnded(const RemoteFileResponseVo& response) {
    const AssetBundleDataResponsePoco& zip = _model->CurrentAssetBundleToDownload();
    Log::Info("Time to download {}:{}sec {}MB", zip.assetBundleName, static_cast<float>(_clock->Time() - _initialTime),
              response.totalBytesDownloaded / kMegabyte);
    _watchdog.Stop();
    // An archive may hold less than its game needs, even nothing but folders.
    const std::optional<SceneName> scene = ParseEnum<SceneName>(zip.assetBundleName);
    if (const auto missing = scene ? _manager->MissingFiles(*scene) : std::vector<std::string>(); !missing.empty()) {
        return Fail(fmt::format("The package {} lacks {}", zip.assetBundleName, fmt::join(missing, ", ")));
    }
    SaveVersion(zip);
    _model->CurrentAssetBundleDownloaded(response.totalBytesDownloaded);
    DownloadNext();
}

void DownloadAssetBundlesController::SaveVersion(const AssetBundleDataResponsePoco& zip) {
    _storage->SetString(VersionKey(zip.assetBundleName), _quality->IsHdDevice() ? zip.versionHd : zip.versionSd);
    _storage->Save();
}

void DownloadAssetBundlesController::OnError(const ResponseErrorVo& error) {
    Fail(error.ToString());
}

void DownloadAssetBundlesController::Fail(const std::string& cause) {
    _report->Fire({ReportErrorExceptionTypes::kDownloadLoadAssetBundleError,
                   "OnDownloadAssetBundleError from downloaqd assetbundles controller, error: " + cause});
    EndRun();

    // Saved before any file goes, so that a package is never counted as installed without its files.
    for (const std::string& name : _targetZipFiles) _storage->Delete(VersionKey(name));
    _storage->Save();
    for (const std::string& name : std::exchange(_targetZipFiles, {})) {
        std::error_code ignored;
        if (IsPlainFileName(name)) std::filesystem::remove_all(DownloadFolder(*_folders) / name, ignored);
    }
    _openSystemPopup->Fire(
        ErrorSlotPopup(*_popUps, _popUps->popUpGeneralErrorPrefabName, GeneralErrorPoco{_popUps->notEnoughSpace}));
}

void DownloadAssetBundlesController::EndRun() {
    _watchdog.Stop();
    _download->OnEnded.RemoveAll(this);
    _download->OnProgress.RemoveAll(this);
    _download->OnAborted.RemoveAll(this);
    _download->OnError.RemoveAll(this);
}

void DownloadAssetBundlesController::UpdateTimeOut() {
    _deadline = _clock->Time() + Settings().downloadTimeOut;
    if (!_watchdog) _watchdog = _coroutines->StartCoroutine(this, CheckDownloadTimeOut());
}

// The download is left alone: it may yet go on.
Routine DownloadAssetBundlesController::CheckDownloadTimeOut() {
    while (_deadline > _clock->Time()) co_await Wait::EndOfFrame();
    _openSystemPopup->Fire(ErrorSlotPopup(*_popUps, _popUps->disconnectionIconPrefabName,
                                          GeneralErrorPoco{_popUps->popUpDisconnectionErrorId}));
    _startRetryPopupTimer->Fire(static_cast<Float>(Settings().downloadTimeOut));
    _errorSignal->Fire({AssetBundleException("AssetBundle download time out")});
}

void RetryAssetBundleDownloadPopupController::Execute() {
    _download->Abort();
    _openSystemPopup->Fire(
        ErrorSlotPopup(*_popUps, _popUps->retryPopupPrefabName, GeneralErrorPoco{_popUps->popUpDisconnectionErrorId}));
}

void RetryAssetBundleDownloadController::Execute() {
    Log::Info("RETRY");
    _downloadAssetBundles->Fire();
}

}  // namespace plexo::managers

/*
 * Fetches a batch of packages side by side, one routine per package that isn't open yet, and
 * answers once through OnEnded. The routines share a Batch, which gathers the opened packages and
 * the downloads and counts the routines still at work; the last to finish ends the batch. Abort
 * ends it early with what has been opened by then. A routine holds its own reference to its batch
 * and compares it with _batch to learn whether that batch is still the current one.
 */
#include "managers/assetbundles/on_demand_service.h"

namespace plexo::managers {
namespace {

/// The smallest change that counts as progress.
constexpr float kTolerance = 0.00001f;
constexpr double kMaxTimeWithoutAnyDownloadProgress = 40;
constexpr int kNotFound = 404;

}  // namespace

void DownloadAssetBundlesOnDemandService::DoSend(const DownloadAssetBundlesOnDemandRequestDto& requests) {
    _batch = std::make_shared<Batch>();
    _routines.clear();
    for (const OnDemandPackageRequest& request : requests) {
        if (std::shared_ptr<Package> open = _packages->FindOpen(request.assetBundleName)) {
            Log::Warning("AssetBundle already loaded --> {}", request.assetBundleName);
            _batch->opened.push_back(std::move(open));
        } else {
            _routines.push_back(_coroutines->StartCoroutine(this, DownloadAssetBundle(_batch, request)));
        }
    }
    _batch->remaining = _routines.size();
    // With nothing to fetch, because the request is empty or its packages are all open, the batch
    // ends inside this call.
    if (_batch->remaining == 0) End(false);
}

Routine DownloadAssetBundlesOnDemandService::DownloadAssetBundle(std::shared_ptr<Batch> batch,
                                                                 OnDemandPackageRequest request) {
    // A failed download or a package that won't open is tried again, while a stalled download is
    // given up at once. Giving up still counts the routine as finished, so one bad package can't
    // hold up the batch.
    for (int attempt = 0; attempt < RestConfiguration::kAssetBundlesMaxRetries; ++attempt) {
        // Kept in the batch so that Abort can reach it.
        const auto download = batch->downloads.emplace_back(_packages->Download(request.url, request.hash));
        co_await Watch(download);
        if (!download->IsDone()) {
            Report(fmt::format("No progress in {} seconds. Aborting request {}", kMaxTimeWithoutAnyDownloadProgress,
                               request.url));
            download->Abort();
            break;
        }
        if (download->Error()) {
            Log::Warning("{} --> {} --->{}", *download->Error(), request.url, download->ResponseCode());
        } else if (TryOpen(*download, request.url, *batch)) {
            break;
        }

        co_await Wait::RealSeconds(_rest->retryIntervalTime);
        if (download->ResponseCode() == kNotFound) {
            const std::string message =
                fmt::format("AssetBundle with url: {} Not found error: {}", request.url, download->Error().value());
            Report(message);
            _internalError->Fire({.message = message});
        }
        // Whoever heard of it may have aborted the batch.
        if (batch != _batch) co_return;
    }
    // A routine whose batch was aborted must not touch the count or end a batch that has since
    // taken its place.
    if (batch == _batch && --batch->remaining == 0) End(false);
}

Routine DownloadAssetBundlesOnDemandService::Watch(std::shared_ptr<const PackageDownload> download) {
    float progress = 0;
    double lastProgressTime = _clock->RealTime();
    while (!download->IsDone()) {
        // Compared with the last progress noted, not the last frame's, so slow steps add up: at
        // 0.000004 a frame, the third frame counts as progress and restarts the 40 seconds.
        if (std::abs(download->Progress() - progress) >= kTolerance) {
            progress = download->Progress();
            lastProgressTime = _clock->RealTime();
        } else if (_clock->RealTime() - lastProgressTime > kMaxTimeWithoutAnyDownloadProgress) {
            co_return;
        }
        co_await Wait::EndOfFrame();
    }
}

bool DownloadAssetBundlesOnDemandService::TryOpen(PackageDownload& download, const std::string& url, Batch& batch) {
    try {
        batch.opened.push_back(_packages->Open(download));
        return true;
    } catch (const ContentError& fault) {
        Report(fmt::format("Error Downloading Assetbundle from url: {} e.message: {}", url, fault.what()));
        return false;
    }
}

void DownloadAssetBundlesOnDemandService::Abort() {
    if (!_batch) return;
    // Stopped before the downloads are aborted, so that no routine takes the abort for a failure
    // and tries again.
    for (const RoutineHandle& routine : _routines) routine.Stop();
    for (const auto& download : _batch->downloads) download->Abort();
    End(true);
}

void DownloadAssetBundlesOnDemandService::End(bool isAborting) {
    // _batch is emptied before the handlers run, so one that calls Abort again does nothing.
    OnEnded.Fire({std::exchange(_batch, nullptr)->opened, isAborting});
}

void DownloadAssetBundlesOnDemandService::Report(const std::string& message) {
    _report->Fire({ReportErrorExceptionTypes::kDownloadLoadAssetBundleError, message});
}

}  // namespace plexo::managers

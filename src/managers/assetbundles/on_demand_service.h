#pragma once

#include "engine/core/clock.h"
#include "engine/packages/packages.h"
#include "foundation/error_report.h"
#include "managers/routines/coroutine_manager.h"
#include "server/rest/event_service.h"
#include "server/rest/rest_configuration.h"
#include "server/rest/rest_signals.h"

namespace plexo::managers {

struct OnDemandPackageRequest {
    std::string assetBundleName;
    std::string url;
    std::string hash;
};

using DownloadAssetBundlesOnDemandRequestDto = std::vector<OnDemandPackageRequest>;

struct DownloadAssetBundlesOnDemandResponseDto {
    /// Those that could be opened; they are the receiver's.
    std::vector<std::shared_ptr<Package>> assetBundles;
    bool isAborting = false;
};

/// Fetches one batch of packages, all at the same time, and ends when each is open or given up.
class DownloadAssetBundlesOnDemandService final
    : public EventService<DownloadAssetBundlesOnDemandRequestDto, DownloadAssetBundlesOnDemandResponseDto> {
public:
    /// Answers inside the call, through OnEnded, with what has been opened so far.
    void Abort() override;

private:
    struct Batch {
        std::vector<std::shared_ptr<Package>> opened;
        std::vector<std::shared_ptr<PackageDownload>> downloads;
        std::size_t remaining = 0;
    };

    void DoSend(const DownloadAssetBundlesOnDemandRequestDto& requests) override;
    Routine DownloadAssetBundle(std::shared_ptr<Batch> batch, OnDemandPackageRequest request);
    /// Ends when the download does, or leaves it running once it has stood still for too long.
    Routine Watch(std::shared_ptr<const PackageDownload> download);
    bool TryOpen(PackageDownload& download, const std::string& url, Batch& batch);
    void End(bool isAborting);
    void Report(const std::string& message);

    Inject<Packages> _packages;
    Inject<Clock> _clock;
    Inject<ICoroutineManager> _coroutines;
    Inject<RestConfiguration> _rest;
    Inject<InternalErrorServiceSignal> _internalError;
    Inject<DoAnErrorReportSignal> _report;
    /// Empty unless one is in flight.
    std::shared_ptr<Batch> _batch;
    std::vector<RoutineHandle> _routines;
};

}  // namespace plexo::managers

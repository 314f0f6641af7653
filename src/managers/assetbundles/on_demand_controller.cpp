/*
 * Downloads one batch of on-demand packages and hands each to the asset bundle manager. Execute
 * unloads the old packages and sends the requests; OnDownloaded matches the results to the batch
 * by name. Success ends the batch directly and failure ends it after a pause, with the same
 * OnBatchEnded signal.
 */
#include "managers/assetbundles/on_demand_controller.h"

#include "platform/json/json_mapping.h"

namespace plexo::managers {

// The hash that Execute sends is not among these fields, so it must be set on the entry before the
// batch arrives.
void AssetBundlesOnDemandPresentationLayerPoco::Describe(JsonFields& fields) {
    fields("Localized", localized);
    fields("QualityVariant", qualityVariant);
    fields("Url", url);
    fields("Hashes", hashes);
    fields("AssetBundleName", assetBundleName);
    fields("DestinationPackage", destinationPackage);
    fields("DependenciesPackage", dependenciesPackage);
    fields("Priority", priority);
}

DownloadAssetBundlesOnDemandController::DownloadAssetBundlesOnDemandController() {
    _service.OnEnded.Add(this, &DownloadAssetBundlesOnDemandController::OnDownloaded);
    _service.OnError.Add(this, &DownloadAssetBundlesOnDemandController::OnFailed);
}

void DownloadAssetBundlesOnDemandController::Execute(AssetBundleOnDemandPoco batch) {
    _batch = std::move(batch);
    DownloadAssetBundlesOnDemandRequestDto requests;
    for (const auto& entry : _batch) {
        // The package held under this name is unloaded before its replacement is requested.
        _assetBundles->UnloadOnDemandAssetBundles(entry->destinationPackage, entry->assetBundleName);
        requests.push_back({entry->assetBundleName, entry->url, entry->hash});
    }
    _service.Send(requests);
}

void DownloadAssetBundlesOnDemandController::Abort() {
    // Without this, a pause begun by an earlier failure would still end the batch.
    _pause.Stop();
    _service.Abort();
}

void DownloadAssetBundlesOnDemandController::OnDownloaded(const DownloadAssetBundlesOnDemandResponseDto& response) {
    for (const std::shared_ptr<Package>& bundle : response.assetBundles) {
        const auto entry =
            std::ranges::find(_batch, bundle->Name(), &AssetBundlesOnDemandPresentationLayerPoco::assetBundleName);
        // A package that no entry names is skipped and the rest are still handed over.
        if (entry == _batch.end()) {
            Log::Info("AssetBundle :{} not found in data", bundle->Name());
            continue;
        }
        (*entry)->loaded = true;
        _assetBundles->AddAssetBundlesToCommonPackage((*entry)->destinationPackage, bundle);
    }
    // An answer given while aborting still delivers its packages but does not end the batch.
    if (!response.isAborting) End();
}

void DownloadAssetBundlesOnDemandController::OnFailed(const ResponseErrorDto& error) {
    Log::Warning("Download assetbundles on demand error --> {}", error.message);
    // Stops the service and any earlier pause first, so that only the new pause can end the batch.
    Abort();
    _pause = _coroutines->StartCoroutine(this, EndAfterPause());
}

Routine DownloadAssetBundlesOnDemandController::EndAfterPause() {
    co_await Wait::RealSeconds(_rest->retryIntervalTime);
    End();
}

void DownloadAssetBundlesOnDemandController::End() {
    // Only one made for a firing is kept by the container; for the manager's own this does nothing.
    _container->Release(*this);
    OnBatchEnded.Fire();
}

}  // namespace plexo::managers

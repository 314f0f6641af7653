#pragma once

#include "foundation/module_type.h"
#include "managers/assetbundles/asset_bundle_manager.h"
#include "managers/assetbundles/on_demand_service.h"

namespace plexo::platform {
class JsonFields;
}

namespace plexo::managers {

/// One entry of the packed list of on-demand packages.
struct AssetBundlesOnDemandPresentationLayerPoco {
    bool localized = false;
    bool qualityVariant = false;
    std::string url;
    /// The hd variants by language, then the sd ones.
    std::vector<std::string> hashes;
    std::string assetBundleName;
    ModuleType destinationPackage = ModuleType::None;
    /// The modules that need it.
    std::vector<ModuleType> dependenciesPackage;
    /// Smaller first.
    std::uint32_t priority = 0;

    bool loaded = false;
    /// Of the chosen variant.
    std::string hash;

    void Describe(JsonFields& fields);
};

/// A batch shares its entries with the manager's list.
using AssetBundleOnDemandPoco = std::vector<std::shared_ptr<AssetBundlesOnDemandPresentationLayerPoco>>;

/// Has a batch fetched by a controller of its own, apart from the download manager's chain.
struct DownloadAssetBundlesOnDemandAction : Signal<AssetBundleOnDemandPoco> {};

/// Carries out a batch: hands what arrives to the asset-bundle manager and marks those entries loaded. The download
/// manager keeps one for its chain; each firing of DownloadAssetBundlesOnDemandAction has one made for it, which lets
/// itself go once its batch is over.
class DownloadAssetBundlesOnDemandController final : public Object {
public:
    DownloadAssetBundlesOnDemandController();

    /// A batch is over, whatever it brought. Not raised for an aborted one.
    Event<> OnBatchEnded;

    void Execute(AssetBundleOnDemandPoco batch);
    /// What the batch has opened so far is delivered inside the call.
    void Abort();

private:
    void OnDownloaded(const DownloadAssetBundlesOnDemandResponseDto& response);
    void OnFailed(const ResponseErrorDto& error);
    Routine EndAfterPause();
    void End();

    Inject<IAssetBundleManager> _assetBundles;
    Inject<ICoroutineManager> _coroutines;
    Inject<RestConfiguration> _rest;
    Inject<Container> _container;
    DownloadAssetBundlesOnDemandService _service;
    AssetBundleOnDemandPoco _batch;
    RoutineHandle _pause;
};

}  // namespace plexo::managers

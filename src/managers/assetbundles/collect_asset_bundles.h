// Finds out which of a game's zips must be downloaded before it can be launched.
#pragma once

#include "engine/packages/packages.h"
#include "foundation/error_report.h"
#include "managers/assetbundles/asset_bundle_data.h"
#include "managers/assetbundles/asset_bundle_error.h"
#include "managers/assetbundles/asset_bundle_manager.h"
#include "managers/assetbundles/quality_helper.h"
#include "managers/routines/coroutine_manager.h"
#include "server/rest/event_service.h"
#include "server/rest/interactor.h"
#include "server/storage/local_storage.h"

namespace plexo::managers {

using AssetBundleNames = std::vector<std::string>;

/// Answers, at the end of the frame, with the records that the packed list holds for these names, in their order.
class GetAssetBundleDataService final : public EventService<AssetBundleNames, AssetBundleDataList> {
private:
    void DoSend(const AssetBundleNames& names) override;
    Routine AsyncLoadFromResources(AssetBundleNames names);
    void ReportAndFail(const std::string& message);

    Inject<Packages> _packages;
    Inject<ICoroutineManager> _coroutines;
    Inject<DoAnErrorReportSignal> _report;
    Inject<AssetBundleErrorSignal> _errorSignal;
};

/// Answers with the records of the zips whose installed version is not this build's, for the device's quality.
/// With none, the game can be launched at once.
class CollectAssetBundlesToDownloadFacadeInteractor final : public Interactor<AssetBundleNames, AssetBundleDataList> {
public:
    CollectAssetBundlesToDownloadFacadeInteractor();

    void Interact(const AssetBundleNames& names) override;

private:
    AssetBundleDataList Outdated(const AssetBundleDataList& records);

    Inject<IAssetBundleManager> _manager;
    Inject<QualityHelper> _quality;
    Inject<PlayerPrefStorageInteractor> _storage;
    Inject<Folders> _folders;
    GetAssetBundleDataService _data;
    AssetBundleNames _names;
};

}  // namespace plexo::managers

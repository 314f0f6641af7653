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

/// A zip asked for by the version that this build expects of it.
struct AssetBundleInfoRequestDto {
    std::string assetBundleVersion;
    std::string assetBundleName;
};

using AssetBundleInfoRequestDtos = std::vector<AssetBundleInfoRequestDto>;

/// One of each per name asked for, in the same order.
struct GetAssetBundleVersionResponseDto {
    std::vector<std::string> assetBundleSdVersions;
    std::vector<std::string> assetBundleHdVersions;
};

/// Reads the packed list of a build's zips, for the two readers below.
class PackedAssetBundleList {
protected:
    /// Nothing when the build packs no list. Throws for one that cannot be read.
    std::optional<std::map<std::string, AssetBundleDataResponsePoco>> Read(std::string* text = nullptr) const;
    void Report(const std::string& message);

    Inject<Packages> _packages;
    Inject<ICoroutineManager> _coroutines;
    Inject<DoAnErrorReportSignal> _report;
    Inject<AssetBundleErrorSignal> _errorSignal;
};

/// Answers, at the end of the frame, with the records that the packed list holds for these zips, in their order.
class GetAssetBundleDataService final : public EventService<AssetBundleInfoRequestDtos, AssetBundleDataList>,
                                        private PackedAssetBundleList {
private:
    void DoSend(const AssetBundleInfoRequestDtos& zips) override;
    Routine AsyncLoadFromResources(AssetBundleInfoRequestDtos zips);
    void ReportAndFail(const std::string& message);
};

/// Answers, at the end of the frame, with the versions of both qualities that this build expects of these zips.
class GetServerAssetBundleVersionService final
    : public EventService<AssetBundleNames, GetAssetBundleVersionResponseDto>,
      private PackedAssetBundleList {
private:
    void DoSend(const AssetBundleNames& names) override;
    Routine AsyncLoadFromResources(AssetBundleNames names);
    void ReportAndFail(const std::string& message);
};

/// The versions installed of these zips, read one after another from local storage; "" for one never installed.
class GetLocalAssetBundleVersionInteractor final : public Object {
public:
    std::vector<std::string> Interact(const AssetBundleNames& names);

private:
    Inject<PlayerPrefStorageInteractor> _storage;
};

/// Answers with the records of the zips whose installed version is not this build's, for the device's quality.
/// With none, the game can be launched at once.
class CollectAssetBundlesToDownloadFacadeInteractor final : public Interactor<AssetBundleNames, AssetBundleDataList> {
public:
    CollectAssetBundlesToDownloadFacadeInteractor();

    void Interact(const AssetBundleNames& names) override;

private:
    AssetBundleInfoRequestDtos Outdated(const GetAssetBundleVersionResponseDto& build) const;
    /// A game's archive unpacks into a folder of its name; without it, or without any file of its scene, the stored
    /// version promises nothing.
    bool IsUnpacked(const std::string& name) const;

    Inject<IAssetBundleManager> _manager;
    Inject<QualityHelper> _quality;
    Inject<Folders> _folders;
    Inject<GetLocalAssetBundleVersionInteractor> _local;
    GetServerAssetBundleVersionService _versions;
    GetAssetBundleDataService _data;
    AssetBundleNames _names;
    std::vector<std::string> _installed;
};

}  // namespace plexo::managers

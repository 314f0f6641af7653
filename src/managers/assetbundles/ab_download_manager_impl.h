/*
 * Declares the downloader of on-demand packages and the state it works from. The entry list is
 * filled once and then filtered by module or by `loaded`, while the queue, the current batch and
 * the flag decide whether a request waits, joins the running batch or aborts it. The controller
 * belongs to this object and reports the end of a batch back to it.
 */
#pragma once

#include "app/application_model.h"
#include "app/configuration/deployment_settings.h"
#include "engine/core/loop.h"
#include "lobby/settings/user_settings_model.h"
#include "managers/assetbundles/ab_download_manager.h"
#include "managers/assetbundles/on_demand_controller.h"
#include "managers/assetbundles/quality_helper.h"

namespace plexo::managers {

class AbDownloadManager final : public Object, public IAbDownloadManager {
public:
    AbDownloadManager();

    bool HasFinishedDownloading() const override { return _hasFinishedDownloading; }
    void StartDownloading() override;
    void DownloadDependencies(ModuleType module) override;
    bool AreDependenciesDownloaded(ModuleType module) const override { return MissingFor(module).empty(); }

private:
    using Entry = AssetBundlesOnDemandPresentationLayerPoco;

    // Turns the entry's base name and address into those of one variant, so it must run once per
    // entry.
    void ChooseVariant(Entry& entry, LanguageType language);
    AssetBundleOnDemandPoco MissingFor(ModuleType module) const;

    /// No batch is in flight any more: serves the queue, or else the background.
    void AssetBundlesDownloaded();
    void StartBatch(AssetBundleOnDemandPoco batch);
    Routine AssetBundlesDownloadCustomTimeoutError(ModuleType module);

    Inject<InitializeApplicationConfiguration> _configuration;
    Inject<IApplicationModel> _application;
    Inject<lobby::IUserSettingsModel> _userSettings;
    Inject<QualityHelper> _quality;
    Inject<Packages> _packages;
    Inject<ICoroutineManager> _coroutines;
    Inject<Loop> _loop;
    Inject<AllAssetBundlesOnDemandDownloadedNotification> _allDownloaded;
    DownloadAssetBundlesOnDemandController _controller;

    /// By priority.
    AssetBundleOnDemandPoco _assetPocos;
    // Shares its entries with `_assetPocos`, so membership is tested by pointer.
    AssetBundleOnDemandPoco _currentDownload;
    /// Its head is the module being served.
    std::deque<ModuleType> _requiredPackagesQueue;
    std::map<ModuleType, RoutineHandle> _timeouts;
    // True from the first queued request until the queue is empty; meanwhile new requests only
    // queue up and abort nothing.
    bool _downloadingRequiredBundles = false;
    bool _hasFinishedDownloading = false;
};

}  // namespace plexo::managers

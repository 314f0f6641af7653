/*
 * Downloads the on-demand packages one batch at a time. StartDownloading builds the list of
 * entries, and from then on AssetBundlesDownloaded picks the next batch whenever one ends: the
 * missing packages of the queue's head first, then single background entries. DownloadDependencies
 * puts a module on that queue and may abort a background batch to make way for it. Batches point
 * to the same entries as the list, so a `loaded` flag set through a batch shows up here.
 */
#include "foundation/exceptions.h"
#include "foundation/global_constants.h"
#include "managers/assetbundles/ab_download_manager_impl.h"
#include "platform/json/json_mapping.h"

namespace plexo::managers {

using namespace GlobalConstants::AssetBundles;

AbDownloadManager::AbDownloadManager() {
    _controller.OnBatchEnded.Add(this, &AbDownloadManager::AssetBundlesDownloaded);
}

void AbDownloadManager::StartDownloading() {
    const std::optional<std::string> list = _packages->ReadText(kAssetBundleDataOnDemandFileName);
    if (!list) throw AssetBundleException(fmt::format("There is no {}", kAssetBundleDataOnDemandFileName));
    std::vector<Entry> entries;
    ReadJson(Json::Parse(*list), entries);
    // Lower numbers come first, and entries of equal priority keep the order of the file.
    std::ranges::stable_sort(entries, {}, &Entry::priority);

    for (Entry& entry : entries) {
        ChooseVariant(entry, _userSettings->Language());
        _assetPocos.push_back(std::make_shared<Entry>(std::move(entry)));
    }
    AssetBundlesDownloaded();
}

// `hashes` starts with the HD values, one per language if the entry is localized, and the SD
// values follow in the same order. With 5 languages, language 2 on an SD device reads index 2 + 5
// = 7. A list that is too short makes at() throw.
void AbDownloadManager::ChooseVariant(Entry& entry, LanguageType language) {
    std::string suffix = entry.localized ? Language::GetAssetBundleVariant(language) : "";
    std::size_t hash = entry.localized ? static_cast<std::size_t>(language) : 0;
    if (entry.qualityVariant) {
        suffix += fmt::format(".{}", _quality->IsHdDevice() ? kHdVariant : kSdVariant);
        if (!_quality->IsHdDevice()) hash += entry.localized ? EnumValues<LanguageType>().size() : 1;
    }
    entry.hash = entry.hashes.at(hash);
    entry.assetBundleName += suffix;
    entry.url = _configuration->resourcesUrl + entry.url + suffix;
}

AssetBundleOnDemandPoco AbDownloadManager::MissingFor(ModuleType module) const {
    AssetBundleOnDemandPoco missing;
    std::ranges::copy_if(_assetPocos, std::back_inserter(missing), [&](const auto& entry) {
        return !entry->loaded && std::ranges::count(entry->dependenciesPackage, module) > 0;
    });
    return missing;
}

void AbDownloadManager::DownloadDependencies(ModuleType module) {
    Log::Info("Downloading dependencies + {}", EnumName(module));
    if (AreDependenciesDownloaded(module)) {
        Log::Info("Dependencies Downloaded{}", EnumName(module));
        return OnDependenciesReady.Fire(module);
    }
    // The time runs from the request, so waiting behind other modules counts too.
    if (!_timeouts[module]) {
        _timeouts[module] = _coroutines->StartCoroutine(this, AssetBundlesDownloadCustomTimeoutError(module));
    }
    if (std::ranges::count(_requiredPackagesQueue, module) > 0) {
        return Log::Info("{} -> Already on queue", EnumName(module));
    }
    _requiredPackagesQueue.push_back(module);
    if (_downloadingRequiredBundles) {
        return Log::Info("Downloading other dependencies{}", EnumName(_requiredPackagesQueue.front()));
    }

    _downloadingRequiredBundles = true;
    const auto isInFlight = [&](const auto& entry) { return std::ranges::count(_currentDownload, entry) > 0; };
    // A background batch that already covers the module keeps its progress: when it ends,
    // AssetBundlesDownloaded finds the module on the queue.
    if (std::ranges::all_of(MissingFor(module), isInFlight)) return Log::Info("Already downloading all dependencies");
    _controller.Abort();
    AssetBundlesDownloaded();
}

// Listeners are guarded: one that throws must not leave the others, and the background, waiting for good.
void AbDownloadManager::AssetBundlesDownloaded() {
    _currentDownload.clear();
    while (!_requiredPackagesQueue.empty()) {
        const ModuleType module = _requiredPackagesQueue.front();
        if (AssetBundleOnDemandPoco missing = MissingFor(module); !missing.empty())
            return StartBatch(std::move(missing));
        // The module leaves the queue before its event. A listener that asks for another
        // incomplete module while the flag is set only appends to the queue, and this loop then
        // serves it.
        _requiredPackagesQueue.pop_front();
        _timeouts[module].Stop();
        Log::Info("_abDownloadManager.OnDependenciesReady{}", EnumName(module));
        _loop->FireGuarded(OnDependenciesReady, module);
    }
    _downloadingRequiredBundles = false;

    const auto next = std::ranges::find(_assetPocos, false, &Entry::loaded);
    // A background batch holds one entry, so the queue is looked at again after each package.
    if (next != _assetPocos.end()) return StartBatch({*next});

    Log::Info("All assets on Demand Loaded");
    _loop->FireGuarded(OnAssetBundlesDownloadFinished);
    _hasFinishedDownloading = true;
    _allDownloaded->Fire();
}

void AbDownloadManager::StartBatch(AssetBundleOnDemandPoco batch) {
    // Set before Execute, which takes the batch away, so that DownloadDependencies can tell what
    // is in flight.
    _currentDownload = batch;
    _controller.Execute(std::move(batch));
}

Routine AbDownloadManager::AssetBundlesDownloadCustomTimeoutError(ModuleType module) {
    co_await Wait::RealSeconds(_application->Configuration().general.abTimeoutPopupTime);
    Log::Warning("Custom Timeout being triggered");
    OnCustomTimeoutError.Fire(module);
}

}  // namespace plexo::managers

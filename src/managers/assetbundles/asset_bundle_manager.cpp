/*
 * Opens, searches, unloads and deletes packages by scene and by module. The configuration gives
 * the names, Load adds the variants, and Open picks the downloaded file or else the packed one and
 * reports faults on the error signal. Whatever opens is kept in `_scenes` or `_modules`, where
 * FindSource looks assets up. A game's scene also gets its module's packages, so the module must
 * be loaded before the scene for them to be found there.
 */
#include "managers/assetbundles/asset_bundle_manager_impl.h"
#include "managers/assetbundles/package_folders.h"

namespace plexo::managers {
namespace {

namespace fs = std::filesystem;
using GlobalConstants::AssetBundles::kHdVariant;
using GlobalConstants::AssetBundles::kSdVariant;

// An empty variant leaves no trailing dot: "art" stays "art", while variant "x" gives "art.x".
std::string FileName(const std::string& name, std::string_view variant) {
    return variant.empty() ? name : fmt::format("{}.{}", name, variant);
}

// The pointer leads into the map, and stays valid until that entry is erased.
template <class Key, class T>
const T* Find(const std::map<Key, T>& map, Key key) {
    const auto found = map.find(key);
    return found == map.end() ? nullptr : &found->second;
}

// The parameters are taken by value because the routine outlives the call that starts it. Waiting
// a frame lets the caller receive the operation before it completes. A ContentError becomes the
// operation's error; other exceptions are not caught here.
Routine RunNextFrame(std::shared_ptr<AsyncOperation> operation, std::function<void()> work) {
    co_await Wait::NextFrame();
    std::optional<std::string> error;
    try {
        work();
    } catch (const ContentError& fault) {
        error = fault.what();
    }
    operation->Complete(error);
}

}  // namespace

void AssetBundleManager::LoadSceneAssetBundlesToScene(SceneName sceneName, LanguageType currentLanguage) {
    // Set before anything is opened, so look-ups move to this scene even if it has no lists or
    // fails to load.
    _currentSceneName = sceneName;
    const auto* const lists = Find(_configuration->scenes, sceneName);
    if (!lists || !Load(*lists, currentLanguage, EnumName(sceneName), _scenes[sceneName])) return;

    const ModuleType module = FastToModuleType(_scenesProperties->GetScenePropertiesByName(sceneName).type);
    // This copies the module's list as it stands now. Packages added to the module later are not
    // seen by the scene until it is loaded again.
    if (const Loaded* common = Find(_modules, module)) _scenes[sceneName].shared = common->plain;
}

bool AssetBundleManager::LoadAssetBundlesToCommonPackage(ModuleType moduleType, LanguageType currentLanguage) {
    if (const auto* lists = Find(_configuration->modules, moduleType)) {
        return Load(*lists, currentLanguage, EnumName(moduleType), _modules[moduleType]);
    }
    Log::Warning("Local Configuration for {} doesn't exist", EnumName(moduleType));
    return true;
}

// Stops at the first package that fails and returns false. Those already opened stay in `into`, so
// a later Unload still closes them.
bool AssetBundleManager::Load(const PackageAssetBundleConfiguration& lists, LanguageType language,
                              std::string_view owner, Loaded& into) {
    const auto open = [&](const std::vector<std::string>& names, std::string_view variant, Bundles& bundles) {
        return std::ranges::all_of(names, [&](const std::string& name) {
            const std::shared_ptr<Package> bundle = Open(FileName(name, variant), owner);
            if (bundle) bundles.push_back(bundle);
            return bundle != nullptr;
        });
    };
    const std::string_view quality = _quality->IsHdDevice() ? kHdVariant : kSdVariant;
    // The order matters for look-ups: the first package that holds a name wins, so those without a
    // variant come before the quality and language ones.
    if (!open(lists.assetBundlesWithoutVariant, "", into.plain) ||
        !open(lists.assetBundlesWithQuallityVariant, quality, into.plain) ||
        !open(lists.assetBundlesWithLanguageVariant, EnumName(language), into.plain)) {
        return false;
    }

    if (lists.assetBundeslByLanguage.empty()) return true;
    // The language's number is the index into the lists: with 3 lists, 0 to 2 pass and 3 is
    // reported as an error.
    if (static_cast<std::size_t>(language) >= lists.assetBundeslByLanguage.size()) {
        RaiseError(fmt::format("AssetBundle to {} language don't exist", EnumName(language)));
        return false;
    }
    const auto& localized = lists.ForLanguage(language);
    return open(localized.assetBundlesWithoutVariant, "", into.localized) &&
           open(localized.assetBundlesWithVariant, quality, into.localized);
}

std::shared_ptr<Package> AssetBundleManager::Open(const std::string& fileName, std::string_view owner) {
    const fs::path downloaded = DownloadFolder(*_folders) / fileName;
    const fs::path packed = PackedFolder(*_folders) / fileName;
    std::error_code ignored;
    // A damaged or missing file of a download goes with the rest of its game's folder, so that the next launch
    // fetches the game again.
    const auto forgetDownload = [&] {
        // The first part of the name is the game's folder: for "game/art.x" the whole of "game"
        // goes. symlink_status also sees a link whose target is gone, and remove_all deletes a
        // link without touching its target.
        const fs::path game = DownloadFolder(*_folders) / *fs::path(fileName).begin();
        if (fs::exists(fs::symlink_status(game, ignored))) fs::remove_all(game, ignored);
    };
    // A link in the download folder is no file of the download's.
    const fs::path& path = fs::is_regular_file(fs::symlink_status(downloaded, ignored)) ? downloaded : packed;
    if (!fs::is_regular_file(path, ignored)) {
        RaiseError(fmt::format("File not found Can't read {} neither {}", packed.string(), downloaded.string()));
        forgetDownload();
        return nullptr;
    }
    try {
        return _packages->OpenFile(path);
    } catch (const ContentError&) {
        RaiseError(fmt::format("Can't load {}loading {}", path.string(), owner), std::current_exception());
        // A damaged packed file says nothing about the download, so the download folder is kept
        // then.
        if (path == downloaded) forgetDownload();
        return nullptr;
    }
}

void AssetBundleManager::RaiseError(const std::string& message, std::exception_ptr inner) {
    _errorSignal->Fire({AssetBundleException(message, std::move(inner))});
}

void AssetBundleManager::AddAssetBundlesToCommonPackage(ModuleType moduleType, std::shared_ptr<Package> bundle) {
    _modules[moduleType].plain.push_back(std::move(bundle));
}

IAssetBundleManager::Source AssetBundleManager::FindSource(AssetBundleTypes type, std::optional<ModuleType> module,
                                                           std::string_view kind, std::string_view name) const {
    using enum AssetBundleTypes;
    // With no module given, only the current scene is searched; other scenes may still be open.
    const Loaded* const loaded = module ? Find(_modules, *module) : Find(_scenes, _currentSceneName);
    // Relies on the order of the enum: values outside this range give null, and from
    // LocalizedWithoutVariant on, only the localized packages are searched.
    if (!loaded || type < WithoutVariant || type > LocalizedWithQualityVariant) return nullptr;

    const auto search = [&](const Bundles& bundles) -> Source {
        const auto found = std::ranges::find_if(
            bundles, [&](const auto& bundle) { return !bundle->HoldsScenes() && bundle->Contains(kind, name); });
        return found == bundles.end() ? nullptr : *found;
    };
    if (type >= LocalizedWithoutVariant) return search(loaded->localized);
    const Source own = search(loaded->plain);
    // The scene's own packages come first, so they can replace an asset of the same name from the
    // module.
    return own ? own : search(loaded->shared);
}

void AssetBundleManager::CompleteLater(std::shared_ptr<AsyncOperation> operation, std::function<void()> work) {
    _routines->Start(this, RunNextFrame(std::move(operation), std::move(work)));
}

void AssetBundleManager::UnloadSceneAssetBundles(SceneName sceneName) {
    Unload(_scenes[sceneName]);
}

// The entries stay in the maps with empty lists, so a second call finds nothing to unload.
void AssetBundleManager::UnloadAllAssetBundles() {
    for (auto& [scene, loaded] : _scenes) Unload(loaded);
    for (auto& [module, loaded] : _modules) Unload(loaded);
}

// `shared` is only dropped, not unloaded, because those packages belong to the module and are
// closed through `_modules`.
void AssetBundleManager::Unload(Loaded& loaded) {
    for (const Bundles* bundles : {&loaded.plain, &loaded.localized}) {
        for (const auto& bundle : *bundles) _packages->Unload(*bundle);
    }
    loaded = {};
}

void AssetBundleManager::UnloadOnDemandAssetBundles(ModuleType moduleType, std::string_view assetBundleName) {
    Bundles& bundles = _modules[moduleType].plain;
    const auto found = std::ranges::find(bundles, assetBundleName, &Package::Name);
    if (found == bundles.end()) return;
    // Unload needs the package that `found` points to, so the erase comes after it.
    _packages->Unload(**found);
    bundles.erase(found);
}

void AssetBundleManager::RemoveGameAssetBundles(SceneName sceneName) {
    const auto* const lists = Find(_configuration->scenes, sceneName);
    if (!lists) return;
    const auto remove = [&](const std::vector<std::string>& names, std::string_view variant) {
        for (const std::string& name : names) {
            const fs::path path = DownloadFolder(*_folders) / FileName(name, variant);
            if (!fs::exists(path)) continue;
            Log::Info("Removing AssetBundle at path: {}", path.string());
            fs::remove_all(path);
        }
    };
    const auto removeAll = [&](const auto& withoutVariant, const auto& withQualityVariant) {
        remove(withoutVariant, "");
        // Both qualities are deleted, whichever one this device uses.
        remove(withQualityVariant, kSdVariant);
        remove(withQualityVariant, kHdVariant);
    };
    removeAll(lists->assetBundlesWithoutVariant, lists->assetBundlesWithQuallityVariant);
    for (const auto& localized : lists->assetBundeslByLanguage) {
        removeAll(localized.assetBundlesWithoutVariant, localized.assetBundlesWithVariant);
    }
}

// Looks for files by the same rule as Open: a link in the download folder does not count, one in
// the packed folder does. For one plain, one quality and one language package with 3 languages, it
// checks 1 + 1 + 3 = 5 files. A scene without lists has nothing missing.
std::vector<std::string> AssetBundleManager::MissingFiles(SceneName sceneName) const {
    std::vector<std::string> missing;
    const auto* const lists = Find(_configuration->scenes, sceneName);
    if (!lists) return missing;
    const auto check = [&](const std::vector<std::string>& names, std::string_view variant) {
        for (const std::string& name : names) {
            const std::string file = FileName(name, variant);
            std::error_code ignored;
            if (!fs::is_regular_file(fs::symlink_status(DownloadFolder(*_folders) / file, ignored)) &&
                !fs::is_regular_file(PackedFolder(*_folders) / file, ignored)) {
                missing.push_back(file);
            }
        }
    };
    const std::string_view quality = _quality->IsHdDevice() ? kHdVariant : kSdVariant;
    check(lists->assetBundlesWithoutVariant, "");
    check(lists->assetBundlesWithQuallityVariant, quality);
    for (const LanguageType language : EnumValues<LanguageType>()) {
        check(lists->assetBundlesWithLanguageVariant, EnumName(language));
    }
    for (const auto& localized : lists->assetBundeslByLanguage) {
        check(localized.assetBundlesWithoutVariant, "");
        check(localized.assetBundlesWithVariant, quality);
    }
    return missing;
}

// Gives the modules in enum order, without None, and then the packed scenes in the order of the
// configuration.
std::vector<std::string> AssetBundleManager::GetZipNames() const {
    std::vector<std::string> names;
    for (const ModuleType module : EnumValues<ModuleType>()) {
        if (module != ModuleType::None) names.emplace_back(EnumName(module));
    }
    for (const SceneName scene : _configuration->packedScenes) names.emplace_back(EnumName(scene));
    return names;
}

}  // namespace plexo::managers

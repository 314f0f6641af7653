/*
 * Declares the owner of opened packages and the lists it keeps for them. Each scene and module has
 * a Loaded record, which Load fills, FindSource reads and Unload empties. The asset templates of
 * the interface reach this class through FindSource and CompleteLater: the first finds the
 * package, the second puts the loading off to the next frame.
 */
#pragma once

#include "engine/packages/packages.h"
#include "foundation/scenes_properties.h"
#include "managers/assetbundles/asset_bundle_configuration.h"
#include "managers/assetbundles/asset_bundle_error.h"
#include "managers/assetbundles/asset_bundle_manager.h"
#include "managers/assetbundles/quality_helper.h"

namespace plexo::managers {

class AssetBundleManager final : public Object, public IAssetBundleManager, public IDisposable {
public:
    // Closes what is still open when the manager is disposed of.
    void Dispose() override { UnloadAllAssetBundles(); }

    void RemoveGameAssetBundles(SceneName sceneName) override;
    void UnloadAllAssetBundles() override;
    void LoadSceneAssetBundlesToScene(SceneName sceneName, LanguageType currentLanguage) override;
    void UnloadSceneAssetBundles(SceneName sceneName) override;
    bool LoadAssetBundlesToCommonPackage(ModuleType moduleType, LanguageType currentLanguage) override;
    void AddAssetBundlesToCommonPackage(ModuleType moduleType, std::shared_ptr<Package> bundle) override;
    void UnloadOnDemandAssetBundles(ModuleType moduleType, std::string_view assetBundleName) override;
    std::vector<std::string> GetZipNames() const override;
    std::vector<std::string> MissingFiles(SceneName sceneName) const override;

private:
    using Bundles = std::vector<std::shared_ptr<Package>>;

    /// What one scene or module has open, in load order.
    struct Loaded {
        // Holds the packages without a variant and those by quality or language, and also those
        // added to a module by hand.
        Bundles plain;
        // Filled from the list of the one language passed to the load.
        Bundles localized;
        /// A game's module's packages: searched after the plain ones, and not the scene's to unload.
        Bundles shared;
    };

    Source FindSource(AssetBundleTypes type, std::optional<ModuleType> module, std::string_view kind,
                      std::string_view name) const override;
    void CompleteLater(std::shared_ptr<AsyncOperation> operation, std::function<void()> work) override;

    /// `owner` names the scene or module in messages.
    bool Load(const PackageAssetBundleConfiguration& lists, LanguageType language, std::string_view owner,
              Loaded& into);
    // Null means that the fault has already been raised on the error signal, so callers only need
    // to stop.
    std::shared_ptr<Package> Open(const std::string& fileName, std::string_view owner);
    void Unload(Loaded& loaded);
    void RaiseError(const std::string& message, std::exception_ptr inner = nullptr);

    Inject<GeneralAssetBundleConfiguration> _configuration;
    Inject<ScenesPropertiesConfiguration> _scenesProperties;
    Inject<AssetBundleErrorSignal> _errorSignal;
    Inject<QualityHelper> _quality;
    Inject<Packages> _packages;
    Inject<Folders> _folders;
    Inject<Routines> _routines;
    std::map<SceneName, Loaded> _scenes;
    std::map<ModuleType, Loaded> _modules;
    // Changed only by LoadSceneAssetBundlesToScene; unloading a scene leaves it as it is.
    SceneName _currentSceneName = SceneName::Splash;
};

}  // namespace plexo::managers

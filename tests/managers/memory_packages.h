/*
 * Stands in for the package manager in tests: assets are looked up in two in-memory stores, and
 * asynchronous loads are queued until the test runs them. The other operations do nothing or
 * return an empty or successful answer.
 */
#pragma once

#include "managers/assetbundles/asset_bundle_manager.h"
#include "tests/support/engine_test.h"

namespace plexo::test {

/// Packages written inside a test: one source for the scene and one for the shop.
struct MemoryPackages : IAssetBundleManager {
    virtual ~MemoryPackages() = default;

    void RemoveGameAssetBundles(SceneName) override {}
    void UnloadAllAssetBundles() override {}
    void LoadSceneAssetBundlesToScene(SceneName, LanguageType) override {}
    void UnloadSceneAssetBundles(SceneName) override {}
    bool LoadAssetBundlesToCommonPackage(ModuleType, LanguageType) override { return true; }
    void AddAssetBundlesToCommonPackage(ModuleType, std::shared_ptr<Package>) override {}
    void UnloadOnDemandAssetBundles(ModuleType, std::string_view) override {}
    std::vector<std::string> GetZipNames() const override { return {}; }
    std::vector<std::string> MissingFiles(SceneName) const override { return {}; }
    void CompleteLater(std::shared_ptr<AsyncOperation> operation, std::function<void()> work) override {
        // The copies keep the operation and its work alive until the test calls the entry. The
        // work runs before Complete, so whoever waits for the operation finds its result in place.
        loads.push_back([=] {
            work();
            operation->Complete();
        });
    }
    Source FindSource(AssetBundleTypes, std::optional<ModuleType> module, std::string_view,
                      std::string_view) const override {
        // An absent module compares unequal to Shop and gets the scene's store.
        return module == ModuleType::Shop ? shop : scene;
    }

    std::shared_ptr<MemoryAssets> scene = std::make_shared<MemoryAssets>();
    std::shared_ptr<MemoryAssets> shop = std::make_shared<MemoryAssets>();
    /// Asynchronous loads end when the test calls them.
    std::vector<std::function<void()>> loads;
};

}  // namespace plexo::test

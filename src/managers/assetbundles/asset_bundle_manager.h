#pragma once

#include "engine/core/async_operation.h"
#include "foundation/language.h"
#include "foundation/module_type.h"
#include "plexo.h"

namespace plexo::engine {
class Package;
}

namespace plexo::managers {

/// An asset that is loaded in a later frame. A damaged one ends with an error.
template <class T>
struct AssetRequest final : AsyncOperation {
    Asset<T> asset;
};

/// The one owner of opened packages. A fault never throws: it travels on AssetBundleErrorSignal.
class IAssetBundleManager {
public:
    /// Deletes the downloaded files of a scene's packages.
    virtual void RemoveGameAssetBundles(SceneName sceneName) = 0;
    virtual void UnloadAllAssetBundles() = 0;
    /// Also makes it the scene that look-ups search. A game's scene shares the packages of its kind's module.
    virtual void LoadSceneAssetBundlesToScene(SceneName sceneName, LanguageType currentLanguage) = 0;
    virtual void UnloadSceneAssetBundles(SceneName sceneName) = 0;
    /// True for a module that has no packages, too.
    virtual bool LoadAssetBundlesToCommonPackage(ModuleType moduleType, LanguageType currentLanguage) = 0;
    virtual void AddAssetBundlesToCommonPackage(ModuleType moduleType, std::shared_ptr<Package> bundle) = 0;
    virtual void UnloadOnDemandAssetBundles(ModuleType moduleType, std::string_view assetBundleName) = 0;
    /// What is packed with the application: the modules, and some scenes.
    virtual std::vector<std::string> GetZipNames() const = 0;
    /// The files that the scene's package lists name, for this device's quality and every language, and that are
    /// neither downloaded nor packed. A game is installed only when none is missing.
    virtual std::vector<std::string> MissingFiles(SceneName sceneName) const = 0;

    // Each gives null when no package searched holds the asset.

    template <class T>
    Asset<T> GetAssetFromSceneAssetBundle(AssetBundleTypes type, std::string_view name) const {
        return LoadNow<T>(FindSource(type, std::nullopt, KindOf<T>(), name), name);
    }

    template <class T>
    Asset<T> GetAssetFromCommonAssetBundle(AssetBundleTypes type, ModuleType module, std::string_view name) const {
        return LoadNow<T>(FindSource(type, module, KindOf<T>(), name), name);
    }

    template <class T>
    std::shared_ptr<AssetRequest<T>> GetAsynAssetFromSceneAssetBundle(AssetBundleTypes type, std::string name) {
        return LoadLater<T>(FindSource(type, std::nullopt, KindOf<T>(), name), name);
    }

    template <class T>
    std::shared_ptr<AssetRequest<T>> GetAsynAssetFromCommonAssetBundle(AssetBundleTypes type, ModuleType module,
                                                                       std::string name) {
        return LoadLater<T>(FindSource(type, module, KindOf<T>(), name), name);
    }

protected:
    using Source = std::shared_ptr<const AssetSource>;

    ~IAssetBundleManager() = default;

    /// Without a module, among the packages of the current scene.
    virtual Source FindSource(AssetBundleTypes type, std::optional<ModuleType> module, std::string_view kind,
                              std::string_view name) const = 0;
    virtual void CompleteLater(std::shared_ptr<AsyncOperation> operation, std::function<void()> work) = 0;

private:
    template <class T>
    static std::string_view KindOf() {
        return engine::detail::AssetTypeOf<T>().kind;
    }

    template <class T>
    static Asset<T> LoadNow(const Source& source, std::string_view name) {
        return source ? source->Load<T>(name) : nullptr;
    }

    template <class T>
    std::shared_ptr<AssetRequest<T>> LoadLater(const Source& source, const std::string& name) {
        if (!source) return nullptr;
        const auto request = std::make_shared<AssetRequest<T>>();
        CompleteLater(request, [=] { request->asset = source->Load<T>(name); });
        return request;
    }
};

}  // namespace plexo::managers

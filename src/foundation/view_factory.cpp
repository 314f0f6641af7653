/*
 * Finds the template that a view is made from, in a module's packages or the current scene's, and
 * turns a failed search into a PresentationLayerException.
 */
#include "foundation/view_factory.h"

#include "foundation/aspect_ratio.h"
#include "foundation/exceptions.h"
#include "managers/assetbundles/asset_bundle_manager.h"

namespace plexo::foundation {

Asset<Template> ViewFactoryBase::FindTemplate(const AssetBundleSceneInfo& info, std::optional<ModuleType> module,
                                              const TypeInfo& view) const {
    std::string id = info.prefabId;
    // The variant's name is glued straight onto the prefab id, so templates must be named that
    // way. The error below shows the id with this ending.
    if (info.aspectRatioVariant) id += EnumName(_container->Resolve<IAspectRatioGetter>().Get());

    const auto& packages = _container->Resolve<IAssetBundleManager>();
    Asset<Template> found = module
                                ? packages.GetAssetFromCommonAssetBundle<Template>(info.assetBundleTypes, *module, id)
                                : packages.GetAssetFromSceneAssetBundle<Template>(info.assetBundleTypes, id);
    if (found) return found;
    throw PresentationLayerException("IAssetBundleManager can't find prefab with id: " + id +
                                     " with component: " + view.Name());
}

// For a template that was found but has no such view in it.
void ViewFactoryBase::ThrowMissingComponent(const TypeInfo& view) {
    throw PresentationLayerException("IAssetBundleManager can't find prefab with component: " + view.Name());
}

}  // namespace plexo::foundation

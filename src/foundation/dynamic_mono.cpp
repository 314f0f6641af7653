/*
 * Gives a view its own child container on demand and takes it down when the view is destroyed. The
 * configuration set at construction also decides whether that destruction asks for unused assets
 * to be unloaded.
 */
#include "foundation/dynamic_mono.h"

#include "foundation/exceptions.h"
#include "managers/assetbundles/resources_manager.h"

namespace plexo::foundation {

Container& DynamicMonoBase::SubContainer() {
    if (!_subContainer.Peek()) _subContainer = GetContainer().CreateChild();
    return *_subContainer;
}

const AssetBundleSceneInfo& DynamicMonoBase::Info() const {
    if (!_info) throw PresentationLayerException(Type().Name() + " has no configuration: make it with a factory");
    return *_info;
}

void DynamicMonoBase::OnDestroy() {
    // The view's own hook runs first, while its sub-container can still be used.
    OnDispose();
    // The handle is tested directly, since SubContainer() would make a container only to dispose
    // of it.
    if (_subContainer) _subContainer->Dispose();
    // A view that goes with its container leaves the unloading to the scene change.
    if (!_info || !_info->unloadsUnusedAssetsOnDestroy || GetContainer().IsDestroyed()) return;
    // The manager is optional here: without one in the container, the unloading is skipped.
    if (auto* const resources = GetContainer().TryResolve<IResourcesManager>()) {
        resources->UnloadUnusedAssetsFromDynamicInstantiation();
    }
}

}  // namespace plexo::foundation

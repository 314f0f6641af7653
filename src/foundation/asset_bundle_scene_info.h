#pragma once

#include "foundation/configuration.h"
#include "foundation/module_type.h"
#include "plexo.h"

namespace plexo::foundation {

/// Says which template a view is made from. A view's configuration derives from it and adds its own fields.
struct AssetBundleSceneInfo {
    TemplateName prefabId;
    AssetBundleTypes assetBundleTypes = AssetBundleTypes::WithQuallityVariant;
    /// There is one template for each AspectRatioType, whose name follows the id.
    bool aspectRatioVariant = false;
    bool unloadsUnusedAssetsOnDestroy = false;

    /// The content check hears the name of each template that the view may be made from: with aspectRatioVariant,
    /// the id followed by each AspectRatioType, and otherwise the id.
    void Describe(Fields& fields);
};

/// For a template in a module's packages.
struct AbDynamicSceneInfo : AssetBundleSceneInfo {
    ModuleType moduleType = ModuleType::None;

    void Describe(Fields& fields);
};

}  // namespace plexo::foundation

#pragma once

#include "foundation/configuration.h"
#include "foundation/module_type.h"
#include "plexo.h"

namespace plexo::foundation {

/// Says which template a view is made from. A view's configuration derives from it and adds its own fields.
struct AssetBundleSceneInfo {
    std::string prefabId;
    AssetBundleTypes assetBundleTypes = AssetBundleTypes::WithQuallityVariant;
    /// There is one template for each AspectRatioType, whose name follows the id.
    bool aspectRatioVariant = false;
    bool unloadsUnusedAssetsOnDestroy = false;

    void Describe(Fields& fields) {
        fields.Optional("assetBundleTypes", assetBundleTypes);
        fields.Optional("aspectRatioVariant", aspectRatioVariant);
        fields.Optional("unloadsUnusedAssetsOnDestroy", unloadsUnusedAssetsOnDestroy);
        // The content check finds the template, unless its name is only the start of those of the variants.
        if (aspectRatioVariant) return fields.Required("prefabId", prefabId);
        TemplateName name;
        fields.Required("prefabId", name);
        prefabId = std::move(name);
    }
};

/// For a template in a module's packages.
struct AbDynamicSceneInfo : AssetBundleSceneInfo {
    ModuleType moduleType = ModuleType::None;

    void Describe(Fields& fields) {
        AssetBundleSceneInfo::Describe(fields);
        fields.Optional("moduleType", moduleType);
    }
};

}  // namespace plexo::foundation

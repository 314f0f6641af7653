#pragma once

#include "foundation/module_type.h"
#include "foundation/package_asset_bundle_configuration.h"

namespace plexo::managers {

/// Which packages belong to which scene and module. The packer writes it from the package declarations.
struct GeneralAssetBundleConfiguration {
    std::map<SceneName, PackageAssetBundleConfiguration> scenes;
    std::map<ModuleType, PackageAssetBundleConfiguration> modules;

    void Describe(Fields& fields) {
        fields.Optional("scenes", scenes);
        fields.Optional("modules", modules);
    }
};

}  // namespace plexo::managers

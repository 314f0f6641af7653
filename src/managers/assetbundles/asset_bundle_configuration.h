#pragma once

#include "foundation/module_type.h"
#include "foundation/package_asset_bundle_configuration.h"

namespace plexo::managers {

/// Which packages belong to which scene and module. The packer writes it from the package declarations.
struct GeneralAssetBundleConfiguration {
    std::map<SceneName, PackageAssetBundleConfiguration> scenes;
    std::map<ModuleType, PackageAssetBundleConfiguration> modules;
    /// The scenes whose packages are installed with the application, and so never downloaded.
    std::vector<SceneName> packedScenes;

    void Describe(Fields& fields) {
        fields.Optional("scenes", scenes);
        fields.Optional("modules", modules);
        fields.Optional("packedScenes", packedScenes);
    }
};

}  // namespace plexo::managers

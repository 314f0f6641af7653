/*
 * Offers the package bindings as one call that takes the configuration.
 */
#pragma once

#include "managers/assetbundles/asset_bundle_configuration.h"

namespace plexo::managers {

void InstallAssetBundles(Container& container, GeneralAssetBundleConfiguration configuration);

}  // namespace plexo::managers

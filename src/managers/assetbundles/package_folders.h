#pragma once

#include "foundation/global_constants.h"
#include "platform/files/folders.h"
#include "plexo.h"

namespace plexo::managers {

/// Where games are unzipped. It is searched before the packed folder.
inline std::filesystem::path DownloadFolder(const Folders& folders) {
    return folders.data / Folders::kPackages;
}

inline std::filesystem::path PackedFolder(const Folders& folders) {
    return folders.packed / Folders::kPackages;
}

/// The key under which an installed game package's version is stored.
inline std::string VersionKey(const std::string& assetBundleName) {
    return assetBundleName + GlobalConstants::AssetBundles::kVersionText;
}

}  // namespace plexo::managers

#pragma once

#include "plexo.h"

namespace plexo::platform {
class JsonFields;
}

namespace plexo::managers {

/// One zip of a game, in both qualities.
struct AssetBundleDataResponsePoco {
    std::string assetBundleName;
    std::string versionSd;
    std::string versionHd;
    /// In bytes.
    Long hdSize = 0;
    Long sdSize = 0;
    /// One that begins with a slash lies on the resource server.
    std::string hdUrl;
    std::string sdUrl;

    void Describe(JsonFields& fields);
};

using AssetBundleDataList = std::vector<AssetBundleDataResponsePoco>;

}  // namespace plexo::managers

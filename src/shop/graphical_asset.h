// A picture that lies on the resource server in two qualities.
#pragma once

#include "plexo.h"

namespace plexo::platform {
class JsonFields;
}

namespace plexo::shop {

struct GraphicQualityPoco {
    /// Relative to the resource server.
    std::string url;
    /// The picture's version, which names it in the cache.
    std::string hash;
};

struct GraphicalAssetPoco {
    GraphicQualityPoco sdQuality;
    GraphicQualityPoco hdQuality;

    const GraphicQualityPoco& Quality(bool hd) const { return hd ? hdQuality : sdQuality; }
};

struct GraphicalAssetResponsePoco {
    std::string type;
    std::string url;
    std::string hash;

    void Describe(JsonFields& fields);
};

using GraphicalAssetsDto = std::optional<std::vector<GraphicalAssetResponsePoco>>;

/// The first entries typed exactly "sd" and "hd". Unless both are there it logs an error and gives nothing.
std::optional<GraphicalAssetPoco> MapGraphicalAssets(const GraphicalAssetsDto& assets);

}  // namespace plexo::shop

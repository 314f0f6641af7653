/*
 * Reads the picture entries of an answer and picks from them the pair, one for each quality, that
 * the shop draws.
 */
#include "shop/graphical_asset.h"

#include "platform/json/json_mapping.h"

namespace plexo::shop {

void GraphicalAssetResponsePoco::Describe(JsonFields& fields) {
    fields("type", type);
    fields("url", url);
    fields("hash", hash);
}

std::optional<GraphicalAssetPoco> MapGraphicalAssets(const GraphicalAssetsDto& assets) {
    // An absent list stops here. An empty one passes and fails at the check below, as both
    // searches reach its end.
    if (!assets) {
        Log::Error("Null graphical assets");
        return std::nullopt;
    }
    const auto sd = std::ranges::find(*assets, "sd", &GraphicalAssetResponsePoco::type);
    const auto hd = std::ranges::find(*assets, "hd", &GraphicalAssetResponsePoco::type);
    if (sd == assets->end() || hd == assets->end()) {
        Log::Error("Graphical assets error");
        return std::nullopt;
    }
    return GraphicalAssetPoco{{sd->url, sd->hash}, {hd->url, hd->hash}};
}

}  // namespace plexo::shop

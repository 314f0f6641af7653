#include "shop/shop_configuration.h"

namespace plexo::shop {

void ShopConfiguration::Describe(Fields& fields) {
    fields.Optional("maxMegapacks", maxMegapacks);
    fields.Optional("megapacksBackgroundTimeout", megapacksBackgroundTimeout);
    fields.Optional("autoScrollSpeed", autoScrollSpeed);
    fields.Optional("timeBetweenShines", timeBetweenShines);
    fields.Optional("shopScrollSize", shopScrollSize);
    fields.Optional("shopScrollSizeWithoutOneMegaPackRow", shopScrollSizeWithoutOneMegaPackRow);
    fields.Optional("shopScrollSizeWithoutMegaPack", shopScrollSizeWithoutMegaPack);
    fields.Optional("shopBonusSize", shopBonusSize);
    fields.Required("openSuccess", openSuccess);
    fields.Required("buttonOk", buttonOk);
    fields.Required("openPresentMultiple", openPresentMultiple);
    fields.Required("pressPresent", pressPresent);
    fields.Required("move", move);
    fields.Required("displayAllIcons", displayAllIcons);
}

float ShopConfiguration::ScrollHeight(std::size_t offers, bool hasBonus) const {
    constexpr std::size_t kOffersInRow = 2;
    float height = shopScrollSize;
    if (offers <= kOffersInRow) height = shopScrollSizeWithoutOneMegaPackRow;
    if (offers == 0) height = shopScrollSizeWithoutMegaPack;
    return hasBonus ? height : height - shopBonusSize;
}

}  // namespace plexo::shop

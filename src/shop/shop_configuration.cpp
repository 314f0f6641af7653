/*
 * Reads the shop's settings from content and derives from them which tab animation to play, how
 * high the list is and how a popup is opened. Every popup lookup here goes through
 * GetPopupConfiguration, which throws; FindPopupOrReport turns that exception into an error report
 * and a null pointer. An entry that was found is then passed to Request, which builds what the
 * opening signal needs.
 */
#include "shop/shop_configuration.h"

namespace plexo::shop {

// The optional fields are those that have an initial value in the header. The popups and the
// sounds have none and are required.
void ShopConfiguration::Describe(Fields& fields) {
    fields.Optional("purchasesEnabled", purchasesEnabled);
    fields.Optional("maxMegapacks", maxMegapacks);
    fields.Optional("megapacksBackgroundTimeout", megapacksBackgroundTimeout);
    fields.Required("popups", popups);
    fields.Optional("autoScrollSpeed", autoScrollSpeed);
    fields.Optional("shopScrollSize", shopScrollSize);
    fields.Optional("shopBonusSize", shopBonusSize);
    fields.Optional("shopScrollSizeWithoutOneMegaPackRow", shopScrollSizeWithoutOneMegaPackRow);
    fields.Optional("shopScrollSizeWithoutMegaPack", shopScrollSizeWithoutMegaPack);
    fields.Optional("creditsToOffers", creditsToOffers);
    fields.Optional("creditsToPowerUps", creditsToPowerUps);
    fields.Optional("offersToCredits", offersToCredits);
    fields.Optional("offersToPowerUps", offersToPowerUps);
    fields.Optional("powerUpsToCredits", powerUpsToCredits);
    fields.Optional("powerUpsToOffers", powerUpsToOffers);
    fields.Required("buttonShine", buttonShine);
    fields.Required("collect", collect);
    fields.Required("openSection", openSection);
    fields.Required("openSuccess", openSuccess);
    fields.Required("shopMenuPress", shopMenuPress);
    fields.Required("shopMenuSnap", shopMenuSnap);
    fields.Required("buttonOk", buttonOk);
    fields.Required("openPresentMultiple", openPresentMultiple);
    fields.Required("pressPresent", pressPresent);
    fields.Required("move", move);
    fields.Required("displayAllIcons", displayAllIcons);
    fields.Optional("timeBetweenShines", timeBetweenShines);
    fields.Optional("shineTrigger", shineTrigger);
    fields.Optional("storeInitializing", storeInitializing);
    fields.Optional("productTypesNumber", productTypesNumber);
}

// With two sections and equal ones refused, the target alone gives the direction: to Offers can
// only come from Credits. A third section would make this wrong unless `from` is looked at too.
// The result refers to a member, so it lives as long as the configuration.
const std::string& ShopConfiguration::SectionChange(ShopPositionPreset from, ShopPositionPreset to) const {
    using enum ShopPositionPreset;
    // No animator state stands for staying put, so a caller has to compare the sections first.
    if (from == to) throw std::invalid_argument("The shop stays in the section " + EnumName(to));
    return to == Offers ? creditsToOffers : offersToCredits;
}

const ShopConfiguration::PopupConfiguration* ShopConfiguration::FindPopupOrReport(PopupNames name,
                                                                                  DoAnErrorReportSignal& report) const {
    try {
        // The address of the table's own entry, not of a copy: the caller does not own it.
        return &GetPopupConfiguration(name);
    } catch (const UserZoneException& error) {
        // Only UserZoneException ends up here, so GetPopupConfiguration has to keep throwing that
        // type for the null result to work.
        report.Fire({ReportErrorExceptionTypes::kOpenShopError, error.what()});
        return nullptr;
    }
}

DynamicGameObjectCreatorData ShopConfiguration::Request(const PopupConfiguration& popup, ModuleType module,
                                                        DynamicObjectType type, DynamicObjectOptions options,
                                                        Poco poco) {
    return {.prefabUrl = popup.prefabName,
            .moduleType = module,
            .dynamicType = type,
            .options = options,
            .poco = std::move(poco),
            .sortingLayer = static_cast<SortingLayer>(popup.sortingLayer)};
}

// With the default sizes, 3 offers and a bonus give 1890, 2 offers without a bonus give 1530 - 100
// = 1430, and no offers without a bonus give 1118 - 100 = 1018.
float ShopConfiguration::ScrollHeight(std::size_t offers, bool hasBonus) const {
    constexpr std::size_t kOffersInRow = 2;
    float height = shopScrollSize;
    if (offers <= kOffersInRow) height = shopScrollSizeWithoutOneMegaPackRow;
    // Has to follow the line above: 0 offers also pass its test and would keep the height of one
    // row.
    if (offers == 0) height = shopScrollSizeWithoutMegaPack;
    return hasBonus ? height : height - shopBonusSize;
}

const ShopConfiguration::PopupConfiguration& ShopConfiguration::GetPopupConfiguration(PopupNames name) const {
    return popups.Get<UserZoneException>(name, kDontExistOnPopupDictionary);
}

}  // namespace plexo::shop

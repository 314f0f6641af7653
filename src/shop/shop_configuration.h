#pragma once

#include "app/popups/popup_request.h"
#include "engine/audio/sound.h"
#include "foundation/configuration.h"
#include "foundation/error_report.h"
#include "plexo.h"
#include "shop/shop_signals.h"

namespace plexo::shop {

/// Content: "ShopConfiguration", bound by the shop installer.
struct ShopConfiguration {
    enum class PopupNames {
        ShopCreditPopUp,
        ShopPowerupPopup,
        Shop,
        ShopMegaPackPopUp,
        ShopMegaPackWelcomePopUp,
        ShopMegaPackChristmas
    };
    using PopupConfiguration = LayeredPopupEntry<PopupNames>;

    /// The window is of the module CommonApplication, the popups of the shop's.
    PopupTable<PopupConfiguration> popups;
    bool purchasesEnabled = true;
    std::size_t maxMegapacks = 4;

    // Seconds.
    Int megapacksBackgroundTimeout = 5;
    float autoScrollSpeed = 0.5f;
    float timeBetweenShines = 0.12f;

    // The height of the list with two rows of offers, with one and with none; each includes the bonus row.
    float shopScrollSize = 1890;
    float shopScrollSizeWithoutOneMegaPackRow = 1530;
    float shopScrollSizeWithoutMegaPack = 1118;
    float shopBonusSize = 100;

    // States of the tabs' animator, for each change of section. The window has no section of power-ups yet.
    std::string creditsToOffers = "CreditsToSpecialOffers";
    std::string creditsToPowerUps = "CreditsToPowerUps";
    std::string offersToCredits = "SpecialOffersToCredits";
    std::string offersToPowerUps = "SpecialOffersToPowerUps";
    std::string powerUpsToCredits = "PowerUpsToCredits";
    std::string powerUpsToOffers = "PowerUpsToSpecialOffers";
    /// The tiles' animator trigger.
    std::string shineTrigger = "Shine";
    /// The text of the notice shown while the store starts.
    TextId storeInitializing = "STORE_INITIALIZING";
    /// Of the sections.
    Int productTypesNumber = 3;

    Asset<Sound> buttonShine;
    Asset<Sound> collect;
    Asset<Sound> openSection;
    Asset<Sound> openSuccess;
    Asset<Sound> shopMenuPress;
    Asset<Sound> shopMenuSnap;
    Asset<Sound> buttonOk;
    Asset<Sound> openPresentMultiple;
    Asset<Sound> pressPresent;
    Asset<Sound> move;
    Asset<Sound> displayAllIcons;

    void Describe(Fields& fields);

    float ScrollHeight(std::size_t offers, bool hasBonus) const;
    /// The state that the tabs' animator plays when the list moves from one section to another.
    const std::string& SectionChange(ShopPositionPreset from, ShopPositionPreset to) const;
    /// Throws UserZoneException for a popup that content does not list.
    const PopupConfiguration& GetPopupConfiguration(PopupNames name) const;
    /// The popup's entry; null, reported as a shop error, when content lacks it.
    const PopupConfiguration* FindPopupOrReport(PopupNames name, DoAnErrorReportSignal& report) const;
    /// A request for the popup of that entry.
    static DynamicGameObjectCreatorData Request(const PopupConfiguration& popup, ModuleType module,
                                                DynamicObjectType type, DynamicObjectOptions options, Poco poco = {});
};

}  // namespace plexo::shop

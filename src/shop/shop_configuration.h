#pragma once

#include "engine/audio/sound.h"
#include "foundation/configuration.h"
#include "plexo.h"
#include "shop/shop_signals.h"

namespace plexo::shop {

struct ShopConfiguration {
    // Templates. The window is of the common module, the others of the shop's.
    static constexpr char kShop[] = "ShopWindow";
    static constexpr char kShopCreditPopUp[] = "ShopCreditPopUp";
    static constexpr char kShopPowerupPopup[] = "ShopPowerupPopup";
    static constexpr char kShopMegaPackPopUp[] = "ShopMegaPackPopUp";
    static constexpr char kShopMegaPackWelcomePopUp[] = "ShopMegaPackWelcomePopUp";
    static constexpr char kShopMegaPackChristmas[] = "ShopMegaPackChristmas";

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
};

}  // namespace plexo::shop

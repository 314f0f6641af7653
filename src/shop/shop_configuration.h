#pragma once

#include "engine/audio/sound.h"
#include "plexo.h"

namespace plexo::shop {

struct ShopConfiguration {
    // Templates. The window is of the common module, the others of the shop's.
    static constexpr char kShop[] = "ShopWindow";
    static constexpr char kShopCreditPopUp[] = "ShopCreditPopUp";
    static constexpr char kShopPowerupPopup[] = "ShopPowerupPopup";
    static constexpr char kShopMegaPackPopUp[] = "ShopMegaPackPopUp";
    static constexpr char kShopMegaPackWelcomePopUp[] = "ShopMegaPackWelcomePopUp";
    static constexpr char kShopMegaPackChristmas[] = "ShopMegaPackChristmas";

    // Names in the animators of the tabs and the tiles.
    static constexpr char kCreditsToOffers[] = "CreditsToSpecialOffers";
    static constexpr char kOffersToCredits[] = "SpecialOffersToCredits";
    static constexpr char kShineTrigger[] = "Shine";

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

    Asset<Sound> openSuccess;
    Asset<Sound> buttonOk;
    Asset<Sound> openPresentMultiple;
    Asset<Sound> pressPresent;
    Asset<Sound> move;
    Asset<Sound> displayAllIcons;

    void Describe(Fields& fields);

    float ScrollHeight(std::size_t offers, bool hasBonus) const;
};

}  // namespace plexo::shop

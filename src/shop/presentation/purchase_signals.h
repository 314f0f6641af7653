// From a tile's button to the collected balance.
#pragma once

#include "rewards/powerups/domain/power_up.h"
#include "shop/domain/products.h"

namespace plexo::rewards {
struct PowerUpsConfiguration;
}  // namespace plexo::rewards

namespace plexo::shop {

struct CreditsPurchaseProductAction : Signal<ShopProductResponseVo> {};
struct PowerUpPurchaseProductAction : Signal<ShopProductResponseVo> {};
struct MegaPackPurchaseAction : Signal<ShopProductResponseVo> {};

struct ShopPopupCreditsPurchasePoco {
    /// What was bought.
    PackProductContentPoco pack;
    /// What the answer told of the balance after it. The collect asks for the balance where it is not whole.
    ToldBalance balance;
    /// The popup that is shown is this purchase's, and closes once it has been collected.
    bool closesPopup = false;
    /// The number of the copy whose answer gave the balance; 0 when it is not known.
    Long answeredRequest = 0;

    static ShopPopupCreditsPurchasePoco Of(const MegapackPurchaseContentPoco& megapack) {
        return {{megapack.AmountOf(MegapackContentType::Credits), megapack.AmountOf(MegapackContentType::Tickets)},
                megapack.balance,
                false,
                megapack.answeredRequest};
    }
};

using ShopPopupPowerUpsPurchasePoco = PowerUpProductContentPoco;

/// The power-up bought, as the server names it.
rewards::PowerUpItemData PowerUpItemOf(const PowerUpProductContentPoco& bought,
                                       const rewards::PowerUpsConfiguration& powerUps);

struct MegapackViewPoco {
    MegapackAnimationType animation = MegapackAnimationType::Standard1;
    MegapackAnimationSkin skin = MegapackAnimationSkin::skin1;
    MegapackPurchaseContentPoco content;
};

struct OpenConfirmationCreditsPurchaseAction : Signal<ShopPopupCreditsPurchasePoco> {};
struct OpenConfirmationPowerUpsPurchaseAction : Signal<ShopPopupPowerUpsPurchasePoco> {};
struct CollectShopPopUpAction : Signal<ShopPopupCreditsPurchasePoco> {};

struct ConsumePendingMegaPackAction : Signal<ConsumePendingPurchaseResponseVo> {};
/// For the gift zone, once its packages are there. The purchase's content is its open-all answer, as Json.
struct ConsumePendingOpenAllGiftsAction : Signal<ConsumePendingPurchaseResponseVo> {};

}  // namespace plexo::shop

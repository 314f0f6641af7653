#pragma once

#include "shop/domain/products.h"
#include "shop/shop_signals.h"

namespace plexo::engine {
class Sprite;
}

namespace plexo::shop {

/// Holds the catalogue and tells the window what to show. Its notifications are in window_signals.h.
class IShopModel {
public:
    /// The store has been asked to start and has not answered. Whoever sells outside the shop waits for it.
    virtual bool Initializing() const = 0;
    virtual void SetInitializing(bool initializing) = 0;

    /// The latest; nothing before the first has come.
    virtual const std::optional<AvailableProductsResponseVo>& AvailableProducts() const = 0;
    virtual void SetAvailableProducts(AvailableProductsResponseVo products, bool drawProducts) = 0;
    /// Stores the catalogue, and draws only its offers.
    virtual void UpdateMegaPacks(AvailableProductsResponseVo products) = 0;
    virtual void GetMegapackIsAvailable() = 0;
    /// Reports one that the catalogue lacks.
    virtual std::optional<MegaPackProductContentPoco> GetPurchasedMegapack(const std::string& qualifier) = 0;

    virtual void SetInitialShopPosition(ShopPositionPreset position) = 0;
    virtual void SetLoadingVisible(bool visible) = 0;
    virtual void SetBackgroundImage(Asset<Sprite> picture, Int id) = 0;
    virtual void SetDefaultBackgroundImage(Int id) = 0;
    virtual void UpdateShopBonus(const ShopBonusAvailabilityResponseVo& bonus) = 0;
    /// The latest offer of free tickets; nothing before the first has come.
    virtual const std::optional<ShopBonusAvailabilityResponseVo>& ShopBonus() const = 0;
    virtual void ShowTicketsCollectAnimation() = 0;
    virtual void ShowCreditsCollectAnimation() = 0;

protected:
    ~IShopModel() = default;
};

}  // namespace plexo::shop

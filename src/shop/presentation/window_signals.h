// What the shop's window, its model and its controllers tell one another.
#pragma once

#include "engine/graphics/sprite.h"
#include "shop/domain/products.h"
#include "shop/shop_signals.h"

namespace plexo::shop {

// Carries the section in which the window starts. Left alone it is Offers, while
// ShopPositionPresetPoco starts as Credits, so code that turns one into the other has to copy the
// section explicitly.
struct WindowShopPoco {
    ShopPositionPreset initialShopPosition = ShopPositionPreset::Offers;
};

struct InitializeShopAction : Signal<> {};
struct ShopLoadingVisibleNotification : Signal<Bool> {};
struct ShopLoadFailedNotification : Signal<> {};

struct SetStandardNavigationBarNotification : Signal<> {};
struct SetMegaPackNavigationarNotification : Signal<> {};
struct ChangeShopPositionNotification : Signal<ShopPositionPreset> {};
struct ShopAvailableProductsReadyNotification : Signal<AvailableProductsResponseVo> {};
struct SetMegaPackProductsNotification : Signal<std::vector<ShopProductResponseVo>> {};

// The id travels with the picture, so that the answer can be matched to its tile when several
// downloads are out at once.
struct MegapackImageDownloadPoco {
    /// Of the tile that asks.
    Int id = 0;
    GraphicalAssetPoco picture;
};

struct GetMegapackImageAction : Signal<MegapackImageDownloadPoco> {};
struct SetMegapackBackgrounImageNotification : Signal<Asset<Sprite>, Int> {};
// Brings only the Int and no sprite: whoever receives it has to have the default picture at hand.
struct SetMegapackDefaultBackgrounImageNotification : Signal<Int> {};
/// Every offer has its picture.
struct ShopMegapacksLoadedSignal : Signal<> {};

struct ShopBonusAvailabilityNotification : Signal<ShopBonusAvailabilityResponseVo> {};
struct ShopBonusRedeemAction : Signal<> {};
struct ShopBonusRedeemNotification : Signal<> {};
struct ShowCollectCreditsShopAnimationNotification : Signal<> {};

}  // namespace plexo::shop

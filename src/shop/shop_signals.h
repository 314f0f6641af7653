#pragma once

#include "plexo.h"

namespace plexo::shop {

enum class ShopPositionPreset { Credits, Offers };
/// Where the player came from.
enum class ShopAccessZones {
    NotEnoughCredits,
    SettingsMenu,
    CreditsIcon,
    TicketsIcon,
    PowerUpIcon,
    UserZone,
    InAppPromos,
    None
};
enum class UserZoneProductType { None, Credits, Tickets, PowerUps };

struct ShopPositionPresetPoco {
    ShopPositionPreset shopPositionPreset = ShopPositionPreset::Credits;
    ShopAccessZones shopAccessZone = ShopAccessZones::None;
    UserZoneProductType userZoneProductType = UserZoneProductType::None;
};

struct OpenShopAction : Signal<ShopPositionPresetPoco> {};

/// For the steps that follow a purchase; the window's own button goes back to where the player came from.
struct CloseShopAction : Signal<> {};
/// Bursts coins over the open shop, with the collect sound.
struct ShowCollectCreditsShopAnimationAction : Signal<> {};

/// Fetches the catalogue again, for its offers.
struct UpdateNewMegapackAction : Signal<> {};
/// Answered by one of the two notifications after it, as every refresh is.
struct GetMegapackIsAvailableAction : Signal<> {};
struct MegapackAvailableNotification : Signal<> {};
struct MegapackUnavailableNotification : Signal<> {};

/// Has the server confirm the purchases that the store still holds.
struct ConsumePendingPurchasesAction : Signal<> {};

}  // namespace plexo::shop

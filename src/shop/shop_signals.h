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

/// Has the server confirm the purchases that the store still holds.
struct ConsumePendingPurchasesAction : Signal<> {};

}  // namespace plexo::shop

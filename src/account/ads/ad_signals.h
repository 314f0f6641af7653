#pragma once

#include "plexo.h"

namespace plexo::account {

// An ad is offered in two places, the lobby and the shop, and each has its own signals.
/// Prepares an ad, and announces it if its wait is over.
struct RequestAdAction : Signal<> {};
struct RequestAdShopAction : Signal<> {};
/// Plays the ad on offer and collects its prize.
struct OpenAdAction : Signal<> {};
struct OpenAdShopAction : Signal<> {};
/// Offers the lobby's ad again if it is still available.
struct CheckAdAvailabilityAction : Signal<> {};
/// Withdraws the lobby's offer.
struct CloseAdAction : Signal<> {};
struct DestroyAdAnimationImmediatelyAction : Signal<> {};

/// With the prize, in credits.
struct AdIsAvailableNotification : Signal<Long> {};
struct AdShopIsAvailableNotification : Signal<Long> {};
/// The offer is over: watched, failed or withdrawn.
struct AdClosedNotification : Signal<> {};
struct AdShopClosedNotification : Signal<> {};
struct DestroyAdAnimationImmediatelyNotification : Signal<> {};

}  // namespace plexo::account

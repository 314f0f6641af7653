// What the gift zone's views, controllers and models say among themselves.
#pragma once

#include "social/friends/view_values.h"
#include "social/gift_zone_signals.h"
#include "social/gifts/domain/gifts.h"

namespace plexo::social {

// The window and its gifts.

struct CloseGiftZoneAction : Signal<> {};
struct OpenGiftContentPopupAction : Signal<GiftEnums::GiftType> {};
/// With the gift's id.
struct RedeemSelectedGiftAction : Signal<std::string> {};
struct GiftZonePurchaseOpenAllGiftsAction : Signal<> {};
struct AcceptGiftAction : Signal<> {};
struct EnableGiftSlotsViewsAction : Signal<> {};

struct OpenedGiftZoneNotification : Signal<GiftZonePoco> {};
struct ClosedGiftZoneNotification : Signal<> {};
struct GiftsAmountNotification : Signal<Int> {};
struct EnableGiftSlotsViewsNotification : Signal<> {};
// The model has contents for a popup to take.
struct RedeemSelectedGiftNotification : Signal<> {};
struct GiftZoneOpenedAllAccumulatedGiftsNotification : Signal<> {};

// The help.

struct GiftZoneHelpNextButtonPressedAction : Signal<> {};
struct GiftZoneHelpPreviousButtonPressedAction : Signal<> {};
struct GiftZoneHelpChangePageButtonPressedAction : Signal<Int> {};
struct GiftZoneHelpCloseAction : Signal<> {};

struct GiftZoneHelpChangePageNotification : Signal<Int> {};

// The send tab.

struct GetFriendsWhomGiftAction : Signal<> {};
struct EnableSendButtonAction : Signal<> {};
/// Unless another friend is still ticked.
struct DisableSendButtonAction : Signal<> {};
struct SendGiftsToSelectedUsersAction : Signal<> {};

struct SetFriendsWhomGiftNotification : Signal<std::vector<TickableUser>> {};
struct FriendsWhomGiftFailedNotification : Signal<> {};
struct EnableSendButtonNotification : Signal<> {};
struct DisableSendButtonNotification : Signal<> {};
/// Whether every friend is ticked.
struct EnableSelectAllToggleNotification : Signal<Bool> {};
struct ShowNumberOfGiftsSentNotification : Signal<Int> {};

}  // namespace plexo::social

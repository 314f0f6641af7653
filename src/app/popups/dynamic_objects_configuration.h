// How urgent each popup and window is, decided in one place. The kind of request and the package are the sender's.
#pragma once

#include "app/popups/popup_request.h"

namespace plexo::app::DynamicObjectsConfiguration {

using Entry = DynamicObjectOptions;

// clang-format off
//                                                        priority locked  full    unloads
//                                                                         screen  assets
inline constexpr Entry kActivePowerUpAnimation           {0,      false,  false,  true};
// The values are positional and three of them are bools, so two swapped columns still compile.
// This row differs from the one above only in the last: its assets are not unloaded.
inline constexpr Entry kActivePowerupPopup               {0,      false,  false,  false};
inline constexpr Entry kBono4HHelpPopup                  {2,      false,  false,  false};
// Same row as the help popup, so neither is more urgent; in a queue sorted by urgency they keep
// their order of arrival.
inline constexpr Entry kBono4HIntroPopup                 {2,      false,  false,  false};
// For a window request, full screen makes the model hide the occluded objects after opening and
// show them again after closing. Priority does not matter there, as windows are served in order of
// arrival.
inline constexpr Entry kBono4HWindow                     {0,      true,   true,   true};
inline constexpr Entry kBorrowPopup                      {1,      false,  false,  false};
// Locked, so while it is the current popup even a more urgent priorized one has to wait for it to
// close.
inline constexpr Entry kCommercialPolicyPopup            {1,      true,   true,   false};
inline constexpr Entry kConfirmationPowerupPurchasePopup {0,      false,  false,  true};
// The three tutorial rows have priorities 3, 2 and 1, so when they wait in the same sorted queue
// their order does not depend on which came first.
inline constexpr Entry kDailyBonusTutorial               {3,      false,  false,  false};
inline constexpr Entry kDailyBonusTutorialAccumulated    {2,      false,  false,  false};
inline constexpr Entry kDailyBonusTutorialResume         {1,      true,   false,  false};
inline constexpr Entry kDailyBonusWindow                 {0,      true,   true,   true};
// Same flags as kEventInfo below; only the priority differs, 3 against 0.
inline constexpr Entry kEventEnd                         {3,      true,   false,  true};
inline constexpr Entry kEventInfo                        {0,      true,   false,  true};
inline constexpr Entry kEventResultShow                  {0,      true,   true,   true};
// Not full screen, so as a window it leaves the occluded objects behind it visible.
inline constexpr Entry kEventsWindow                     {0,      false,  false,  true};
inline constexpr Entry kFacebookErrorPopup               {0,      false,  false,  false};
inline constexpr Entry kFacebookMergePopup               {0,      true,   false,  false};
inline constexpr Entry kFacebookRewardPopup              {0,      false,  false,  true};
inline constexpr Entry kFriendProfileWindow              {0,      true,   true,   true};
inline constexpr Entry kFullScreenCharging               {0,      true,   false,  true};
inline constexpr Entry kGameDownloadWindow               {0,      true,   true,   true};
// Urgency counts among dispatchable and priorized requests only; the delayed queue ignores it. The
// model reads the full-screen flag for windows, not for popups.
inline constexpr Entry kGiftContentPopup                 {3,      true,   true,   true};
inline constexpr Entry kGiftZoneWindow                   {0,      true,   false,  true};
inline constexpr Entry kInventoryWindow                  {0,      true,   true,   true};
inline constexpr Entry kInviteWindow                     {0,      true,   true,   true};
inline constexpr Entry kLevelUpPopup                     {2,      false,  false,  false};
inline constexpr Entry kLowRatePopup                     {0,      false,  false,  false};
inline constexpr Entry kMoffiAddPopup                    {0,      true,   false,  false};
inline constexpr Entry kNickChangePopup                  {0,      false,  false,  false};
// Sent as a priorized popup with the same priority as kTwoButtonGenericPopup, so neither question
// displaces the other: the later one waits.
inline constexpr Entry kNoCreditsPopup                   {1,      false,  false,  false};
inline constexpr Entry kPendingInvitationsWindow         {0,      true,   false,  true};
inline constexpr Entry kPopupNewGameAvailable            {3,      false,  false,  false};
// In the model the lock only prevents displacement; ClosePopup and WithdrawPopup still remove a
// locked popup.
inline constexpr Entry kPromotionPopup                   {1,      true,   false,  true};
// The only full-screen row that is not locked.
inline constexpr Entry kPurchaseMegaPackPopup            {0,      false,  true,   true};
inline constexpr Entry kPurchasePackPopup                {0,      false,  false,  true};
inline constexpr Entry kQimReferralPopup                 {0,      false,  false,  true};
inline constexpr Entry kRateAppPopup                     {0,      false,  false,  false};
inline constexpr Entry kRedeemAdMob                      {0,      true,   false,  false};
inline constexpr Entry kRedeemSocialPromo                {0,      true,   false,  false};
inline constexpr Entry kShopWindow                       {0,      true,   true,   true};
inline constexpr Entry kSkyluneResultsWhileAwayPopup     {0,      false,  false,  false};
inline constexpr Entry kSlotsFreePlayPowerup             {2,      true,   false,  false};
inline constexpr Entry kSlotsPaytableWindow              {0,      false,  false,  true};
// Identical to kSupportPopup and locked, so whichever of the two is shown first stays until it is
// closed.
inline constexpr Entry kSupportConfirmationPopup         {3,      true,   false,  false};
inline constexpr Entry kSupportPopup                     {3,      true,   false,  false};
// Same flags as kCommercialPolicyPopup, but priority 0 instead of 1.
inline constexpr Entry kTarvoPolicyPopup                 {0,      true,   true,   false};
// Used as a reference template argument, which needs an object with static storage; a temporary or
// a local copy would not do.
inline constexpr Entry kTwoButtonGenericPopup            {1,      false,  false,  false};
inline constexpr Entry kUnlockGamePopup                  {0,      false,  false,  false};
// Not locked: a more urgent priorized popup can displace it, and a displaced popup is not queued
// again.
inline constexpr Entry kUpdateAppPopup                   {1,      false,  false,  false};
inline constexpr Entry kUserZoneExitWithoutShow          {0,      false,  false,  false};
inline constexpr Entry kUserZoneSuggestionsPopup         {0,      false,  false,  false};
inline constexpr Entry kUserZoneUnlockPopup              {0,      false,  false,  false};
inline constexpr Entry kUserZoneWindow                   {0,      true,   true,   true};
inline constexpr Entry kWindowToWindowPopup              {0,      false,  false,  false};
// clang-format on

}  // namespace plexo::app::DynamicObjectsConfiguration

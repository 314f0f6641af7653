// What the daily bonus's controllers and views say to one another.
#pragma once

#include "rewards/daily_bonus/daily_bonus_configuration.h"

namespace plexo::rewards {

struct DailyBonusPlayAction : Signal<ShotType> {};
struct DailyBonusPlayNotification : Signal<DailyBonusPlayPoco> {};
struct DailyBonusOpenResumePopUpAction : Signal<DailyBonusPlayPoco> {};
struct DailyBonusRedeemAction : Signal<> {};
struct DailyBonusCloseRedeemPopupNotification : Signal<> {};

/// Asks the server for the board as it is now.
struct DailyBonusPlayAgainAction : Signal<> {};
/// The window starts over from this: a fresh board or, after a failure, the last one known.
struct DailyBonusPlayAgainNotification : Signal<DailyBonusLoginPoco> {};

struct DailyBonusPurchasePinoraFireAction : Signal<> {};
struct DailyBonusPinoraFireProductPurchasedNotification : Signal<DailyBonusLoginPoco> {};
struct DailyBonusPinoraFirePurchaseFailedNotification : Signal<> {};

/// The player browses the prizes of another ball state; the board stays as it is.
struct DailyBonusUpdatePaytableStateAction : Signal<PinoraState> {};
struct DailyBonusPaytableStateChangedNotification : Signal<PinoraState> {};

struct DailyBonusAccumulatedPlaysHelpAction : Signal<> {};
struct DailyBonusCloseHelpPopupAction : Signal<> {};
struct DailyBonusCloseWindowAction : Signal<> {};
struct DailyBonusClosedAction : Signal<> {};

}  // namespace plexo::rewards

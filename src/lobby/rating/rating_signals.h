#pragma once

#include "plexo.h"

namespace plexo::lobby {

/// A big win: asks for a rating, if the rules allow.
struct ShowRateAppPopupAction : Signal<> {};
using ShowRateAppPopupNotification = ShowRateAppPopupAction;
struct ShowLowRatePopupAction : Signal<> {};

// What the player answers.
struct SetRatingScoreToPlayerPrefsAction : Signal<Int> {};
struct SetPostponeRateAction : Signal<> {};
struct SetNoPostponeRateAction : Signal<> {};
struct SetDontShowAgainRatePopupToLocalStorageAction : Signal<> {};
struct ResetRateSessionsAction : Signal<> {};

}  // namespace plexo::lobby

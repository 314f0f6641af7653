// What the gamification bar hears and says, besides the user model's notifications.
#pragma once

#include "plexo.h"

namespace plexo::rewards {

struct CollectCreditsPoco {
    Long startValue = 0;
    Long endValue = 0;
    Float duration = 0;

    bool TweenMustBeCanceled() const { return endValue < startValue; }
};

/// Counts the credits up on game time. A count that is running goes on to the new end.
struct CollectCreditsTweenNotification : Signal<CollectCreditsPoco> {};
struct CollectCreditsTweenStopNotification : Signal<> {};
/// The count has ended or was stopped, and the bar shows the user model's credits.
struct CollectCreditsTweenCompletedNotification : Signal<> {};

/// Ends the counts of credits and tickets at the stored balance.
struct StopCollectAnimationAction : Signal<> {};
struct SetUserCreditsWithAnimationAction : Signal<Long> {};
struct GetCreditsFromUserModelAction : Signal<> {};
struct GetNormalizedXpsAction : Signal<> {};

}  // namespace plexo::rewards

// What the user model tells the views.
#pragma once

#include "plexo.h"
#include "server/session/balance.h"

namespace plexo::server {

struct DirEvaUserProfilePoco {
    static constexpr float kMinExperienceFillAmount = 0.075f;
    static constexpr float kMaxExperienceFillAmount = 0.667f;
    static constexpr float kMaxExperienceFillAmountDoubleXp = 0.68f;

    Long xps = 0;
    Long nextLevelXpsValue = 0;
    Long level = 0;

    /// How much of the experience ring is filled.
    float GetNormalizedXp(bool isDoubleXp) const;
    bool operator==(const DirEvaUserProfilePoco&) const = default;
};

struct UpdateCreditsNotification : Signal<Long> {};
struct UpdateTicketsNotification : Signal<Long> {};
struct UpdateVipsNotification : Signal<Long> {};
struct SetCreditsFromModelNotification : Signal<Long> {};
/// The model has been given its credits, by any of its operations, also the silent ones.
struct CreditsStoredNotification : Signal<> {};
/// Asks the server for the player's balance, where what it granted is not known. Its answer sets the credits, the
/// tickets and the vips, unless an answer to a request sent after it has set the credits already.
struct AskUserBalanceAction : Signal<> {};
/// Takes a user detail's balance as the answer to AskUserBalanceAction is taken, for a flow that asked the detail
/// itself and holds its answer: asking again would only repeat it. Fired while that answer is read.
struct TakeUserBalanceAction : Signal<ToldBalance> {};

/// Each counts from the first value to the second.
struct UpdateCreditsAnimationNotification : Signal<Long, Long> {};
struct UpdateTicketsAnimationNotification : Signal<Long, Long> {};
struct StopCreditsAnimationNotification : Signal<Long> {};
struct StopTicketsAnimationNotification : Signal<Long> {};
struct PlayCollectSoundNotification : Signal<> {};

struct ExperienceViewValuesNotification : Signal<DirEvaUserProfilePoco> {};
struct AnimateExperienceNotification : Signal<DirEvaUserProfilePoco> {};
struct AnimateLevelUpExperienceBlinkNotification : Signal<DirEvaUserProfilePoco> {};
struct UpdateNormalizedXpsNotification : Signal<DirEvaUserProfilePoco> {};

/// Clears the badges of the lobby's buttons.
struct CleanNotificationsNotification : Signal<> {};
/// A consent request has ended, well or badly.
struct TarvoPolicyAcceptedNotification : Signal<> {};
struct ThirdPartyPolicySettedNotification : Signal<> {};

}  // namespace plexo::server

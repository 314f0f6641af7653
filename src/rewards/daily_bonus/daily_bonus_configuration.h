// What a designer sets for the daily bonus: its popups and the numbers of its ball, and the clips of its sounds.
#pragma once

#include "foundation/configuration.h"
#include "rewards/daily_bonus/daily_bonus_records.h"

namespace plexo::rewards {

/// Content: "DailybonusConfiguration", bound by the daily bonus's installer.
struct DailybonusConfiguration {
    /// The game's window.
    TemplateName prefabId;
    /// The result of a shot.
    TemplateName resumePrefabId;
    /// Shown over the first game on a device.
    TemplateName tutorialPrefabId;
    /// Shown when the stock of shots is empty.
    TemplateName accumulatedPlaysTutorialPrefabId;
    /// The range of a letter's ball animations.
    Int minPathNumber = 0;
    Int maxPathNumber = 0;
    Int randomPathSeparator = 0;
    /// Seconds that a ball waits in the shooter before it goes by itself.
    Float waitTimeUntilAutoPlay = 0;
    TextId dailyBonusWonFriendsSummaryTextID;
    TextId dailyBonusFriendsSummaryTextID;
    /// The window's, the result's and the stock help's.
    SortingLayer windowSortingLayer{};
    /// The tutorial's.
    SortingLayer popupSortingLayer{};

    /// Refuses numbers that cannot make a path: a negative one, a range the wrong way round, or a path beyond an Int.
    void Describe(Fields& fields);

    /// The letter's number, the separator's and the drawn one's, read as one number: 307.
    Int PathNumber(PlexoLetter letter, Int drawn) const;
};

/// Content: "DailyBonusAudioConfiguration", bound by the daily bonus's installer. Every clip must be given, though the
/// game plays the prepare-launch cue with the ball-appeared clip.
struct DailyBonusAudioConfiguration {
    SoundClip introPinoraEffect;
    SoundClip waitingPinoraLoop;
    SoundClip pinoraFireEffectLoop;
    SoundClip pinoraButtonClickEffect;
    SoundClip ballLauncherAppearedBallEffect;
    SoundClip ballLauncherClaimEffect;
    SoundClip ballLauncherPrepareEffect;
    SoundClip launchBallPinoraEffect;
    SoundClip launchBallPinoraStarEffect;
    SoundClip launchBallPinoraFireEffect;
    SoundClip throwingBallLoop;
    SoundClip triangleBouncerEffect;
    SoundClip circleBouncerEffect;
    SoundClip flipperHitEffect;
    SoundClip ballEnteringPinoraEffect;
    SoundClip ballEnteringPinoraStarEffect;
    SoundClip ballEnteringPinoraFireEffect;
    SoundClip multiplierEffect;
    SoundClip changeWorldEffect;
    SoundClip openResumePopupEffect;
    SoundClip totalWinResumePopupEffect;
    SoundClip lateralPromoResumePopupEffect;

    void Describe(Fields& fields);

    /// The launch's clip for the ball of that state; null for None.
    const SoundClip* LaunchBall(PinoraState state) const;
    const SoundClip* BallEntering(PinoraState state) const;
};

}  // namespace plexo::rewards

/*
 * Reads and checks the daily bonus's settings, and answers questions about them. The path numbers
 * are joined digit by digit through JoinedNumber, which serves both the check in Describe and the
 * later lookup in PathNumber, so the two cannot disagree on what fits. The audio record reads its
 * clips and picks one of them by the state of the ball.
 */
#include "rewards/daily_bonus/daily_bonus_configuration.h"

#include <charconv>

namespace plexo::rewards {
namespace {

/// Null when the digits make no Int.
std::optional<Int> JoinedNumber(Int letter, Int separator, Int drawn) {
    // The parts are joined as text and not added up, so each keeps its own width: 3, 0 and 7 make
    // 307, while 3, 0 and 12 make 3012.
    const std::string text = fmt::format("{}{}{}", letter, separator, drawn);
    Int number = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
    // An overflow comes back as an error code. The test of the end catches text that was read only
    // in part: 3, 0 and -1 make "30-1", where reading stops after 30.
    if (error != std::errc() || end != text.data() + text.size()) return std::nullopt;
    return number;
}

}  // namespace

void DailybonusConfiguration::Describe(Fields& fields) {
    fields.Required("prefabId", prefabId);
    fields.Required("resumePrefabId", resumePrefabId);
    fields.Required("tutorialPrefabId", tutorialPrefabId);
    fields.Required("accumulatedPlaysTutorialPrefabId", accumulatedPlaysTutorialPrefabId);
    fields.Required("minPathNumber", minPathNumber);
    fields.Required("maxPathNumber", maxPathNumber);
    fields.Required("randomPathSeparator", randomPathSeparator);
    fields.Required("waitTimeUntilAutoPlay", waitTimeUntilAutoPlay);
    fields.Required("dailyBonusWonFriendsSummaryTextID", dailyBonusWonFriendsSummaryTextID);
    fields.Required("dailyBonusFriendsSummaryTextID", dailyBonusFriendsSummaryTextID);
    fields.Required("windowSortingLayer", windowSortingLayer);
    fields.Required("popupSortingLayer", popupSortingLayer);

    // A minus sign inside the joined digits would cut the number short. The maximum needs no test
    // of its own, since the next check refuses one below the minimum.
    if (minPathNumber < 0 || randomPathSeparator < 0) fields.Fail("the path's numbers cannot be negative");
    if (minPathNumber > maxPathNumber)
        fields.Fail(fmt::format("minPathNumber {} is above maxPathNumber {}", minPathNumber, maxPathNumber));
    // One try with the top of the range also covers the smaller draws: a smaller number never has
    // more digits, so the joined path is never larger.
    const auto last = static_cast<Int>(PlexoLetter::O);
    if (!JoinedNumber(last, randomPathSeparator, maxPathNumber))
        fields.Fail(fmt::format("the path {}{}{} is too long a number", last, randomPathSeparator, maxPathNumber));
}

// The drawn number must lie within the configured range, since that is all Describe has tested. A
// larger one may not fit an Int, and value() would then throw.
Int DailybonusConfiguration::PathNumber(PlexoLetter letter, Int drawn) const {
    // The record was refused unless the longest path fits.
    return JoinedNumber(static_cast<Int>(letter), randomPathSeparator, drawn).value();
}

void DailyBonusAudioConfiguration::Describe(Fields& fields) {
    fields.Required("introPinoraEffect", introPinoraEffect);
    fields.Required("waitingPinoraLoop", waitingPinoraLoop);
    fields.Required("pinoraFireEffectLoop", pinoraFireEffectLoop);
    fields.Required("pinoraButtonClickEffect", pinoraButtonClickEffect);
    fields.Required("ballLauncherAppearedBallEffect", ballLauncherAppearedBallEffect);
    fields.Required("ballLauncherClaimEffect", ballLauncherClaimEffect);
    fields.Required("ballLauncherPrepareEffect", ballLauncherPrepareEffect);
    fields.Required("launchBallPinoraEffect", launchBallPinoraEffect);
    fields.Required("launchBallPinoraStarEffect", launchBallPinoraStarEffect);
    fields.Required("launchBallPinoraFireEffect", launchBallPinoraFireEffect);
    fields.Required("throwingBallLoop", throwingBallLoop);
    fields.Required("triangleBouncerEffect", triangleBouncerEffect);
    fields.Required("circleBouncerEffect", circleBouncerEffect);
    fields.Required("flipperHitEffect", flipperHitEffect);
    fields.Required("ballEnteringPinoraEffect", ballEnteringPinoraEffect);
    fields.Required("ballEnteringPinoraStarEffect", ballEnteringPinoraStarEffect);
    fields.Required("ballEnteringPinoraFireEffect", ballEnteringPinoraFireEffect);
    fields.Required("multiplierEffect", multiplierEffect);
    fields.Required("changeWorldEffect", changeWorldEffect);
    fields.Required("openResumePopupEffect", openResumePopupEffect);
    fields.Required("totalWinResumePopupEffect", totalWinResumePopupEffect);
    fields.Required("lateralPromoResumePopupEffect", lateralPromoResumePopupEffect);
}

// The pointer leads to a member of this record, so it is good only as long as the record lives,
// and the caller must be ready for null. There is no default case, so a compiler that warns about
// unhandled enumerators can point out a newly added state.
const SoundClip* DailyBonusAudioConfiguration::LaunchBall(PinoraState state) const {
    switch (state) {
        case PinoraState::Pinora: return &launchBallPinoraEffect;
        case PinoraState::PinoraStar: return &launchBallPinoraStarEffect;
        case PinoraState::PinoraFire: return &launchBallPinoraFireEffect;
        case PinoraState::None: break;
    }
    return nullptr;
}

// Chooses as LaunchBall does, from the clips for a ball going in, and gives null for None under
// the same rules of lifetime.
const SoundClip* DailyBonusAudioConfiguration::BallEntering(PinoraState state) const {
    switch (state) {
        case PinoraState::Pinora: return &ballEnteringPinoraEffect;
        case PinoraState::PinoraStar: return &ballEnteringPinoraStarEffect;
        case PinoraState::PinoraFire: return &ballEnteringPinoraFireEffect;
        case PinoraState::None: break;
    }
    return nullptr;
}

}  // namespace plexo::rewards

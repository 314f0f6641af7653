#include "games/slots/presentation/recount/recount_model.h"

namespace plexo::games::slots {
namespace {

/// The first interval whose bound the win, in bets, does not exceed; one past the last when it exceeds them all.
std::size_t GetIntervalIndex(std::span<const Long> bounds, Long won, Long bet) {
    const Long ratio = bet > 0 ? won / bet : 0;
    return std::ranges::find_if(bounds, [&](Long bound) { return ratio <= bound; }) - bounds.begin();
}

}  // namespace

void RecountModel::SetWonValues(Long currentWon, Long newWon) {
    _currentWonValue = currentWon;
    _wonValue = newWon;
}

void RecountModel::UpdateWonValues(Long resetWonValue, Long currentResetWonValue) {
    SetWon({.currentWonValue = currentResetWonValue, .wonValue = resetWonValue, .resetWon = true});
}

void RecountModel::SetWinValues(SlotsRecountPoco recount) {
    auto& [won, credits, bet] = recount;
    if (won.gameMode == GameModes::Restoration) return;
    won.recountSound = credits.recountSound =
        GetRecountSound(bet, won.wonValue - won.currentWonValue, won.gameMode, credits.lastFreeGamesSpin);

    const bool inBonus = won.gameMode == GameModes::Bonus;
    won.endsRecount =
        inBonus || (won.gameMode == GameModes::Auto && won.hasWonAnimation && credits.hasCreditsAnimation);
    inBonus ? SetWon(won) : CountBoth(recount);
}

void RecountModel::DoFinalBonus(SlotsRecountPoco recount) {
    recount.credits.recountSound = GetRecountSound(recount.bet, _wonValue, GameModes::Bonus, true);
    CountBoth(std::move(recount));
}

void RecountModel::SetEnabledFullScreenPrizeAnimation(bool enabled) {
    // Stored first: the closing view reports back from inside the notification.
    if (std::exchange(_isFullScreen, enabled) && !enabled) _fullScreenClosed->Fire();
}

WinAnimationType RecountModel::GetWinAnimationState(Long newCredits, Long currentCredits, Long bet) const {
    return TierOf(newCredits - currentCredits, bet);
}

WinAnimationType RecountModel::TierOf(Long won, Long bet) const {
    using enum WinAnimationType;
    constexpr std::array kTiers{None, SmallWin, MediumWin, BigWin};
    return kTiers[GetIntervalIndex(_intervals->bigWinIntervalsMax, won, bet)];
}

Asset<Sound> RecountModel::GetRecountSound(Long bet, Long won, GameModes gameMode, bool lastFreeGamesSpin) const {
    const auto choose = [&](const std::vector<Asset<Sound>>& clips, const std::vector<Long>& bounds) {
        // Past the last bound, and past the last clip, the last one plays. Loading leaves neither list empty.
        return clips.at(std::min({GetIntervalIndex(bounds, won, bet), bounds.size() - 1, clips.size() - 1}));
    };
    if (gameMode != GameModes::Bonus)
        return choose(_audio->normalCollectSounds, _intervals->normalGameAudioIntervalsMax);
    if (lastFreeGamesSpin) return choose(_audio->lastFreeGamesCollectSounds, _intervals->lastFreeGameAudioIntervalsMax);
    return choose(_audio->freeGamesCollectSounds, _intervals->freeGameAudioIntervalsMax);
}

void RecountModel::CountBoth(SlotsRecountPoco recount) {
    auto& [won, credits, bet] = recount;
    const WinAnimationType tier = TierOf(credits.WonShown(), bet);
    won.hasFullScreenAnimation = tier != WinAnimationType::None;

    const SlotsWinAnimationPoco win{tier, credits, won};
    _countCredits->Fire(win);
    if (win.HasToShowBigPrice()) _askForRating->Fire();
    SetWon(won);
}

void RecountModel::SetWon(const SlotsWonRecountPoco& won) {
    SetWonValues(won.currentWonValue, won.wonValue);
    // After a full-screen prize it is the credits view that starts the won counter.
    if (!won.hasFullScreenAnimation) _countWon->Fire(won);
}

}  // namespace plexo::games::slots

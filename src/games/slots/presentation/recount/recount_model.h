/*
 * Keeps the won amounts and the fast and full-screen flags that callers read through
 * IRecountModel, and reaches the counters through notifications rather than through a handle to
 * any view. The recount structs come in by value, so whatever is filled into them here, such as
 * the clip, leaves the caller's copy as it was.
 */
#pragma once

#include "games/common/room_signals.h"
#include "games/slots/presentation/display_models.h"
#include "games/slots/presentation/slots_configuration.h"
#include "games/slots/presentation/slots_signals.h"
#include "lobby/rating/rating_signals.h"

namespace plexo::games::slots {

/// Grades a win, chooses the clip that it is counted to, and hands it to the two counters.
class RecountModel final : public Object, public IRecountModel {
public:
    Long CurrentWonValue() const override { return _currentWonValue; }
    Long WonValue() const override { return _wonValue; }
    void SetWonValues(Long currentWon, Long newWon) override;
    void UpdateWonValues(Long resetWonValue, Long currentResetWonValue) override;
    // Changes the display only: the two stored won values stay as they are. The won counter
    // answers by stopping its sound and its count and showing an empty text, without raising its
    // end event.
    void ForceWonValueToZero() override { _blankWon->Fire(); }

    void SetWinValues(SlotsRecountPoco recount) override;
    void DoFinalBonus(SlotsRecountPoco recount) override;

    bool IsFastRecount() const override { return _isFastRecount; }
    void SetIsFastRecount(bool fast) override { _isFastRecount = fast; }
    bool EnabledFullScreenPrizeAnimation() const override { return _isFullScreen; }
    void SetEnabledFullScreenPrizeAnimation(bool enabled) override;

    // Takes two balances, whereas TierOf takes the win itself: a balance that goes from 1000 to
    // 1200 stands for a win of 200.
    WinAnimationType GetWinAnimationState(Long newCredits, Long currentCredits, Long bet) const;

private:
    WinAnimationType TierOf(Long won, Long bet) const;
    Asset<Sound> GetRecountSound(Long bet, Long won, GameModes gameMode, bool lastFreeGamesSpin) const;
    void CountBoth(SlotsRecountPoco recount);
    void SetWon(const SlotsWonRecountPoco& won);

    Inject<SlotsAudioConfiguration> _audio;
    Inject<SlotsPrizeIntervalsConfiguration> _intervals;
    Inject<SlotsRecountCreditsAnimationNotification> _countCredits;
    Inject<SlotsRecountWonNotification> _countWon;
    Inject<ForceWonValueToZeroNotification> _blankWon;
    Inject<FullScreenPrizeAnimationClosedNotification> _fullScreenClosed;
    Inject<lobby::ShowRateAppPopupNotification> _askForRating;

    Long _currentWonValue = 0;
    Long _wonValue = 0;
    bool _isFastRecount = false;
    bool _isFullScreen = false;
};

}  // namespace plexo::games::slots

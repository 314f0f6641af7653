#pragma once

#include "games/videobingo/round/domain/bingo_records.h"
#include "games/videobingo/round/presentation/bingo_configuration.h"
#include "games/videobingo/round/presentation/round_signals.h"
#include "managers/routines/coroutine_manager.h"

namespace plexo::games::videobingo {

/// The row of extra balls, the offer of the next one, and the wild ball with its time-out.
class ExtraBallModel final : public Object {
public:
    /// More balls can be bought.
    bool isExtraBall = false;
    ExtraBallOffer offer;
    bool visibleUncover = false;
    /// The player has a number to choose.
    bool isKwikBall = false;
    /// The server's suggestion, 0 without one, and then wherever the magnifier stands.
    Int bestNumberToBuyWithKwikBall = 0;
    Int nextExtraBallPosition = kNextFreeSlot;
    std::vector<Int> phantomBalls;

    /// Phantom balls count for both.
    bool AreAllExtraBallsPurchased() const;
    bool HasPurchasedExtraBalls() const;
    /// The position itself, or the first free one for kNextFreeSlot. Throws when the row is full.
    Int ResolvePosition(Int position) const;
    bool IsFree(Int position) const;

    void ResetExtraBalls();
    /// Into the slot at nextExtraBallPosition.
    void SetPurchasedExtraBall(Int number);
    void RestoreExtraBalls(const std::vector<ExtraBallDomainLayerPoco>& balls);
    /// Fills the free slots with the phantom balls, and tells the whole row.
    void NotifyUpdateExtraBalls();
    void SetCanalExtraViewValue(CanalExtraViewValue value) const { _canalChanged->Fire(value); }

    /// For a wild ball that comes unbought, with no suggestion and no slot of its own.
    void OfferKwikBall(bool offered);
    void StartKwikballInteraction() const;
    /// From the full time, also if it is running.
    void StartMagnifierAutoTapCountDown();
    void StopMagnifierAutoTapCountdown() { _countdown.Stop(); }

private:
    void OnInjected() override { EmptyRow(); }
    void EmptyRow();
    Routine CountDown();

    Inject<VideoBingoGeneralConfiguration> _general;
    Inject<ICoroutineManager> _coroutines;
    Inject<UpdatedExtraBallsCanalVisibilityNotification> _canalChanged;
    Inject<ResetCanalExtraNotification> _rowEmptied;
    Inject<UpdatedExtraBallsNotification> _rowChanged;
    Inject<BoughtExtraBallNotification> _bought;
    Inject<UpdatedBigBallNumberNotification> _bigBallNumber;
    Inject<UpdatedBigBallStateNotification> _bigBallState;
    Inject<StopExtraBallAudioClipLoopNotification> _stopLoop;
    Inject<ShowKwikBallCanalExtraNotification> _showKwikBall;
    Inject<StartKwikBallInteractionNotification> _startInteraction;
    Inject<StopKwikBallInteractionNotification> _stopInteraction;
    Inject<ForceBuyKwikBallAction> _forceBuy;

    std::vector<ExtraBallViewValue> _row;
    RoutineHandle _countdown;
};

}  // namespace plexo::games::videobingo

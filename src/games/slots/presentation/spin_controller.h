#pragma once

#include "app/ui_blocker/ui_blocker_model.h"
#include "games/slots/domain/slots_interactors.h"
#include "games/slots/presentation/slots_controller.h"
#include "lobby/tutorials/tutorial_model.h"
#include "managers/input/last_touch_clock.h"
#include "marketing/marketing_signals.h"
#include "rewards/bar/bar_signals.h"
#include "rewards/levelup/level_up_model.h"
#include "rewards/powerups/free_play.h"
#include "server/session/end_points.h"
#include "server/session/user_signals.h"

namespace plexo::games::slots {

/// Buys a base spin and sets the reels turning towards its result. It does nothing unless the room is at rest.
class SlotsSpinController : public SlotsController {
public:
    void Execute();
    /// A demo spin, which stops at these positions.
    void Execute(const std::vector<Int>& resultPositions);

protected:
    /// Plans the reels' spin, before anything else of the answer is applied.
    virtual void SetResultPositions(const SlotsSpinResponseVo& spin);

private:
    SlotsSpinRequestVo BeginRequest(std::string url);
    void OnSpun(const SlotsSpinResponseVo& spin);
    void UpdateBalance(const SlotsSpinResponseVo& spin);
    void OnFailed(const ResponseErrorVo& error);
    void ReturnToRest();

    DoSlotsSpinInteractor _spin;
    SlotsDemoSpinInteractor _demoSpin;
    Inject<IEndPointsModel> _endPoints;
    Inject<LastTouchClock> _lastTouch;
    Inject<SlotsFreeSpinsModel> _freePlays;
    Inject<lobby::ITutorialModel> _tutorial;
    Inject<DisableUiAction> _disableUi;
    Inject<AskUserBalanceAction> _askBalance;
    Inject<SlotsRejoinAction> _rejoin;
    Inject<EnableUiAction> _enableUi;
    Inject<rewards::CollectCreditsTweenStopNotification> _stopCreditsCount;
    Inject<rewards::EnqueueFreePlayPopupAction> _enqueueFreePlayPopup;
    Inject<rewards::SetLevelUpDataAction> _setLevelUp;
    Inject<lobby::PauseTutorialAction> _pauseTutorial;
    Inject<marketing::SendPlayEventAction> _sendPlayEvent;
    Inject<marketing::TrackFreshInstallEventAction> _trackFunnel;
};

}  // namespace plexo::games::slots

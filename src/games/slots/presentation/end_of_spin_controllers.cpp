// From the reels' stop to the decision of what comes next. The views set the pace between these steps.
#include "games/slots/presentation/end_of_spin_controllers.h"

#include "app/popups/popup_models.h"
#include "app/popups/popup_signals.h"
#include "games/common/room_signals.h"
#include "lobby/tutorials/tutorial_model.h"
#include "managers/assetbundles/resources_manager.h"
#include "marketing/marketing_signals.h"
#include "rewards/powerups/free_play.h"

namespace plexo::games::slots {
namespace {

// FullScreenAnimation is not among these states, although a win may still be counting then.
// Callers that accept it test for it separately.
bool IsCounting(GameStates state) {
    return state == GameStates::Recount || state == GameStates::BonusLastRecount;
}

// The first choice after a spin outside a bonus. Without a bonus the Idle set here is brief,
// because the marking of prizes that follows moves the room on to Recount.
class SelectStartBonusOrSetAsIdleStateController final : public SlotsController {
public:
    void Execute() {
        if (_bonus->hasBonus) return _startBonus->Fire();
        _state->SetState(GameStates::Idle);
    }

private:
    Inject<SlotsStartBonusAction> _startBonus;
};

class PlayEnterBonusSoundController final : public SlotsController {
public:
    void Execute() {
        // Without a bonus the prizes are marked straight away. With one, the marking is not fired
        // from here, and the room stays in PlayingEnterBonusSound once the sound has been asked
        // for.
        if (!_bonus->hasBonus) return _markPrizes->Fire();
        _state->SetState(GameStates::PlayingEnterBonusSound);
        _bonus->PlayStartBonusAdviceSound();
    }

private:
    Inject<SlotsMarkPrizesAction> _markPrizes;
};

class SlotMarkPrizesController final : public SlotsController {
public:
    void Execute() {
        _prizes->MarkPrizes(_prizeTable->current.linePrizes, _reels->GetReelWindowLinesPositions());
        _state->SetState(GameStates::Recount);

        // Bets stay locked when the spin has just won a bonus, and during a bonus until its last
        // free spin. A plain base spin gives true; a free spin with isEndBonus false gives false,
        // because neither side of the inner test holds.
        const bool inBonus = _mode->GameMode() == GameModes::Bonus;
        const bool mayBet = !_bonus->hasBonus && (!inBonus || _bonus->isEndBonus);
        // Only a look: a spin must end whatever that configuration holds.
        const auto* freePlay = _freePlayPopUp->popups.Find(PopupNames::FreePlay);
        if (mayBet && !(freePlay && _popups->IsSpecificPopupPending(freePlay->prefabName))) _bets->SetBetEnabled(true);

        // A spin that has just won a bonus is counted as Bonus although the room's mode may still
        // be Idle or Auto. The last argument depends on the mode: within a bonus it tells whether
        // the bonus ends here, otherwise whether there are prizes.
        const SlotsRecountPoco recount = BuildRecount(_bonus->hasBonus ? GameModes::Bonus : _mode->GameMode(), true,
                                                      inBonus ? _bonus->isEndBonus : _prizes->ExistingPrizes());
        _recount->SetWinValues(recount);
        _sendGameWon->Fire(
            {recount.won.wonValue, SceneType::SlotsGame, _bonus->FreeBonusGames() != 0, _bonus->isEndBonus});
    }

private:
    Inject<rewards::PowerUpFreePlayPopUpConfiguration> _freePlayPopUp;
    Inject<IApplicationDynamicObjectsModel> _popups;
    Inject<marketing::SendGameWonEventAction> _sendGameWon;
};

// Answers a press during the count by starting the recount again with other settings. The flag is
// raised before that, and SlotsEndGameController later reads and clears it.
class SlotsFastRecountController final : public SlotsController {
public:
    void Execute() {
        _recount->SetIsFastRecount(true);
        // The whole win of a bonus is rebuilt with the Idle mode, although the room itself is
        // still in Bonus mode at that point.
        const bool isWholeBonus = _state->State() == GameStates::BonusLastRecount;
        _recount->SetWinValues(BuildRecount(isWholeBonus ? GameModes::Idle : _mode->GameMode(), false, false));
    }
};

class SlotsStartFullScreenPrizeAnimationController final : public SlotsController {
public:
    void Execute() {
        _recount->SetEnabledFullScreenPrizeAnimation(true);
        // The view starts a frame after it is made, by when a press may have ended its spin.
        if (IsCounting(_state->State())) _state->SetState(GameStates::FullScreenAnimation);
    }
};

class SlotsFinishedFullScreenPrizeAnimationController final : public SlotsController {
public:
    void Execute() {
        // The interrupted state was not stored, so it is derived from the mode: Bonus goes back to
        // BonusLastRecount, the others to Recount. A room that has already left
        // FullScreenAnimation keeps its state.
        if (_state->State() == GameStates::FullScreenAnimation)
            _state->SetState(_mode->GameMode() == GameModes::Bonus ? GameStates::BonusLastRecount
                                                                   : GameStates::Recount);
        // Lowering the flag can fire FullScreenPrizeAnimationClosedNotification, so the state is
        // put back first and listeners find the count resumed.
        _recount->SetEnabledFullScreenPrizeAnimation(false);
    }
};

class SlotsStopReelsAnimationsController final : public SlotsController {
public:
    void Execute() { _reels->StopAnimations(); }
};

// Closes a counted spin and picks one way on: into a bonus, out of one, to the next free spin, or
// back to base play.
class SlotsEndGameController final : public SlotsController {
public:
    void Execute();

private:
    void ShowBonusTransition();
    void BackToIdleGameMode();
    void GoOnWithBonus();
    void GoOnWithBaseGame(bool wasSkipped);
    /// The tutorial waits for a win, and then has the floor.
    bool IsTutorialWin() const { return _recount->WonValue() > 0 && _tutorial->IsActive(); }

    Inject<SlotsRespinModel> _respin;
    Inject<SlotsFreeSpinsModel> _freePlays;
    Inject<IApplicationDynamicObjectsModel> _popups;
    Inject<IResourcesManager> _resources;
    Inject<lobby::ITutorialModel> _tutorial;
    Inject<SlotsSpinAction> _spin;
    Inject<SlotsSpinBonusAction> _spinBonus;
    Inject<SlotsRespinTransitionAction> _respinTransition;
    Inject<SlotsSetEventsBetAction> _setEventsBet;
    Inject<DequeueApplicationPopupAction> _dequeuePopup;
    Inject<lobby::TutorialGoToNextStepAndCloseCurrentAction> _nextTutorialStep;
};

void SlotsEndGameController::Execute() {
    // It comes through a queue, which may still hold one for a spin that has ended or a room that was left.
    if (!IsCounting(_state->State()) && _state->State() != GameStates::FullScreenAnimation) return;

    // Read before it is cleared: GoOnWithBaseGame still needs to know about the skip, while the
    // next spin must start without it.
    const bool wasSkipped = _recount->IsFastRecount();
    _recount->SetIsFastRecount(false);
    const bool inBonus = _mode->GameMode() == GameModes::Bonus;
    // Leaving the counting states here also makes the guard above drop a second queued call for
    // the same spin.
    _state->SetState(inBonus ? GameStates::BonusIdle : GameStates::Idle);

    // The order matters when both flags are set. A bonus won on the last free spin opens its
    // transition instead of ending the bonus.
    if (_bonus->hasBonus) return ShowBonusTransition();
    if (_bonus->isEndBonus) return BackToIdleGameMode();
    if (inBonus) {
        GoOnWithBonus();
    } else {
        GoOnWithBaseGame(wasSkipped);
    }
}

void SlotsEndGameController::ShowBonusTransition() {
    _bonus->ShowTransition();
    _bets->SetBetEnabled(false);
    // Replaces the Idle or BonusIdle that Execute has just set, and so locks the play button
    // again.
    _state->SetState(GameStates::BonusTransition);
    _texts->SetGamePaysActive(false);
}

void SlotsEndGameController::BackToIdleGameMode() {
    _prizes->StopPrizeAnimation();
    _bonus->SetFreeGamesLook(false);
    _bets->SetBetEnabled(true);
    // Idle is set first for the sake of the buttons. SlotsGameModeModel sends no button
    // notifications for Restoration, so they keep the manual look when that mode follows below.
    _mode->SetGameMode(GameModes::Idle);

    const SlotMachinePoco& machine = _baseGame->machine;
    // Strips, lines and prize table go back to those of the base game before its last spin is
    // shown, since that spin's positions must fit these strips.
    _reels->SetReels(machine.reels);
    _reels->SetReelWindowLinesPositions(machine.window.reelWindowLines);
    _prizeTable->current = machine.prizeTable;
    _mode->SetGameMode(GameModes::Restoration);
    // The spin behind a restored bonus has not been tried on the strips before.
    if (const auto error = TryOnReels([this] { ShowRestoredSpin(_baseGame->lastIdleSpin.value()); })) {
        Log::Warning("The spin that started the bonus cannot be shown: {}", error->message);
        _reels->InitFirstReels(machine.reels);
    }

    _resources->UnloadUnusedAssetsFromDynamicInstantiation();
    // The room has been in BonusIdle until now. Idle comes before the tutorial step or the popup,
    // so both start from a room at rest.
    _state->SetState(GameStates::Idle);
    if (IsTutorialWin()) {
        _nextTutorialStep->Fire();
    } else {
        _dequeuePopup->Fire();
    }
    if (_freePlays->freePowerupSpins == 0) _setEventsBet->Fire();
}

void SlotsEndGameController::GoOnWithBonus() {
    _prizes->StopPrizeAnimation();
    // The exchange clears the request as it reads it, so one request gives one transition. In this
    // case and for a respin, the next spin is not fired from here.
    if (std::exchange(_bonus->shouldShowTransition, false)) {
        _bonus->ShowTransition();
    } else if (_respin->hasRespin) {
        _respinTransition->Fire(true);
    } else {
        _spinBonus->Fire();
    }
    _resources->TryUnloadUnusedAssets();
}

void SlotsEndGameController::GoOnWithBaseGame(bool wasSkipped) {
    const bool isTutorialWin = IsTutorialWin();
    if (!isTutorialWin) {
        _setEventsBet->Fire();
        _dequeuePopup->Fire();
    }

    const bool isAuto = _mode->GameMode() == GameModes::Auto;
    // Auto play clears the prizes for the spin to come. In manual play they go on blinking while
    // the player may change the bet.
    if (isAuto) {
        _prizes->StopPrizeAnimation();
    } else {
        _bets->SetBetEnabled(true);
    }

    if (isTutorialWin) {
        _nextTutorialStep->Fire();
        // A tutorial step ends auto play, and the return below keeps a skipped count from starting
        // a spin under it.
        if (isAuto) _mode->SetGameMode(GameModes::Idle);
        return;
    }
    // In manual play, the press that skipped the count also asks for the next spin. Pending popups
    // hold the spin back but leave the mode as it is.
    if ((isAuto || wasSkipped) && !_popups->AreDispatchablePopUpsPending()) _spin->Fire();
    _resources->TryUnloadUnusedAssets();
}

}  // namespace

void SlotsEndReelsSpinController::Execute() {
    const GameModes mode = _mode->GameMode();
    // Idle and Auto are the base game, where a bonus may have to be started or the room set to
    // rest first. A free spin goes straight to the second action.
    if (mode == GameModes::Idle || mode == GameModes::Auto) _startBonusOrRest->Fire();
    _playEnterBonusSound->Fire();
}

// SlotsEndReelsSpinController is not bound here and needs a binding of its own, which leaves room
// for a subclass.
void BindEndOfSpinControllers(Container& container) {
    container.BindHandler<SlotsSelectStartBonusOrSetAsIdleStateAction, SelectStartBonusOrSetAsIdleStateController>();
    container.BindHandler<PlayEnterBonusSoundAction, PlayEnterBonusSoundController>();
    container.BindHandler<SlotsMarkPrizesAction, SlotMarkPrizesController>();
    container.BindHandler<SlotsFastRecountAction, SlotsFastRecountController>();
    container.BindHandler<StartFullScreenPrizeAnimationAction, SlotsStartFullScreenPrizeAnimationController>();
    container.BindHandler<FinishedFullScreenPrizeAnimationAction, SlotsFinishedFullScreenPrizeAnimationController>();
    container.BindHandler<SlotsEndGameAction, SlotsEndGameController>();
    container.BindHandler<StopGameAnimationsAction, SlotsStopReelsAnimationsController>();
}

}  // namespace plexo::games::slots

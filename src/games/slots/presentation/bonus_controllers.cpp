#include "games/slots/presentation/bonus_controllers.h"

#include "engine/core/clock.h"
#include "managers/scenes/task_manager.h"
#include "marketing/marketing_signals.h"
#include "platform/base/numbers.h"
#include "server/session/user_signals.h"

namespace plexo::games::slots {
namespace {

/// Fetches the bonus's machine while the spin that won it is still being shown.
class SlotsStartBonusController final : public SlotsController {
public:
    void Execute() {
        _mode->SetInteractableButtonState(false);
        const SlotsEndPointsPoco& urls = _endPoints->Slots();
        const StartBonusRequestVo request{{_user->GameSession(), _user->GameOperation()},
                                          _bonus->bonusRoomId,
                                          urls.bonusReels,
                                          urls.bonusPrizeTable,
                                          urls.bonusReelsWindow};
        _start.Call(this, request, &SlotsStartBonusController::OnStarted, &SlotsStartBonusController::OnFailed,
                    &SlotsStartBonusController::ReportError);
    }

private:
    // A piece of the machine that the server handed out untold took the session's operation with it: the room logs in
    // again, which restores the free games and fetches their machine anew.
    void OnFailed(const ResponseErrorVo& error) {
        if (error.ranUntold) return _rejoin->Fire();
        ReportError(error);
    }

    void OnStarted(const StartBonusResponseVo& answer) {
        _sendEvents->Fire({marketing::EventsTokens::BonusPlay, marketing::EventsNames::BonusPlay});
        _reels->SetReels(answer.reels);
        _reels->SetReelWindowLinesPositions(answer.window.reelWindowLines);
        KeepSession(answer);
        _prizeTable->bonus = answer.prizeTable;
        _respin->hasRespin = false;

        _bonus->hasMachine = true;
        if (!std::exchange(_bonus->waitsForMachine, false)) return;
        _prizeTable->SetBonusPrizeTable();
        _spinBonus->Fire();
    }

    SlotsStartBonusInteractor _start;
    Inject<IEndPointsModel> _endPoints;
    Inject<SlotsRespinModel> _respin;
    Inject<SlotsSpinBonusAction> _spinBonus;
    Inject<SlotsRejoinAction> _rejoin;
    Inject<marketing::SendDataAndMarketingDefaultEventsAction> _sendEvents;
};

class SlotsEndTransitionBonusController final : public SlotsController {
public:
    void Execute() {
        _bonus->SetFreeGamesLook(true);
        _bonus->HideTransition();

        _bonus->waitsForMachine = !_bonus->hasMachine;
        if (_bonus->waitsForMachine) return;
        _prizeTable->SetBonusPrizeTable();
        _spinBonus->Fire();
    }

private:
    Inject<SlotsSpinBonusAction> _spinBonus;
};

class SlotsRespinTransitionController final : public SlotsController {
public:
    void Execute(Bool starts) {
        if (starts) _state->SetState(GameStates::BonusRespinTransition);
        _respin->SetTransitionEnabled(starts);
        if (!starts) _spinBonus->Fire();
    }

private:
    Inject<SlotsRespinModel> _respin;
    Inject<SlotsSpinBonusAction> _spinBonus;
};

/// The won counter has ended. After the last free spin that starts the count of the whole bonus, which ends the game
/// when the credits have been counted.
class SlotsEndBonusController final : public SlotsController {
public:
    void Execute() {
        if (!_bonus->isEndBonus) {
            _tasks->EnqueueTask(SignalContainer(_endGame), _clock->Time());
        } else if (_state->State() == GameStates::Recount) {
            PayBonus();
        }
    }

private:
    void PayBonus() {
        _sendEvent->Fire(marketing::EventsTokens::BonusWon);
        _state->SetState(GameStates::BonusLastRecount);

        // The last free spin's answer tells the balance with the whole bonus paid, and whatever else the server granted
        // meanwhile. Without it the bonus's win is added to the credits, and the server is asked for its balance.
        const Long won = _recount->WonValue();
        const std::optional<Long> told = std::exchange(_bonus->answeredCredits, std::nullopt);
        const std::optional<ToldAt> toldAt = std::exchange(_bonus->answeredAt, std::nullopt);
        const std::optional<Long> onTheBar =
            _user->CreditsOrder() != _bonus->creditsAt ? std::optional(_user->Credits()) : std::nullopt;
        // The last free game's balance, unless the credits come from a later one by now; without it, the win is added
        // to those shown, and the server asked for its balance.
        if (told) {
            _user->StoreAt(toldAt, [&] { _user->TakeBalance({.credits = *told}); });
        } else {
            // Where that answer told it: a balance set since from a later answer holds the win, and one that a push
            // heard after the game was sent may, in which case the model has asked for the balance already.
            bool asked = false;
            _user->StoreAt(toldAt, [&] { asked = _user->AddCredits(won); });
            if (!asked) _askBalance->Fire();
        }
        // The count starts at what the bar holds: the balance after the spin that won the bonus, or one shown since,
        // such as an event's prize collected during the free games, which it must not count as the bonus's. Where a
        // balance set after the last free game holds the win, it counts nothing; nor does it go under one that the
        // model has set aside for an answer that may have been run after it, whose balance is being asked.
        const Long credits = std::max(_user->Credits(), onTheBar.value_or(_user->Credits()));
        _user->UpdateRecountValues(std::min(onTheBar.value_or(_user->StartRecountCredits()), credits), credits);

        SlotsRecountPoco recount = BuildRecount(GameModes::Bonus, true, true);
        recount.credits.gameMode = GameModes::Idle;
        recount.credits.lastFreeGamesSpin = true;
        // The full-screen prize still shows the whole bonus's win, which the player won whatever the bar holds of it.
        recount.credits.wonShown = won;
        _recount->DoFinalBonus(recount);
        _texts->SetAllFreeGamesPay(won - _texts->GamePays());
    }

    Inject<Clock> _clock;
    Inject<ITaskManager> _tasks;
    Inject<SlotsEndGameAction> _endGame;
    Inject<marketing::SendMarketingEventAction> _sendEvent;
    Inject<AskUserBalanceAction> _askBalance;
};

}  // namespace

void SlotsSpinBonusController::Execute() {
    _state->SetState(GameStates::BonusSpinning);
    _mode->SetGameMode(GameModes::Bonus);
    _mode->SetInteractableButtonState(false);
    _request.Call(this, GameRequest(_endPoints->Slots().bonusRequest), &SlotsSpinBonusController::OnSpun,
                  &SlotsSpinBonusController::OnFailed, &SlotsSpinBonusController::OnFailed);
}

void SlotsSpinBonusController::OnSpun(const SlotsBonusResponseVo& answer) {
    const SlotsSpinResponseVo& spin = answer.spin;
    const bool isRespin = _respin->hasRespin;
    if (!isRespin) {
        const auto plan = [&] { _reels->SetResultPositions(spin, _configuration->FreeGameScatterSymbolString()); };
        if (const auto error = TryOnReels(plan)) return OnFailed(*error);
    }

    _prizes->StopPrizeAnimation();
    _texts->SetCreditsTextInfoVisible(_bets->CurrentBet());
    _mode->SetInteractableButtonState(true);
    _respin->hasRespin = spin.bonus.hasRespin;
    _bonus->CountFreeSpin(spin.bonus.freeBonusGames, answer.isEndBonus);
    _bonus->answeredCredits = answer.credits;
    const std::optional<AnswerCopy> copy = _requests->CopyBeingRead();
    _bonus->answeredAt = copy ? std::optional(ToldAt{{copy->copy}, copy->heardAfter, copy->readsOnly}) : std::nullopt;
    // Without the bonus's win so far, that of this spin's prizes is added to the count.
    _recount->SetWonValues(_recount->WonValue(),
                           spin.isWonTold ? spin.won : CheckedAdd(_recount->WonValue(), spin.won));
    _prizes->SetObtainedPrizes(spin.scatterPrizes, spin.linePrizes);
    KeepSession(spin);

    // Last, since a respin that has no reel to turn ends inside the call.
    if (isRespin) {
        _respin->SetRespinResultPositions(spin.symbolWindow, _bonus->expansionSymbol);
    } else {
        _reels->DoSpin(GameModes::Bonus);
    }
}

void SlotsSpinBonusController::OnFailed(const ResponseErrorVo& error) {
    // The server ran the free game and did not tell it: the room logs in again, and the free games go on from where the
    // server holds them.
    if (error.ranUntold) return _rejoin->Fire();
    ReportErrorAs(fmt::format("On BonusRequest Server Error {}", error.ToString()), error);
}

void BindBonusControllers(Container& container) {
    container.BindHandler<SlotsStartBonusAction, SlotsStartBonusController>();
    container.BindHandler<SlotEndTransitionBonusAction, SlotsEndTransitionBonusController>();
    container.BindHandler<SlotsRespinTransitionAction, SlotsRespinTransitionController>();
    container.BindHandler<SlotsEndBonusAction, SlotsEndBonusController>();
}

}  // namespace plexo::games::slots

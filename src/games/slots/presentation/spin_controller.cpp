#include "games/slots/presentation/spin_controller.h"

#include "platform/base/numbers.h"

namespace plexo::games::slots {

void SlotsSpinController::Execute() {
    if (_state->State() != GameStates::Idle) return;
    _lastTouch->UpdateLastTouchTime();
    _recount->ForceWonValueToZero();
    _stopCreditsCount->Fire();
    const SlotsSpinRequestVo request = BeginRequest(_endPoints->Slots().spin);
    _disableUi->Fire(false);
    _spin.Call(this, request, &SlotsSpinController::OnSpun, &SlotsSpinController::OnFailed,
               &SlotsSpinController::ReturnToRest);
}

void SlotsSpinController::Execute(const std::vector<Int>& resultPositions) {
    if (_state->State() != GameStates::Idle) return;
    _demoSpin.Call(this, {BeginRequest(_endPoints->Slots().zividSpin), resultPositions}, &SlotsSpinController::OnSpun,
                   &SlotsSpinController::OnFailed, &SlotsSpinController::ReturnToRest);
}

SlotsSpinRequestVo SlotsSpinController::BeginRequest(std::string url) {
    _bonus->isEndBonus = false;
    _texts->SetCreditsTextInfoVisible(_bets->CurrentBet());
    _state->SetState(GameStates::Request);
    _mode->SetInteractableButtonState(false);
    _bets->SetBetEnabled(false);
    return {GameRequest(std::move(url)), _bets->CurrentBet(), _configuration->lineGroup};
}

void SlotsSpinController::SetResultPositions(const SlotsSpinResponseVo& spin) {
    _reels->SetResultPositions(spin, _configuration->BaseGameScatterSymbolString());
}

void SlotsSpinController::OnSpun(const SlotsSpinResponseVo& spin) {
    if (const auto error = TryOnReels([&] { SetResultPositions(spin); })) return OnFailed(*error);
    const GamificationInfoDomainLayerPoco& gamification = spin.gamification;

    _sendPlayEvent->Fire({_bets->Stake(), CheckedMultiply<Long>(_bets->GetMaxBetAllowed(), _configuration->lineGroup)});
    _enableUi->Fire();
    _bets->AcceptedBet();
    _prizes->StopPrizeAnimation();
    _texts->SetCreditsTextInfoVisible(_bets->CurrentBet());
    _mode->SetInteractableButtonState(true);

    _freePlays->freePowerupSpins = spin.freePowerupSpins;
    if (spin.freePowerupSpins > 0) _enqueueFreePlayPopup->Fire(spin.freePowerupSpins);
    _reels->DoSpin(_mode->GameMode());
    if (_mode->GameMode() != GameModes::Auto) _mode->SetGameMode(GameModes::Idle);

    UpdateBalance(spin);
    const Long xps = gamification.balance.xps.value_or(_user->Xps());
    _user->SetExperienceValues(xps, _user->XpsToNextLevel(), gamification.level.value_or(_user->Level()));
    _user->AnimateExperienceBar();

    if (spin.bonus.hasBonus) {
        _bonus->Begin(spin.nextBonus, spin.expansionSymbol, spin.bonus.freeBonusGames);
    } else {
        _recount->UpdateWonValues(0, 0);
        _bonus->hasBonus = false;
        _bonus->SetFreeBonusGames(spin.bonus.freeBonusGames);
    }
    _recount->SetWonValues(0, spin.won);
    _prizes->SetObtainedPrizes(spin.scatterPrizes, spin.linePrizes);

    KeepSession(spin);
    _setLevelUp->Fire(gamification.levelUp);
    _state->SetState(GameStates::Spinning);
    _baseGame->lastIdleSpin = spin;

    if (_tutorial->IsActive() && _tutorial->PageNum() == 0) _pauseTutorial->Fire();
    _trackFunnel->Fire({marketing::FreshInstallFunnelEventValue::kFirstSlotsPlay});
}

// The model takes the server's balance at once, but the bar shows it without the win until that is counted. Without
// the whole balance the spin's own credits are taken, each counter that it tells, the rest kept as shown, and the
// balance asked for. An answer that tells no credits at all has those shown pay the stake and take the win.
void SlotsSpinController::UpdateBalance(const SlotsSpinResponseVo& spin) {
    const ToldBalance& told = spin.gamification.balance;
    const Long credits = spin.credits.value_or(CheckedAdd(
        std::max<Long>(CheckedSubtract(_user->Credits(), _bets->Stake()), 0), spin.bonus.hasBonus ? 0 : spin.won));
    BalanceDomainLayerPoco balance = told.Over(_user->Balance());
    if (!told.credits) balance.credits = credits;
    BalanceDomainLayerPoco shown = balance;
    if (spin.bonus.hasBonus) {
        _user->UpdateRecountValues(credits, credits);
    } else {
        shown.credits = CheckedSubtract(credits, spin.won);
        _user->SetCredits(shown.credits);
        _user->UpdateRecountValues(shown.credits, credits);
    }
    _user->SetBalance(shown);
    _user->NotifyBalanceUpdate();
    _user->SetBalance(balance);
    if (!told.IsWhole()) _askBalance->Fire();
}

void SlotsSpinController::OnFailed(const ResponseErrorVo& error) {
    // First, so that a block which the error's handling sets is not lifted here.
    ReturnToRest();
    // The server ran the spin and did not tell its result, and the session's next operation with it: nothing failed
    // that the player paid for. The room logs in again, which takes the session up and shows what the server keeps of
    // the spin, its prizes or the free games that it won, with the server's balance.
    if (error.ranUntold) return _rejoin->Fire();
    ReportErrorAs(fmt::format("Error on slot spin request {}", error.ToString()), error);
}

void SlotsSpinController::ReturnToRest() {
    _enableUi->Fire();
    _bets->SetBetEnabled(true);
    _mode->SetGameMode(GameModes::Idle);
    _state->SetState(GameStates::Idle);
}

}  // namespace plexo::games::slots

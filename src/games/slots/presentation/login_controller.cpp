#include "app/popups/popup_signals.h"
#include "events/domain/event_interactors.h"
#include "events/presentation/event_info_model.h"
#include "events/presentation/event_signals.h"
#include "events/presentation/events_model.h"
#include "games/common/room_entry.h"
#include "games/common/room_signals.h"
#include "games/slots/domain/slots_interactors.h"
#include "games/slots/presentation/slots_controller.h"
#include "lobby/tutorials/tutorial_signals.h"
#include "managers/scenes/scenes_manager.h"
#include "marketing/marketing_signals.h"
#include "rewards/powerups/free_play.h"
#include "server/session/end_points.h"
#include "server/session/user_signals.h"

namespace plexo::games::slots {
namespace {

/// Logs into the room, puts back the game that the player left, and lets the loader go.
class SlotsRoomLoginController final : public SlotsController {
public:
    void Execute();
    /// The same login in a room already entered: what was entered once (the bet, the event, the tutorial, the
    /// loader's hand-over) stays as it is.
    void Rejoin();

private:
    void Send();
    void OnLoggedIn(const RoomLoginResponseVo& answer);
    void OnFailed(const ResponseErrorVo& error);
    void RestoreGame(const SlotsGameInfoDomainLayerPoco& game);
    void RestoreBonus(const SlotsRestoreBonusAdditionalInfoDomainLayerPoco& bonus);
    void RequestEventInfo();
    void OnEventInfo(const events::EventInfoResponseVo& info);
    void DataLoaded();
    void Rejoined();

    DoSlotsRoomLoginInteractor _login;
    events::DoEventInfoInteractor _getEventInfo;
    RoomEntry _entry;
    Inject<IEndPointsModel> _endPoints;
    Inject<IScenesManager> _scenes;
    Inject<SlotsFreeSpinsModel> _freePlays;
    Inject<events::IEventsModel> _events;
    Inject<events::IEventInfoModel> _eventInfo;
    Inject<SlotsStartBonusAction> _startBonus;
    Inject<SlotsSetEventsBetAction> _setEventsBet;
    Inject<SaveCurrentBetAction> _saveBet;
    Inject<LoadSavedBetAction> _loadBet;
    Inject<DequeueApplicationPopupAction> _dequeuePopup;
    Inject<rewards::EnqueueFreePlayPopupAction> _enqueueFreePlayPopup;
    Inject<lobby::PauseTutorialAction> _pauseTutorial;
    Inject<lobby::ActivateTutorialIfNotSeenAction> _activateTutorial;
    Inject<marketing::SendGameEnterEventAction> _sendGameEnter;
    Inject<AskUserBalanceAction> _askBalance;
    /// Free games are played at the bet that won them.
    bool _keepsRestoredBet = false;
    bool _rejoins = false;
};

void SlotsRoomLoginController::Execute() {
    _rejoins = false;
    _eventInfo->Reset();
    Send();
}

void SlotsRoomLoginController::Rejoin() {
    _rejoins = true;
    _keepsRestoredBet = false;
    _bets->SetBetEnabled(false);
    Send();
}

void SlotsRoomLoginController::Send() {
    _state->SetState(GameStates::Request);
    const std::string& room = _entry.RoomName(_scenes->GetTargetScene());
    _login.Call(this, {{HttpRequestMethod::Post, _endPoints->Slots().login}, _user->BearerToken(), room},
                &SlotsRoomLoginController::OnLoggedIn, &SlotsRoomLoginController::OnFailed,
                &SlotsRoomLoginController::OnFailed);
}

void SlotsRoomLoginController::OnLoggedIn(const RoomLoginResponseVo& answer) {
    KeepSession(answer);
    // Without them the room keeps the credits shown, and asks the server for its balance.
    const Long credits = answer.credits.value_or(_user->Credits());
    _user->UpdateRecountValues(credits, credits);
    _user->SetCredits(credits);
    if (!answer.credits) _askBalance->Fire();
    _recount->UpdateWonValues(0, 0);
    _reels->SetReelWindowLinesPositions(answer.window.reelWindowLines);
    _prizeTable->current = answer.prizeTable;
    _baseGame->machine = answer;

    const std::optional<SlotsGameInfoDomainLayerPoco>& game = answer.gameInfo;
    // The game that a room logged into again keeps is the one just played, at the bet on show.
    if (!_rejoins) {
        _bets->Initialize(answer.bets, game ? game->bet : _user->MaxBetSlots(), _user->MaxBetSlots(),
                          _configuration->lineGroup);
    }
    const auto error = TryOnReels([&] {
        // The reels of a room logged into again stay as they were where the server keeps nothing to show.
        if (!_rejoins) _reels->InitFirstReels(answer.reels);
        if (_rejoins && game) _prizes->StopPrizeAnimation();
        if (game) RestoreGame(*game);
    });
    if (error) return OnFailed(*error);

    // A bonus is still a request away, and no spin may be bought meanwhile.
    if (!_bonus->hasBonus) _state->SetState(GameStates::Idle);
    if (_rejoins) return Rejoined();
    if (_events->ActiveEvent()) return RequestEventInfo();
    DataLoaded();
}

void SlotsRoomLoginController::Rejoined() {
    _rejoins = false;
    if (!_bonus->hasBonus) _bets->SetBetEnabled(true);
    if (_keepsRestoredBet) _saveBet->Fire();
    _entry.RefreshSharedViews();
    if (_bonus->hasBonus) _pauseTutorial->Fire();
}

void SlotsRoomLoginController::OnFailed(const ResponseErrorVo& error) {
    ReportErrorAs(fmt::format("Slots Room Login Error {}", error.ToString()), error);
}

void SlotsRoomLoginController::RestoreGame(const SlotsGameInfoDomainLayerPoco& game) {
    _baseGame->lastIdleSpin = game;
    _recount->UpdateWonValues(game.won, 0);
    _mode->SetGameMode(GameModes::Restoration);
    if (game.bonus) return RestoreBonus(*game.bonus);

    ShowRestoredSpin(game);
    _freePlays->freePowerupSpins = game.freeGames;
    _keepsRestoredBet = game.freeGames != 0;
    if (game.freeGames > 0) _enqueueFreePlayPopup->Fire(game.freeGames);
}

void SlotsRoomLoginController::RestoreBonus(const SlotsRestoreBonusAdditionalInfoDomainLayerPoco& bonus) {
    _bonus->Begin(bonus.bonusGameId, bonus.expansionSymbol, bonus.freeGames);
    // There is no transition to wait for.
    _bonus->waitsForMachine = true;
    _bonus->SetFreeGamesLook(true);
    _bets->SetBetEnabled(false);
    _texts->SetGamePaysActive(false);
    if (bonus.won) _recount->UpdateWonValues(*bonus.won, 0);
    _keepsRestoredBet = true;
    _startBonus->Fire();
}

void SlotsRoomLoginController::RequestEventInfo() {
    const auto goOnWithout = [this] {
        _events->SetActiveEvent(false);
        DataLoaded();
    };
    _getEventInfo.Call(this, _entry.EventInfoRequest(), &SlotsRoomLoginController::OnEventInfo, goOnWithout,
                       goOnWithout);
}

void SlotsRoomLoginController::OnEventInfo(const events::EventInfoResponseVo& info) {
    _bets->SetHasPendingEventsBet(true);
    _entry.ShowEvent(info, SceneName::SlotsWorld);
    if (!_keepsRestoredBet) _setEventsBet->Fire();
    DataLoaded();
}

void SlotsRoomLoginController::DataLoaded() {
    _sendGameEnter->Fire();
    if (_keepsRestoredBet) {
        _saveBet->Fire();
    } else {
        _loadBet->Fire();
    }
    _entry.OpenEventEndedPopupIfDue();
    _entry.RefreshSharedViews();

    _scenes->SetAnimationReady();
    _dequeuePopup->Fire();
    _activateTutorial->Fire(lobby::TutorialNames::SlotsTutorial);
    if (_bonus->hasBonus || _mode->GameMode() == GameModes::Bonus) _pauseTutorial->Fire();
}

}  // namespace

void BindLoginController(Container& container) {
    container.BindHandler<SlotsLoginAction, SlotsRoomLoginController>();
    container.BindHandler<SlotsRejoinAction, RejoinController<SlotsRoomLoginController>>();
}

}  // namespace plexo::games::slots

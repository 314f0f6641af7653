#include "app/popups/generic_popups.h"
#include "events/domain/event_interactors.h"
#include "events/presentation/event_signals.h"
#include "foundation/error_codes.h"
#include "games/common/room_entry.h"
#include "games/videobingo/round/presentation/round_controller.h"
#include "lobby/tutorials/tutorial_signals.h"
#include "managers/scenes/scenes_manager.h"
#include "marketing/marketing_signals.h"
#include "platform/base/numbers.h"
#include "rewards/levelup/level_up_model.h"

namespace plexo::games::videobingo {
namespace {

/// Asks whether to go on with a restored game at its own bet, or to end it and play at the event's.
class PreventNewBetController final {
public:
    void Execute() {
        // A question that is taken away unanswered must not cost the player the game.
        _ask->Fire({.titleKey = ErrorLanguageKeys::General::kHey,
                    .descriptionKey = EventsMessages::kPreventNewBetDescription,
                    .yesKey = ErrorLanguageKeys::General::kButtonYes,
                    .noKey = ErrorLanguageKeys::General::kButtonNo,
                    .yesSignal = SignalContainer(_goOn),
                    .noSignal = SignalContainer(_endGame),
                    .cancelSignal = SignalContainer(_goOn)});
        _bets->AcceptedBet();
    }

private:
    Inject<IBetsModel> _bets;
    Inject<OpenTwoButtonGenericPopupAction> _ask;
    Inject<RestoreGameWithPreviousBetAction> _goOn;
    Inject<EndExtraGameAction> _endGame;
};

/// Logs into the room, puts back the game that the player left, and lets the loader go.
class GameInitializationController final : public RoundController, public ITickable {
public:
    void Execute(SceneName scene);
    /// The same login in a room already entered: what was entered once (the bet, the event, the tutorial, the
    /// loader's hand-over) stays as it is.
    void Rejoin();
    void Tick() override;

private:
    void Send();
    void OnLoggedIn(const RoomLoginResponseVo& answer);
    void Rejoined();
    void OnFailed(const ResponseErrorVo& error);
    /// The steps that throw at an answer which does not fit the title.
    void Load(const RoomLoginResponseVo& answer);
    Long CreditsUntold(const GameInfoDomainLayerPoco& game, bool restoresBonus) const;
    void LoadBet(const GameInfoDomainLayerPoco& game);
    void LoadExtraBalls(const GameInfoDomainLayerPoco& game);
    void PrepareBonus(const GameInfoDomainLayerPoco& game);
    void OnEventInfo(const events::EventInfoResponseVo& info);
    void GoOnWithoutEvent();

    DoGameInitializationFacadeInteractor _initialize;
    events::DoEventInfoInteractor _getEventInfo;
    PreventNewBetController _preventNewBet;
    RoomEntry _entry;
    Inject<IScenesManager> _scenes;
    InjectOptional<IBonusManagerModel> _bonusManager;
    Inject<LoadSavedBetAction> _loadBet;
    Inject<ChangeCardsAction> _changeCards;
    Inject<UpdateCreditsVideoBingoNotification> _showCredits;
    Inject<rewards::EnqueueLevelUpPopupAction> _enqueueLevelUp;
    Inject<lobby::ActivateTutorialIfNotSeenAction> _activateTutorial;
    Inject<lobby::PauseAndGoToPreviousTutorialPageAction> _holdTutorialBack;
    Inject<marketing::SendGameEnterEventAction> _sendGameEnter;
    /// Cards are dealt for a bet.
    bool _hasToChangeCards = false;
    /// From the end of the loading until the next frame.
    bool _isToBeAnnounced = false;
    SceneName _scene = SceneName::Splash;
    bool _rejoins = false;
};

void GameInitializationController::Execute(SceneName scene) {
    _scene = scene;
    _rejoins = false;
    _eventInfo->Reset();
    Send();
}

void GameInitializationController::Rejoin() {
    _rejoins = true;
    Send();
}

void GameInitializationController::Send() {
    const std::string& room = _entry.RoomName(_scene);

    const VideoBingoEndPointsPoco& urls = EndPoints();
    _initialize.Call(this,
                     {{{HttpRequestMethod::Post, urls.login}, room}, urls.card, urls.jackpotsInRoom, urls.jackpotValue},
                     &GameInitializationController::OnLoggedIn, &GameInitializationController::OnFailed,
                     &GameInitializationController::OnFailed);
}

void GameInitializationController::Tick() {
    if (!std::exchange(_isToBeAnnounced, false)) return;
    _sendGameEnter->Fire();
    _scenes->SetAnimationReady();
}

void GameInitializationController::OnLoggedIn(const RoomLoginResponseVo& answer) {
    if (_rejoins) {
        _round->Restart();
    } else {
        _eventInfo->Reset();
        _activateTutorial->Fire(lobby::TutorialNames::VideoBingoTutorial);
    }
    try {
        Load(answer);
    } catch (const std::runtime_error& exception) {
        return OnFailed({.message = exception.what()});
    }
    _round->NextState();
    if (std::exchange(_rejoins, false)) return Rejoined();
    _enqueueLevelUp->Fire();
    _entry.RefreshSharedViews();

    if (_events->ActiveEvent()) {
        return _getEventInfo.Call(this, _entry.EventInfoRequest(), &GameInitializationController::OnEventInfo,
                                  &GameInitializationController::GoOnWithoutEvent,
                                  &GameInitializationController::GoOnWithoutEvent);
    }
    _entry.OpenEventEndedPopupIfDue();
    if (_hasToChangeCards) _changeCards->Fire();
    _isToBeAnnounced = true;
}

void GameInitializationController::Rejoined() {
    _entry.RefreshSharedViews();
    // A restored game with balls to buy at another stake than the event's: the player chooses, as at the entry.
    if (IsIn(RoundState::Restoration)) _preventNewBet.Execute();
}

void GameInitializationController::OnFailed(const ResponseErrorVo& error) {
    ReportErrorAs(fmt::format("VB Game RoomLogin Error {}", error.ToString()), error);
}

void GameInitializationController::Load(const RoomLoginResponseVo& answer) {
    const GameInfoDomainLayerPoco& game = answer.gameInfo;
    const bool restoresBonus = game.isBonus && _bonusManager;
    const Long credits = answer.credits.value_or(CreditsUntold(game, restoresBonus));
    _user->UpdateRecountValues(credits, credits);
    KeepSession(answer);
    _user->SetCredits(credits);
    _showCredits->Fire(credits);
    if (!answer.credits && !restoresBonus) _askBalance->Fire();

    // The game that a room logged into again keeps is the one just played, at the bet on show.
    if (!_rejoins) _bets->Initialize(answer.bets, game.currentBetValue, _user->MaxBetVideoBingo(), _general->cards);
    _jackpots->SetJackpotsData(answer.jackpotsData, answer.jackpotProportional, _bets->Stake());
    _definitions->SetPrizeDefinitions(
        answer.prizeDefinitions, MapEach(answer.jackpotsData, [](const auto& jackpot) { return jackpot.jackpotName; }));
    _definitions->CheckPrizes(game.prizes);
    if (!_events->ActiveEvent() && !_rejoins) LoadBet(game);

    _round->Load(answer);
    _cards->NotifyColorUpdate(_bets->CurrentBetIndex());
    _cards->SetCards(game.cards);
    LoadExtraBalls(game);
    if (game.isBonus && _bonusManager) PrepareBonus(game);
    ShowPaytableAmounts();
}

// Without them the room keeps the credits shown, and asks the server for its balance. The end of a restored bonus
// counts the whole game's win up from the login's credits, which leave out what the server has paid of it already, and
// tells the balance or asks for it: the credits shown, which hold that, are taken without it.
Long GameInitializationController::CreditsUntold(const GameInfoDomainLayerPoco& game, bool restoresBonus) const {
    if (!restoresBonus) return _user->Credits();
    const Long paid = CheckedAdd(std::max<Long>(game.winCredits, 0), std::max<Long>(game.winCreditsBonus, 0));
    return std::max<Long>(CheckedSubtract(_user->Credits(), paid), 0);
}

void GameInitializationController::LoadBet(const GameInfoDomainLayerPoco& game) {
    const bool isUnfinished =
        game.isBonus || !game.restoreBonusAdditionalInfo.IsNull() || game.isInExtraBall || game.isInKwikball;
    if (isUnfinished) return _saveBet->Fire();
    _loadBet->Fire();
    _hasToChangeCards = _bets->CurrentBet() != game.currentBetValue;
}

void GameInitializationController::LoadExtraBalls(const GameInfoDomainLayerPoco& game) {
    _extras->phantomBalls = game.phantomBalls;
    _extras->isExtraBall = game.isInExtraBall;
    _extras->offer = game.offer;
    _extras->isKwikBall = game.isInKwikball;
    _extras->bestNumberToBuyWithKwikBall = game.bestBall;
}

void GameInitializationController::PrepareBonus(const GameInfoDomainLayerPoco& game) {
    _round->flags.isBonus = true;
    _holdTutorialBack->Fire();
    _bonusManager->SetNextBonus(game.currentBonusType, false, _cards->BonusMultiplier(), game,
                                game.restoreBonusAdditionalInfo);
}

void GameInitializationController::OnEventInfo(const events::EventInfoResponseVo& info) {
    _isToBeAnnounced = true;
    _entry.ShowEvent(info, SceneName::VideoBingoWorld);
    if (_round->PreventNewBetFromEvent()) return _preventNewBet.Execute();

    if (_events->ActiveEvent()) {
        SetBetFromStake(_eventInfo->InitialBet());
        _bets->AcceptedBet();
        _jackpots->UpdateJackpots(_bets->Stake());
    }
    if (IsIn(RoundState::Restoration)) _round->NextState();
}

void GameInitializationController::GoOnWithoutEvent() {
    _events->SetActiveEvent(false);
    _events->SetPreventBet(false);
    _isToBeAnnounced = true;
    if (IsIn(RoundState::Restoration)) _round->NextState();
}

}  // namespace

void BindGameInitializationController(Container& container) {
    container.BindHandler<RoomLoginAction, GameInitializationController>();
    container.BindHandler<VideoBingoRejoinAction, RejoinController<GameInitializationController>>();
    container.BindHandler<RestoreGameWithPreviousBetAction, LeaveStateController<RoundState::Restoration>>();
}

}  // namespace plexo::games::videobingo

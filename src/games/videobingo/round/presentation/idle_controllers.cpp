// What the player does between games: bets, cards and the paytable. The jackpots' values are asked for all the time.
#include "events/presentation/event_signals.h"
#include "games/common/open_bet_controller.h"
#include "games/videobingo/round/presentation/round_controller.h"
#include "lobby/settings/user_settings_model.h"
#include "lobby/tutorials/video_bingo_tutorial_model.h"

namespace plexo::games::videobingo {
namespace {

// Changes the bet by its index and brings along what is shown for it.
// VideoBingoSetMaxBetController builds on this, so both go through the same steps.
class VideoBingoSetBetController : public RoundController {
public:
    void Execute(Int betIndex) {
        // Has to come first: FollowBet and the stake handed to the jackpots both read the bet that
        // is set here.
        _bets->SetBet(betIndex);
        FollowBet();
        _jackpots->UpdateJackpots(_bets->Stake());
    }
};

class VideoBingoSetMaxBetController final : public VideoBingoSetBetController {
public:
    // The qualified name is needed because this Execute hides the one with an index; a plain
    // Execute(index) would not compile.
    void Execute() { VideoBingoSetBetController::Execute(_bets->GetMaxBetAllowedIndex()); }
};

// Takes a whole stake, not an index. SetBetFromStake divides it among the cards and finds the bet.
class VideoBingoSetBetValueController final : public RoundController {
public:
    void Execute(Long stake) { SetBetFromStake(stake); }
};

class VideoBingoOpenBetController final : public OpenBetController {
    void DoSpecific() override {
        // Auto play that is already off is left alone, so UpdateAutoPlay runs here just for a real
        // change.
        if (_round->IsAutoExtraction()) _round->UpdateAutoPlay(false);
    }

    Inject<IVideoBingoGameModel> _round;
};

class VideoBingoSetInteractablePlayButtonController final {
public:
    void Execute(Bool interactable) {
        _playButtons->Fire(interactable);
        _settings->SetOpenButtonInteractable(interactable);
    }

private:
    Inject<AreVbPlayButtonsInteractableNotification> _playButtons;
    Inject<lobby::IUserSettingsModel> _settings;
};

// Takes the round out of Idle for the time of the request. The first NextState leaves Idle with
// changeCards set, and the one in BackToIdle ends the wait.
class ChangeCardsController final : public RoundController {
public:
    void Execute() {
        // A tap in another state is dropped before anything is blocked or flagged, as NextState
        // would otherwise move a running game on.
        if (!IsIn(RoundState::Idle)) return;
        BlockTouches();
        // Set before NextState, so that the flag is already there when the round leaves Idle.
        _round->flags.changeCards = true;
        _round->NextState();
        _getCards.Call(this, GameRequest(EndPoints().card), &ChangeCardsController::OnDealt,
                       &ChangeCardsController::OnRefused, &ChangeCardsController::BackToIdle);
    }

private:
    // New cards dealt untold are the session's: the room logs in again, which puts them on the table.
    void OnRefused(const ResponseErrorVo& error) {
        // A rejoin leaves the round waiting where it is, so BackToIdle is not called for it. The
        // touches blocked in Execute have to be released here instead.
        if (error.ranUntold) UnblockTouches();
        if (!RejoinIfRanUntold(error)) ReportError(error);
    }

    void OnDealt(const CardResponseVo& answer) {
        KeepSession(answer);
        // The new cards are in the model before BackToIdle gives the touches back and moves the
        // round on.
        _cards->SetCards(answer.cards);
        BackToIdle();
    }

    void BackToIdle() {
        UnblockTouches();
        _round->NextState();
    }

    DoChangeCardsInteractor _getCards;
};

class GetJackpotValueController final : public RoundController {
public:
    void Execute(const std::string& jackpotId) {
        const auto show = [this](const JackpotValueResponseVo& value) {
            // The stake is read when the answer arrives, not when the value is asked for, so a bet
            // changed in between gives the right share.
            _jackpots->SetJackpotData(value, _bets->Stake());
        };
        // Passed for both ways of failing: the jackpot keeps its last value, and the player sees
        // no error.
        const auto keepTheOldValue = [] {};
        _getValue.Call(this, JackpotRequest(EndPoints().jackpotValue, jackpotId), show, keepTheOldValue,
                       keepTheOldValue);
    }

private:
    GetJackpotValueInteractor _getValue;
};

class ShowPaytableButtonClickedController final {
public:
    void Execute(Bool visible) {
        _paytable->SetVisiblePaytable(visible);
        _hint->SetVisiblePaytableTutorial(visible);
    }

private:
    Inject<IPaytableModel> _paytable;
    Inject<lobby::IVideoBingoTutorialModel> _hint;
};

class VideoBingoPaytableHasBeenShownController final {
public:
    // Takes away the hint alone; the paytable's own visibility stays as it is.
    void Execute() { _hint->SetVisiblePaytableTutorial(false); }

private:
    Inject<lobby::IVideoBingoTutorialModel> _hint;
};

}  // namespace

void BindIdleControllers(Container& container) {
    container.BindHandler<SetBetAction, VideoBingoSetBetController>();
    container.BindHandler<SetMaxBetAction, VideoBingoSetMaxBetController>();
    // Two different signals lead to the same maximum bet controller.
    container.BindHandler<VideoBingoSetMaxBetAction, VideoBingoSetMaxBetController>();
    container.BindHandler<events::EventSetBetValueAction, VideoBingoSetBetValueController>();
    container.BindHandler<OpenBetAction, VideoBingoOpenBetController>();
    container.BindHandler<SetInteractablePlayButtonAction, VideoBingoSetInteractablePlayButtonController>();
    container.BindHandler<ChangeCardsAction, ChangeCardsController>();
    container.BindHandler<GetJackpotValueAction, GetJackpotValueController>();
    container.BindHandler<SetPayTableVisibilityAction, ShowPaytableButtonClickedController>();
    container.BindHandler<VideoBingoPaytableHasBeenShowAction, VideoBingoPaytableHasBeenShownController>();
}

}  // namespace plexo::games::videobingo

// Starting a game, plain or forced, and pacing its draw.
#include "games/videobingo/round/presentation/round_controller.h"
#include "lobby/tutorials/tutorial_model.h"
#include "managers/input/last_touch_clock.h"
#include "marketing/marketing_signals.h"
#include "platform/base/numbers.h"
#include "platform/json/json_mapping.h"
#include "rewards/levelup/set_level_up_data_controller.h"

namespace plexo::games::videobingo {
namespace {

// Serves the play button and, through a second binding, CancelAnimationAction. In Idle the click
// leaves for a new game; in Animation or Recount the same NextState cuts short what is going on.
class PlayButtonClickedController final : public RoundController {
public:
    void Execute() {
        // In any other state, such as Extraction, the click is ignored, so it can't push the round
        // past a step that still waits for its own signal.
        if (!IsIn(RoundState::Idle) && !IsIn(RoundState::Animation) && !IsIn(RoundState::Recount)) return;
        // The tutorial is paused from its first page alone; on later pages it is left as it is.
        if (_tutorial->IsActive() && _tutorial->PageNum() == 0) _pauseTutorial->Fire();
        _trackFunnel->Fire({marketing::FreshInstallFunnelEventValue::kFirstVbPlay});
        _round->PlayButtonClicked();
        _round->NextState();
    }

private:
    Inject<lobby::ITutorialModel> _tutorial;
    Inject<lobby::PauseTutorialAction> _pauseTutorial;
    Inject<marketing::TrackFreshInstallEventAction> _trackFunnel;
};

/// What the three kinds of play share.
class PlayResponseController : public RoundController {
protected:
    // Every card takes part: with 4 cards the vector is four times true. The bet sent is the one
    // per card, not the whole stake.
    PlayRequestVo PlayRequest(std::string url) const {
        return {GameRequest(std::move(url)), std::vector<bool>(_general->cards, true), _bets->CurrentBet(),
                _round->Denomination()};
    }

    // Puts the answer into the models and then moves the round on. All that the next states read
    // has to be set before the last line.
    void StartDraw(const PlayResponseVo& answer) {
        KeepSession(answer);
        // The win reaches the credits with the end of the bet. An offer without them has those shown pay the stake,
        // and the server asked for its balance.
        if (answer.inExtraBallAfterExtraction && answer.credits) {
            _user->SetCredits(*answer.credits);
        } else {
            // With 100 credits and a stake of 30 this gives 70. With 20 credits and the same stake
            // it stops at 0 instead of -10.
            const Long staked = std::max<Long>(CheckedSubtract(_user->Credits(), _bets->Stake()), 0);
            // AddCredits takes a difference, so the amount passed is zero or negative: -30 in the
            // first case, -20 in the second.
            _user->AddCredits(CheckedSubtract(staked, _user->Credits()));
            _user->NotifyBalanceUpdate();
        }
        if (answer.inExtraBallAfterExtraction && !answer.credits) _askBalance->Fire();
        _extras->isExtraBall = answer.inExtraBallAfterExtraction;
        _extras->OfferKwikBall(answer.isKwikBallAfterExtraction);
        _extras->offer = answer.offer;
        // Phantom balls of the game before must not show up in this one.
        _extras->phantomBalls.clear();
        _round->SetDraw(answer.balls, answer.prizesOnExtraction);
        // The opposite of isExtraBall: a game without extra balls goes to the end of its bet after
        // the draw.
        _round->flags.isEndOfBet = !answer.inExtraBallAfterExtraction;
        if (answer.gamificationData) _setLevelUp->Fire(answer.gamificationData->levelUp);
        _round->NextState();
    }

    // The shared way out of a play that did not happen. The flag is set before NextState so that
    // the round can tell this from a draw, and auto play goes off so that the failed play is not
    // tried again by itself.
    void Cancel() {
        _round->flags.isPlayCanceled = true;
        _round->UpdateAutoPlay(false);
        _round->NextState();
    }

private:
    Inject<rewards::SetLevelUpDataAction> _setLevelUp;
};

class PlayController final : public PlayResponseController {
public:
    void Execute() {
        // Auto play counts as playing.
        _lastTouch->UpdateLastTouchTime();
        _play.Call(this, PlayRequest(EndPoints().play), &PlayController::OnPlayed, &PlayController::OnRefused,
                   &PlayController::Cancel);
    }

private:
    void OnPlayed(const PlayResponseVo& answer) {
        // Sends the stake next to the highest one possible. The allowed bet is per card, so 50
        // with 4 cards counts as 200.
        _sendPlayEvent->Fire({_bets->Stake(), CheckedMultiply(_bets->GetMaxBetAllowed(), _general->cards)});
        _bets->AcceptedBet();
        // Stays ahead of StartDraw, which ends by moving the round on.
        if (answer.gamificationData) ShowExperience(*answer.gamificationData);
        StartDraw(answer);
    }

    void OnRefused(const ResponseErrorVo& error) {
        // A rejoin needs the round to wait where it is, so Cancel, which moves it on, must not
        // run. RejoinIfRanUntold has already switched auto play off by then.
        if (RejoinIfRanUntold(error)) return;
        Cancel();
        HandleError(error);
    }

    DoPlayInteractor _play;
    Inject<LastTouchClock> _lastTouch;
    Inject<marketing::SendPlayEventAction> _sendPlayEvent;
};

class VideoBingoUpdateAutoPlayController final : public RoundController {
public:
    void Execute(Bool enable) { _round->UpdateAutoPlay(enable); }
};

// Adds to the shared level up handling just how this game stops its auto play.
class VideoBingoSetLevelUpDataController final : public rewards::SetLevelUpDataController {
    void StopAutoPlay() override { _round->UpdateAutoPlay(false); }

    Inject<IVideoBingoGameModel> _round;
};

// Forced games. The paytable's buttons for them are always off, so only a signal gets here.

class DemoModePrizeButtonController final : public RoundController {
public:
    void Execute(const std::string& prizeId) {
        if (!IsIn(RoundState::Idle)) return;
        // The id travels in the flags: it is set before the round leaves Idle, and
        // DemoModePlayController gets it back with its signal.
        _round->flags.demoPrizeId = prizeId;
        _round->NextState();
    }
};

class DemoModePlayController final : public PlayResponseController {
public:
    // Forces a prize by choosing one of its patterns and a card at random, then sending the
    // numbers that the card has in those cells as the balls. The answer is drawn like that of a
    // plain play.
    void Execute(const std::string& prizeId) {
        const CellPattern& pattern = _definitions->GetRandomPattern(prizeId);
        const Int card = _random->Range(0, _general->cards);
        _play.Call(this, {PlayRequest(EndPoints().demoModePlay), _cards->NumbersOf(pattern, card)},
                   &DemoModePlayController::StartDraw, &DemoModePlayController::ReportError,
                   &DemoModePlayController::Cancel);
    }

private:
    DoDemoModePlayInteractor _play;
    Inject<Random> _random;
};

// Needs two trips out of Idle: one with changeCards to fetch demo cards, and a second with the
// wanted extraction to play on them.
class CustomZividRequestButtonController final : public RoundController {
public:
    void Execute(const std::string& extraction) {
        if (!IsIn(RoundState::Idle)) return Log::Error("Not in idle state");
        _round->flags.changeCards = true;
        _round->NextState();

        const auto backToIdle = [this] { _round->NextState(); };
        // The extraction is captured by copy, since the answer comes after Execute has returned
        // and its reference may no longer be valid.
        const auto play = [this, extraction](const CardResponseVo& answer) {
            KeepSession(answer);
            _cards->SetCards(answer.cards);
            _round->NextState();
            // The second trip may start from Idle alone. If the NextState above led elsewhere, the
            // extraction is dropped.
            if (!IsIn(RoundState::Idle)) return;
            _round->flags.customZividRequest = extraction;
            _round->NextState();
        };
        _getCards.Call(this, GameRequest(EndPoints().demoModeCard), play, backToIdle, backToIdle);
    }

private:
    DoDemoModeCardsInteractor _getCards;
};

class CustomZividRequestController final : public PlayResponseController {
public:
    // Expects a JSON array of whole numbers, such as [3, 17, 42]. Other text is logged and cancels
    // the play before any request is sent.
    void Execute(const std::string& extraction) {
        std::vector<Int> balls;
        try {
            balls = FromJsonText<std::vector<Int>>(extraction);
        } catch (const JsonError& error) {
            Log::Error("Can't deserealize extraction to array. Error: {}", error.what());
            return Cancel();
        }
        _play.Call(this, {PlayRequest(EndPoints().demoModePlay), std::move(balls)},
                   &CustomZividRequestController::StartDraw, &CustomZividRequestController::Cancel,
                   &CustomZividRequestController::Cancel);
    }

private:
    DoDemoModePlayInteractor _play;
};

}  // namespace

void BindPlayControllers(Container& container) {
    container.BindHandler<PlayButtonClickedAction, PlayButtonClickedController>();
    container.BindHandler<CancelAnimationAction, PlayButtonClickedController>();
    container.BindHandler<PlayRequestAction, PlayController>();
    container.BindHandler<UpdateAutoPlayButtonStateAction, VideoBingoUpdateAutoPlayController>();
    container.BindHandler<rewards::SetLevelUpDataAction, VideoBingoSetLevelUpDataController>();
    // These two signals move the round on just in the state they belong to; one that arrives late
    // does nothing.
    container.BindHandler<ExtractNextBallAction, LeaveStateController<RoundState::Extraction>>();
    container.BindHandler<PrizeAnimationEndedAction, LeaveStateController<RoundState::Animation>>();

    container.BindHandler<DemoModePrizeButtonTappedAction, DemoModePrizeButtonController>();
    container.BindHandler<DemoModePlayRequestAction, DemoModePlayController>();
    container.BindHandler<CustomZividRequestButtonAction, CustomZividRequestButtonController>();
    container.BindHandler<CustomZividRequestAction, CustomZividRequestController>();
}

}  // namespace plexo::games::videobingo

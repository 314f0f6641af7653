/*
 * Ends a bet with one request and, from its answer, sets up what follows: the balance that the
 * recount climbs to, the bonus games, the popups and the bet after an event. The round moves to
 * its next state last, once the flags and balances are in place. A refused request either rejoins
 * the round or is reported.
 */
#include "app/popups/popup_signals.h"
#include "games/videobingo/round/presentation/round_controller.h"
#include "lobby/rating/rating_signals.h"
#include "lobby/tutorials/tutorial_model.h"
#include "platform/base/numbers.h"

namespace plexo::games::videobingo {
namespace {

constexpr Int kTutorialWinPage = 2;

/// Closes the bet with the server, and prepares the bonus games and the recount from its answer.
class EndOfBetController final : public RoundController {
public:
    void Execute() {
        _endBet.Call(this, GameRequest(EndPoints().endOfBet), &EndOfBetController::OnEnded,
                     &EndOfBetController::OnRefused, &EndOfBetController::ReportError);
    }

private:
    void OnRefused(const ResponseErrorVo& error) {
        if (!RejoinIfRanUntold(error)) ReportError(error);
    }

    void OnEnded(const EndOfBetResponseVo& answer) {
        // A bonus counts only where a bonus manager is bound, which also guards the calls on it
        // below.
        const bool isBonus = answer.isBonus && _bonusManager;
        KeepSession(answer);
        if (_round->Won() > 0 && !isBonus) _goToTutorialPage->Fire(kTutorialWinPage);
        // Silently: the recount takes the counter there. Without them, those shown take the game's win, and the server
        // is asked for its balance.
        const Long credits = answer.credits.value_or(CheckedAdd(_user->Credits(), _round->Won()));
        // Before SetBalance, which overwrites the credits that the recount starts from. With 1000
        // shown, 50 won and no balance in the answer, it runs from 1000 to 1050.
        _user->UpdateRecountValues(_user->Credits(), credits);
        _user->SetBalance({credits, _user->Tickets(), _user->Xps(), _user->Vips()});
        if (!answer.credits) _askBalance->Fire();

        _extras->phantomBalls = answer.phantomBalls;
        if (_round->PreviousState() == RoundState::EndOfBet) _round->ShowFinalExtraBalls();

        _round->flags.isBonus = isBonus;
        if (isBonus) {
            _bonusManager->SetCredits(credits);
            _bonusManager->SetNextBonus(answer.nextBonus, false, _cards->BonusMultiplier(), std::nullopt,
                                        answer.additionalBonusInfo);
        }
        OfferPopups();
        if (_events->ActiveEvent() && _events->PreventBet()) {
            _events->SetPreventBet(false);
            SetBetFromStake(_eventInfo->InitialBet());
        }
        _round->NextState();
    }

    void OfferPopups() {
        // Relies on the enum's order. With the default steps a win of 351 bets per card asks for a
        // rating and one of 350 does not.
        if (_recount->StepFor(_round->NormalizedWin()).animationType >= RecountAnimationType::Medium)
            _showRateApp->Fire();
        // A bonus game or a running tutorial holds the queued popups back, but not the rating.
        if (_round->IsBonus() || (_tutorial->IsActive() && !_tutorial->IsPaused())) return;
        _resources->TryUnloadUnusedAssets();
        _dequeuePopup->Fire();
    }

    DoEndOfBetInteractor _endBet;
    Inject<VideoBingoRecountConfiguration> _recount;
    Inject<IResourcesManager> _resources;
    Inject<lobby::ITutorialModel> _tutorial;
    InjectOptional<IBonusManagerModel> _bonusManager;
    Inject<lobby::TutorialGoToPageAction> _goToTutorialPage;
    Inject<lobby::ShowRateAppPopupAction> _showRateApp;
    Inject<DequeueApplicationPopupAction> _dequeuePopup;
};

}  // namespace

void BindEndOfBetControllers(Container& container) {
    container.BindHandler<EndOfBetAction, EndOfBetController>();
    container.BindHandler<WonRecountAnimationEndedAction, LeaveStateController<RoundState::Recount>>();
}

}  // namespace plexo::games::videobingo

/*
 * Moves a bonus played by picks from its loaded scene to its summary, one handler for each signal
 * that its views send. Most handlers only step BaseBonusModel, which decides what comes next; the
 * load steps the manager as well. A pick goes through BonusSession to the server, and its answer
 * reaches the model, the balance and the manager, in that order, before the model steps again.
 */
#include "games/videobingo/bonus/bonus_controllers.h"
#include "app/popups/popup_models.h"
#include "app/popups/popup_signals.h"
#include "games/common/bets_model.h"
#include "managers/scenes/task_manager.h"
#include "marketing/marketing_signals.h"

namespace plexo::games::videobingo {
namespace {

class BaseBonusLoadedController final {
public:
    void Execute() {
        _sendEvents->Fire({marketing::EventsTokens::BonusPlay, marketing::EventsNames::BonusPlay});
        // Takes the manager from NextBonus to Running. Without this step, the NextState call at
        // the bonus's end would only do that, and the chain would stop there.
        _manager->NextState();
        _model->NextState();
    }

private:
    Inject<BaseBonusModel> _model;
    Inject<BonusManagerModel> _manager;
    Inject<marketing::SendDataAndMarketingDefaultEventsAction> _sendEvents;
};

class BaseBonusIntroEndedController final {
public:
    void Execute() {
        // When Initialize throws, Attempt has already passed the failure on, and the model stays
        // in its state instead of going on with items that are not set up.
        if (_errors.Attempt([&] { _model->Initialize(_manager->NextRestorationInfo(), _bets->CurrentBet()); }))
            _model->NextState();
    }

private:
    Inject<BaseBonusModel> _model;
    Inject<BonusManagerModel> _manager;
    Inject<IBetsModel> _bets;
    BonusErrors _errors;
};

class BaseBonusItemAnimationEndedController final {
public:
    void Execute() { _model->NextState(); }

private:
    Inject<BaseBonusModel> _model;
};

class BaseBonusSummaryEndedController final {
public:
    void Execute() {
        _sendEvent->Fire(marketing::EventsTokens::BonusWon);
        // Goes before Settle, which is given the round's new total. Where no answer told the
        // credits, that total is added to those from before the game: 1000 and a win of 250 settle
        // at 1250.
        _round->SetWon(_model->TotalWon());
        _session.Settle(_round->Won());
        _model->NextState();

        if (_popups->ArePriorizedDelayedPopupsPending())
            _tasks->ExecuteTaskInmediately(SignalContainer(_showDelayedPopup), true);
        _tasks->ExecuteTaskInmediately(SignalContainer(_dequeuePopup), true);
    }

private:
    Inject<BaseBonusModel> _model;
    Inject<IVideoBingoGameModel> _round;
    Inject<IApplicationDynamicObjectsModel> _popups;
    Inject<ITaskManager> _tasks;
    Inject<marketing::SendMarketingEventAction> _sendEvent;
    Inject<ShowDelayedPriorizedPopupAction> _showDelayedPopup;
    Inject<DequeueApplicationPopupAction> _dequeuePopup;
    BonusSession _session;
};

}  // namespace

// The model steps twice for a pick: once before the request is sent, and once more when the answer
// has been applied without a throw.
void BaseBonusItemSelectedController::Execute(Int itemPressed) {
    // On a timeout the model chooses, and its choice replaces kTimeoutItem, so that the server
    // gets a real index and not -1. If nothing is left to choose, no request is sent.
    if (itemPressed != kTimeoutItem) {
        _model->SetItemSelected(itemPressed);
    } else if (!_errors.Attempt([&] { itemPressed = _model->GetItemSelectedTimeout(); })) {
        return;
    }
    _model->NextState();
    _session.Send(
        itemPressed, [this](const BaseBonusResponseVo& answer) { OnAnswer(answer); }, [this] { _model->NextState(); });
}

// Runs inside the Attempt of BonusSession::Send. Response goes first, so that an answer it throws
// at changes neither the balance nor the manager.
void BaseBonusItemSelectedController::OnAnswer(const BaseBonusResponseVo& answer) {
    _model->Response(answer);
    _session.RecountTo(answer.credits);
    _manager->SetBonusWon(_model->BonusWon());
    if (!answer.isEndBonus) return;
    // Only stores the next bonus; the running one still has its summary to play. The empty
    // restoration info makes the next one start afresh.
    _manager->SetNextBonus(answer.nextBonus, answer.isLastBonus, _cards->BonusMultiplier(), std::nullopt,
                           answer.additionalInfo);
}

void DeclareBonusSignals(Container& container) {
    container
        .Declare<BonusLoadedAction, BonusIntroEndedAction, BonusSelectedItemAction, BonusItemAnimationEndedAction,
                 BonusSummaryEndedAction, StartBonusIntroNotification, SetTimeoutStateNotification,
                 InputSetActiveBonusNotification, CancelBonusAnimationsNotification, StopIdleBonusAnimationNotification,
                 UpdatedBonusWonNotification, StartBonusSummaryNotification, DisposeBonusNotification>();
}

void BindBaseBonusControllers(Container& container) {
    DeclareBonusSignals(container);
    container.BindHandler<BonusLoadedAction, BaseBonusLoadedController>();
    container.BindHandler<BonusIntroEndedAction, BaseBonusIntroEndedController>();
    container.BindHandler<BonusItemAnimationEndedAction, BaseBonusItemAnimationEndedController>();
    container.BindHandler<BonusSummaryEndedAction, BaseBonusSummaryEndedController>();
}

}  // namespace plexo::games::videobingo

// The bet is that of one line. Live events speak in stakes: the bet times the lines.
#include "events/presentation/event_info_model.h"
#include "events/presentation/event_signals.h"
#include "events/presentation/events_model.h"
#include "games/common/room_signals.h"
#include "games/slots/presentation/slots_controller.h"

namespace plexo::games::slots {
namespace {

// Derived controllers first change the bet in the model, then call SaveAndTellEvent.
class BetController : public Object {
protected:
    // Turns a stake into a bet per line, then into an index: with 20 lines, a stake of 500 looks
    // up 25. The division drops any remainder, and lineGroup must not be 0.
    void SetStake(Long stake) { _bets->SetBet(_bets->GetCurrentBetIndex(stake / _configuration->lineGroup)); }

    // Call it after the bet is set, since the stake told to the event is read from the model here.
    void SaveAndTellEvent() {
        _save->Fire();
        _eventInfo->BetUpdated(_bets->Stake(), _events->ActiveEvent());
    }

    Inject<IBetsModel> _bets;
    Inject<events::IEventInfoModel> _eventInfo;

private:
    Inject<SlotsGeneralGameConfiguration> _configuration;
    Inject<events::IEventsModel> _events;
    Inject<SaveCurrentBetAction> _save;
};

class SlotsSetBetController final : public BetController {
public:
    void Execute(Int index) {
        _bets->SetBet(index);
        SaveAndTellEvent();
    }
};

class SlotsSetMaxBetController final : public BetController {
public:
    void Execute() {
        _bets->SetMaxBet();
        SaveAndTellEvent();
    }
};

class SlotsSetBetValueController final : public BetController {
public:
    void Execute(Long stake) {
        SetStake(stake);
        SaveAndTellEvent();
    }
};

class SlotsSetEventsBetController final : public BetController {
public:
    void Execute() {
        // The flag is cleared at the end, so firing the action again without a new pending bet
        // changes nothing.
        if (!_bets->HasPendingEventsBet()) return;
        // The bet items are updated before SetStake looks up its index, which would otherwise be
        // taken from the earlier items.
        _bets->UpdateBetItemsWithSizes(_eventInfo->PrizesInfo());
        SetStake(_eventInfo->InitialBet());
        SaveAndTellEvent();
        _bets->AcceptedBet();
        _bets->SetHasPendingEventsBet(false);
    }
};

}  // namespace

// SetBetAction carries an index, whereas EventSetBetValueAction carries a whole stake.
void BindBetControllers(Container& container) {
    container.BindHandler<SetBetAction, SlotsSetBetController>();
    container.BindHandler<SetMaxBetAction, SlotsSetMaxBetController>();
    container.BindHandler<events::EventSetBetValueAction, SlotsSetBetValueController>();
    container.BindHandler<SlotsSetEventsBetAction, SlotsSetEventsBetController>();
}

}  // namespace plexo::games::slots

#pragma once

#include "app/ui/ui_blocker.h"
#include "games/common/room_controller.h"
#include "games/videobingo/round/domain/bingo_interactors.h"
#include "games/videobingo/round/presentation/game_model.h"
#include "games/videobingo/round/presentation/jackpot_model.h"
#include "games/videobingo/round/presentation/round_signals.h"
#include "server/session/end_points.h"
#include "server/session/user_signals.h"

namespace plexo::games::videobingo {

/// What every step of a video bingo room's flow works on.
class RoundController : public RoomController {
protected:
    RoundController() : RoomController(ReportErrorExceptionTypes::kVBGameError) {}

    bool IsIn(RoundState state) const { return _round->State() == state; }

    const VideoBingoEndPointsPoco& EndPoints() const { return _endPoints->VideoBingo(); }
    void BlockTouches() { _blocker->DisableUi(IBlockingUiHelper::kLoaderNotVisible); }
    void UnblockTouches() { _blocker->EnableUi(); }

    void ShowExperience(const GamificationInfoDomainLayerPoco& gamification);
    void ShowPaytableAmounts();
    /// Has the paytable, the saved bet and the room's event follow the current bet.
    void FollowBet();
    /// The highest bet that such a stake pays for.
    void SetBetFromStake(Long stake);
    /// Where the server ran the request and did not tell what it answered, nor the session's next operation with it,
    /// nothing failed that the player paid for: the room logs in again, which takes the session up and restores the
    /// game as the server keeps it, with the server's balance. Meanwhile the round waits where it is. Returns whether
    /// it did.
    bool RejoinIfRanUntold(const ResponseErrorVo& error);

    Inject<VideoBingoGeneralConfiguration> _general;
    Inject<VideoBingoGameModel> _round;
    Inject<CardsModel> _cards;
    Inject<ExtraBallModel> _extras;
    Inject<PrizeDefinitionsModel> _definitions;
    Inject<JackpotModel> _jackpots;
    Inject<IBetsModel> _bets;
    Inject<IEndPointsModel> _endPoints;
    Inject<events::IEventsModel> _events;
    Inject<events::IEventInfoModel> _eventInfo;
    Inject<SaveCurrentBetAction> _saveBet;
    /// For an answer that leaves out the balance.
    Inject<AskUserBalanceAction> _askBalance;

private:
    Inject<PaytableModel> _paytable;
    Inject<IBlockingUiHelper> _blocker;
    Inject<VideoBingoRejoinAction> _rejoin;
};

/// For an action that ends one state. In any other it has come too late, and does nothing.
template <RoundState kState>
class LeaveStateController final {
public:
    void Execute() {
        if (_round->State() == kState) _round->NextState();
    }

private:
    Inject<IVideoBingoGameModel> _round;
};

// Each binds the controllers of its file.
void BindGameInitializationController(Container& container);
void BindPlayControllers(Container& container);
void BindExtraBallControllers(Container& container);
void BindEndOfBetControllers(Container& container);
void BindIdleControllers(Container& container);

}  // namespace plexo::games::videobingo

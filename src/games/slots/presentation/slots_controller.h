#pragma once

#include "games/common/bets_model.h"
#include "games/common/room_controller.h"
#include "games/slots/presentation/bonus_models.h"
#include "games/slots/presentation/display_models.h"
#include "games/slots/presentation/slots_models.h"

namespace plexo::games::slots {

/// What every step of a slot room's flow works on.
class SlotsController : public RoomController {
protected:
    SlotsController() : RoomController(ReportErrorExceptionTypes::kSlotGameError) {}

    /// Runs a step that gives the reels an answer. Returns the error when that does not fit their strips.
    static std::optional<ResponseErrorVo> TryOnReels(const std::function<void()>& step);

    /// The recount of the spin just played, from the models' present values.
    SlotsRecountPoco BuildRecount(GameModes mode, bool animatesWon, bool animatesCredits) const;
    /// Shows a base spin and its prizes on reels at rest.
    void ShowRestoredSpin(const SpinResultPoco& spin);

    Inject<SlotsGeneralGameConfiguration> _configuration;
    Inject<IBetsModel> _bets;
    Inject<ISlotsGameStateModel> _state;
    Inject<ISlotsGameModeModel> _mode;
    Inject<SlotsBonusModel> _bonus;
    Inject<PrizeTableModel> _prizeTable;
    Inject<SlotsTemporalGameInfoModel> _baseGame;
    Inject<IReelsWindowModel> _reels;
    Inject<IMarkPrizesModel> _prizes{kMarkPrizesModel};
    Inject<IRecountModel> _recount;
    Inject<ISlotsTextInfoModel> _texts;

private:
    Inject<IMarkPrizesModel> _restoredPrizes{kRestoreMarkPrizesModel};
};

// Each binds the controllers of its file.
void BindLoginController(Container& container);
void BindPlayButtonControllers(Container& container);
void BindEndOfSpinControllers(Container& container);
void BindBonusControllers(Container& container);
void BindBetControllers(Container& container);

}  // namespace plexo::games::slots

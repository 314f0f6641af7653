/*
 * Steps that the controllers of a slot room share: running a reels step with its failure turned
 * into a value, building a recount from the models, and showing a restored spin.
 */
#include "games/slots/presentation/slots_controller.h"

#include "foundation/exceptions.h"

namespace plexo::games::slots {

std::optional<ResponseErrorVo> SlotsController::TryOnReels(const std::function<void()>& step) {
    // Only SlotsException becomes an error value; other exceptions go on to the caller.
    try {
        step();
        return std::nullopt;
    } catch (const SlotsException& exception) {
        return ResponseErrorVo{.message = exception.what()};
    }
}

SlotsRecountPoco SlotsController::BuildRecount(GameModes mode, bool animatesWon, bool animatesCredits) const {
    const Long from = _recount->CurrentWonValue();
    const Long to = _recount->WonValue();
    // Counts only when the amount changes: 0 to 500 runs if asked, 0 to 0 stays still.
    return {.won = {from, to, animatesWon && from != to, mode},
            .credits = {_user->StartRecountCredits(), _user->EndRecountCredits(), animatesCredits, mode},
            .bet = _bets->CurrentBet()};
}

void SlotsController::ShowRestoredSpin(const SpinResultPoco& spin) {
    _reels->RestoreSpinSymbols(spin);
    _restoredPrizes->SetObtainedPrizes(spin.scatterPrizes, spin.linePrizes);
    // Comes last, as it needs the prizes just set and the line positions of the restored window.
    _restoredPrizes->MarkPrizes(_prizeTable->current.linePrizes, _reels->GetReelWindowLinesPositions());
}

}  // namespace plexo::games::slots

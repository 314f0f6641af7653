/*
 * Links the two prize views through their end events: the end of the scatters starts the lines,
 * and the end of the lines starts the scatters.
 */
#include "games/slots/presentation/prizes/prize_cycle.h"

namespace plexo::games::slots {

void PrizeCycle::Describe(Fields& fields) {
    fields.Required("linePrizes", _lines);
    fields.Required("scatterPrizes", _scatters);
}

void PrizeCycle::Initialize(const ReelViews& reels) {
    _lines->SetReelViews(reels);
    _scatters->SetReelViews(reels);
    _mark->Add(this, &PrizeCycle::Begin);
    _stop->Add(this, &PrizeCycle::Stop);
    _scatters->SlotsMarkScatterPrizeEventHandler.Add(this, &PrizeCycle::ShowLines);
    _lines->SlotsMarkLinePrizeEventHandler.Add(this, &PrizeCycle::OnLinesShown);
}

void PrizeCycle::Begin(const MarkPrizesPoco& prizes) {
    Stop();
    // Kept for later rounds, and set before the scatters start, because with none to animate they
    // call ShowLines at once.
    _prizes = prizes;
    _scatters->MarkScatterPrizes(_prizes.scatterPrizePositions);
}

void PrizeCycle::ShowLines() {
    if (_prizes.markLinePrize.reelPrizes.empty()) return;
    // Unlike Reset, this does not let the scatter sound play again in the next round.
    _scatters->StopAnimation();
    _lines->MarkLinesPrizes(_prizes.markLinePrize);
}

void PrizeCycle::OnLinesShown() {
    _scatters->MarkScatterPrizes(_prizes.scatterPrizePositions);
}

void PrizeCycle::Stop() const {
    _lines->Reset();
    _scatters->Reset();
}

}  // namespace plexo::games::slots

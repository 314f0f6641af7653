/*
 * Holds the strips, the last planned window and the plan waiting to be played, and speaks to the
 * reels by notifications alone. For a spin the order is SetReels if the strips change, then
 * SetResultPositions, then DoSpin. The plan is shared with the reels, which use it up as they
 * turn, so each spin needs a fresh one.
 */
#pragma once

#include "engine/core/random.h"
#include "games/slots/presentation/display_models.h"
#include "games/slots/presentation/reels/play_spin_poco.h"
#include "games/slots/presentation/slots_configuration.h"
#include "games/slots/presentation/slots_signals.h"

namespace plexo::games::slots {

/// Turns the server's strips and stop positions into plans for the reels.
class ReelsWindowModel : public Object, public IReelsWindowModel {
public:
    void InitFirstReels(const ReelStrips& reels) override;
    // Shows nothing by itself: the new strips count from the next window that is cut.
    void SetReels(const ReelStrips& reels) override { _strips = reels; }
    void RestoreSpinSymbols(const SpinResultPoco& spin) override;
    void SetResultPositions(const SlotsSpinResponseVo& spin, const std::string& scatterSymbol) override;
    // Sends the plan that SetResultPositions stored, so that call has to come first.
    void DoSpin(GameModes gameMode) override { _spin->Fire({_plan, gameMode}); }
    void DoFastSpin() override { _fastSpin->Fire(); }
    void StopAnimations() override { _stop->Fire(); }

    void SetReelWindowLinesPositions(ReelWindowLines lines) override { _lines = std::move(lines); }
    const ReelWindowLines& GetReelWindowLinesPositions() const override { return _lines; }

protected:
    Inject<Random> _random;
    /// What the next DoSpin plays.
    PlaySpinPtr _plan;
    /// The window that the next spin starts from.
    ColumnSymbols _targetSymbols;

private:
    ColumnSymbols WindowAt(const std::vector<Int>& positions) const;
    PlaySpinPtr PlanStillWindow(const std::vector<Int>& positions);
    // Besides building the plan it makes the given window the start of the next one, so calling it
    // twice for one spin would lose the window that the reels really show.
    PlaySpinPtr GetPlaySpinPoco(ColumnSymbols window, const std::string& scatterSymbol);
    Symbols DrawFiller(Symbols strip);

    Inject<SlotsGeneralGameConfiguration> _configuration;
    Inject<InitReelsNotification> _initReels;
    Inject<SlotsSpinNotification> _spin;
    Inject<SlotsFastSpinNotification> _fastSpin;
    Inject<SlotsSpinRestoreSymbolsNotification> _restore;
    Inject<StopReelsAnimationsNotification> _stop;

    ReelStrips _strips;
    ReelWindowLines _lines;
};

}  // namespace plexo::games::slots

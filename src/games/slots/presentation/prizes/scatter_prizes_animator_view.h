#pragma once

#include "games/slots/presentation/reels/reel_view.h"
#include "games/slots/presentation/slots_signals.h"

namespace plexo::games::slots {

/// Animates the symbols of the first scatter prize. It sits above the reels, where their symbols find it.
class ScatterPrizesAnimatorView final : public Component {
public:
    /// A run has ended, though its symbols go on moving; with nothing to animate, inside the call that began it.
    Event<> SlotsMarkScatterPrizeEventHandler;

    void SetReelViews(ReelViews reels) { _reels = std::move(reels); }
    void MarkScatterPrizes(const std::vector<std::vector<ScatterPrizePositionPoco>>& prizes);
    /// Each moving symbol reports its own cycles.
    void AnimationCycleEnded();
    void StopAnimation();
    /// Stops, and lets the next run play its sound again.
    void Reset();

private:
    void Awake() override;
    ReelSymbolView& SymbolAt(ScatterPrizePositionPoco slot) const {
        return _reels.at(slot.column)->GetReelSymbol(slot.row);
    }

    Inject<SlotsGeneralGameConfiguration> _configuration;
    Inject<SlotsChangeGameModeNotification> _modeChanged;
    Inject<SlotsUpdateScatterPrizeTextInfoAction> _showText;

    ReelViews _reels;
    std::vector<ScatterPrizePositionPoco> _slots;
    GameModes _gameMode = GameModes::Idle;
    /// Until the run ends; 0 outside one.
    Int _cyclesLeft = 0;
    bool _hasPlayedSound = false;
};

}  // namespace plexo::games::slots

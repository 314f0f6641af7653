#pragma once

#include "engine/animation/tweens.h"
#include "games/slots/presentation/prizes/prize_cycle.h"
#include "games/slots/presentation/reels/play_spin_poco.h"
#include "managers/scenes/task_manager.h"

namespace plexo::games::slots {

/// Plays the plans of the reels window model. A reel moves by one symbol, jumps back with its symbols shifted, and
/// moves again, until its window has come in; then it bounces. The spin ends when no reel moves any more.
class ReelsWindowView : public Component {
public:
    void Describe(Fields& fields) override;

protected:
    void Awake() override;
    /// Puts the plan's current symbols in the window, at rest.
    virtual void ShowRestoredWindow(const PlaySpinPtr& plan) { Prepare(plan); }
    virtual void ActiveCoversInStaticReels(bool) {}

    GameModes GameMode() const { return _gameMode; }
    const ReelViews& Reels() const { return _reels; }

private:
    /// How often a reel runs through its filler: `base`, and `perColumn` more for each reel on its left.
    struct Laps {
        Int base;
        Int perColumn;
    };
    static constexpr Laps kSpinLaps{3, 1};
    static constexpr Laps kRespinLaps{3, 0};

    void Prepare(const PlaySpinPtr& plan);
    void Spin(const PlaySpinAndBonusPoco& spin);
    void Respin(const PlayRespinPoco& respin);
    void FastStop();
    void StopAnimations();
    void EndSpinIfStill();

    void HoldStaticReels();
    void ReleaseStaticReels();
    void PlayEnterBonusSound();
    void PlayStopSound(Int column) const;

    void Fill(Int column, bool lastLap);
    void Step(Int column);
    void OnStepped(Int column);
    void Bounce(Int column);
    void PlaceStopped(Int column, const Symbols& window);
    void KillMoves();

    Int Columns() const { return static_cast<Int>(_reels.size()); }
    Node& NodeOf(Int column) const { return _reels.at(column)->GetNode(); }
    float StoppedY() const { return _restY - _firstSymbol->Size().y; }

    Inject<SlotsGeneralGameConfiguration> _configuration;
    Inject<SlotsAudioConfiguration> _audio;
    Inject<ISoundManagerForViews> _sounds;
    Inject<ITaskManager> _tasks;
    Inject<Tweens> _tweens;

    Inject<InitReelsNotification> _initReels;
    Inject<SlotsSpinRestoreSymbolsNotification> _restore;
    Inject<SlotsSpinNotification> _spin;
    Inject<SlotsRespinNotification> _respin;
    Inject<SlotsFastSpinNotification> _fastSpin;
    Inject<StopReelsAnimationsNotification> _stop;
    Inject<SlotsChangeGameModeNotification> _modeChanged;
    Inject<SlotsEnableBonusElementsNotification> _bonusElements;
    Inject<PlayEnterBonusSoundNotification> _enterBonus;

    Inject<SlotsEndReelsSpinAction> _endReelsSpin;
    Inject<SlotsMarkPrizesAction> _markPrizes;
    Inject<SlotsSetGamePaysTextInfoAction> _showGamePays;
    Inject<SlotsSetFreeGamePaysTextInfoAction> _showFreeGamePays;
    Inject<DisableAllGamePaysLineTextAction> _hidePays;

    ReelViews _reels;
    /// Its height is that of every symbol.
    Handle<Node> _firstSymbol;
    PrizeCycle _prizes;

    PlaySpinPtr _plan;
    Laps _laps = kSpinLaps;
    GameModes _gameMode = GameModes::Idle;
    float _restY = 0;
    /// For each column, its step or bounce; empty while the reel stands.
    std::vector<std::optional<Tween>> _moves;
};

}  // namespace plexo::games::slots

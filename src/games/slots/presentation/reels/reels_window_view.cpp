/*
 * Turns plans into movement: a reel glides down by one symbol, then Fill shifts its symbols one
 * slot and puts it back up, so that it seems to scroll without end. In a spin, Prepare loads the
 * plan, Step and OnStepped alternate for each column until its window is in, and Bounce settles
 * it. _moves has a value for each column still in motion, and EndSpinIfStill reads it to report
 * the end once. Respin and FastStop work on the plan already loaded, so one must have come before
 * them.
 */
#include "games/slots/presentation/reels/reels_window_view.h"

namespace plexo::games::slots {
namespace {

/// How far a stopping reel overshoots: one world unit, in design pixels.
constexpr float kStopAnimationYOffset = 100;

/// For a title whose still reels hide behind covers during the bonus.
class ReelsWindowWithStaticReelsView final : public ReelsWindowView {
public:
    void Describe(Fields& fields) override {
        // The base fields are still needed, as this view only adds covers.
        ReelsWindowView::Describe(fields);
        fields.Required("covers", _covers);
    }

private:
    void ActiveCoversInStaticReels(bool active) override {
        for (const Handle<Node>& cover : _covers) cover->SetActive(active);
    }

    std::vector<Handle<Node>> _covers;
};

}  // namespace

PLEXO_COMPONENT(ReelsWindowView);
PLEXO_COMPONENT(ReelsWindowWithStaticReelsView);

void ReelsWindowView::Describe(Fields& fields) {
    fields.Required("reels", _reels);
    fields.Required("firstSymbol", _firstSymbol);
    _prizes.Describe(fields);
}

void ReelsWindowView::Awake() {
    // The first reel's height serves as the resting height of all.
    _restY = NodeOf(0).Position().y;
    // Sized before any signal is heard, because the handlers index it by column.
    _moves.resize(_reels.size());
    _prizes.Initialize(_reels);
    ActiveCoversInStaticReels(false);

    _initReels->Add(this, &ReelsWindowView::Prepare);
    _restore->Add(this, &ReelsWindowView::ShowRestoredWindow);
    _spin->Add(this, &ReelsWindowView::Spin);
    _respin->Add(this, &ReelsWindowView::Respin);
    _fastSpin->Add(this, &ReelsWindowView::FastStop);
    _stop->Add(this, &ReelsWindowView::StopAnimations);
    _modeChanged->Add(this, [this](GameModes mode) { _gameMode = mode; });
    _bonusElements->Add(this, &ReelsWindowView::ReleaseStaticReels);
    _enterBonus->Add(this, &ReelsWindowView::PlayEnterBonusSound);
}

void ReelsWindowView::Prepare(const PlaySpinPtr& plan) {
    _plan = plan;
    _laps = kSpinLaps;
    // Moves of an earlier spin must go before the reels are refilled, or they would go on stepping
    // through the new plan.
    KillMoves();
    for (Int column = 0; column < Columns(); ++column) {
        // Puts one filler symbol in the hidden top slot and the previous window below it, so
        // nothing visible changes yet.
        Fill(column, false);
        _reels[column]->MoveReelOrderInLayerToFrontIgnoreFirst();
        _reels[column]->ResetSymbols();
    }
}

void ReelsWindowView::Spin(const PlaySpinAndBonusPoco& spin) {
    _sounds->Stop(SoundType::Fx, true);
    // The recount's clip plays under this type, so a new spin silences a count that is still
    // running.
    _sounds->Stop(SoundType::UnPausable, true);
    Prepare(spin.plan);
    _prizes.ResetLines();

    const bool inBonus = spin.gameMode == GameModes::Bonus;
    if (inBonus) HoldStaticReels();
    for (Int column = 0; column < Columns(); ++column) {
        // A reel that stands by gets no move, so the end of the spin does not wait for it.
        if (inBonus && !_configuration->activeReelsWhileBonus.at(column)) continue;
        // Rows enter from the bottom: with 3 visible rows the index goes 2, 1, 0, and -1 means
        // that the window is complete.
        _plan->reels[column].newTargetSymbolsIndex = _configuration->reelsWindowVisibleRows - 1;
        _reels[column]->MoveReelOrderInLayerToInitialOrder();
        Step(column);
    }
    _sounds->PlayOnce(_audio->rollerStart);
    _tasks->ExecuteTaskInmediately(SignalContainer(_hidePays));
}

void ReelsWindowView::Respin(const PlayRespinPoco& respin) {
    _sounds->Stop(SoundType::Fx, true);
    _laps = kRespinLaps;
    KillMoves();
    // A bonus that is resumed with a respin has not shown the reels that stand by yet.
    for (Int column = 0; column < Columns(); ++column) {
        const bool turns = std::ranges::count(respin.respinColumnsIndexs, column) > 0;
        if (!turns) PlaceStopped(column, respin.window.at(column));
    }
    HoldStaticReels();

    for (const Int column : respin.respinColumnsIndexs) {
        // It brings in no window: it stops on its filler, which is all one symbol.
        ReelPlan& reel = _plan->reels.at(column);
        reel.randomSymbols = respin.randomSymbols.at(column);
        // Counts as a window already brought in, so OnStepped bounces the reel as soon as its laps
        // are done.
        reel.newTargetSymbolsIndex = -1;
        // The plan may still carry the laps of the last spin, which would stop the reel too early.
        reel.laps = 0;
        Fill(column, false);
        Step(column);
    }
    _sounds->PlayOnce(_audio->rollerStart);
    // Not at once: the answer that asked for the respin is still being applied.
    if (respin.respinColumnsIndexs.empty()) _tweens->Sequence(this).OnComplete([this] { EndSpinIfStill(); });
}

void ReelsWindowView::FastStop() {
    _sounds->Stop(SoundType::Fx, true);
    std::optional<Int> lastMoving;
    for (Int column = 0; column < Columns(); ++column) {
        PlaceStopped(column, _plan->reels[column].newTargetSymbols);
        // A reel that has already stopped keeps still, and one that is bouncing starts its bounce
        // again.
        if (!_moves[column]) continue;
        _moves[column]->Kill();
        Bounce(column);
        lastMoving = column;
    }
    // One sound for all the reels, that of the rightmost one still moving; none if they had all
    // stopped.
    if (lastMoving) PlayStopSound(*lastMoving);
}

void ReelsWindowView::StopAnimations() {
    KillMoves();
    _sounds->Stop(SoundType::Fx, true);
}

void ReelsWindowView::EndSpinIfStill() {
    // Each bounce clears its own move and then asks here, so only the last column to finish gets
    // past this line.
    if (std::ranges::any_of(_moves, &std::optional<Tween>::has_value)) return;
    _tasks->ExecuteTaskInmediately(SignalContainer(_endReelsSpin));
    // A restored game ends its spin but does not go on to show the pays.
    if (_gameMode == GameModes::Restoration) return;
    _tasks->ExecuteTaskInmediately(
        _gameMode == GameModes::Bonus ? SignalContainer(_showFreeGamePays) : SignalContainer(_showGamePays), true);
}

void ReelsWindowView::HoldStaticReels() {
    for (Int column = 0; column < Columns(); ++column) {
        if (_configuration->activeReelsWhileBonus.at(column)) continue;
        NodeOf(column).SetActive(false);
        NodeOf(column).SetY(StoppedY());
        // Stands inside the loop so that the covers appear only if at least one reel stands by.
        ActiveCoversInStaticReels(true);
    }
}

void ReelsWindowView::ReleaseStaticReels() {
    ActiveCoversInStaticReels(false);
    // Reels that were never hidden are switched on again without effect. The heights stay as they
    // are.
    for (Int column = 0; column < Columns(); ++column) NodeOf(column).SetActive(true);
}

void ReelsWindowView::PlayEnterBonusSound() {
    // The prizes are marked only after the bonus clip has ended.
    _sounds->PlayOnce(_audio->startBonusSound)->OnEnd.Add(this, [this] { _markPrizes->Fire(); });
}

void ReelsWindowView::PlayStopSound(Int column) const {
    const auto [hasSound, index] = _plan->reels[column].scatterSound;
    // A scatter beyond the last configured clip falls back to the ordinary stop sound. Without a
    // scatter the index may be -1, so hasSound is tested first.
    if (hasSound && index < std::ssize(_audio->scatterRollerStop)) {
        _sounds->PlayOnce(_audio->scatterRollerStop[index]);
    } else {
        _sounds->PlayOnce(_gameMode == GameModes::Bonus ? _audio->bonusRollerStop : _audio->normalRollerStop);
    }
}

void ReelsWindowView::Fill(Int column, bool lastLap) {
    ReelPlan& reel = _plan->reels.at(column);
    // Shifting the symbols down by a slot and lifting the node back to rest cancel out, so a reel
    // that has just made a step looks unchanged. Doing one without the other would make it jump.
    reel.SwitchSymbols(lastLap, _configuration->reelsWindowAllRows);
    _reels[column]->MoveReelOrderInLayerToInitialOrder();
    _reels[column]->Init(reel.currentSymbols, _gameMode);
    NodeOf(column).SetY(_restY);
}

void ReelsWindowView::Step(Int column) {
    _moves[column] = _tweens->MoveY(this, NodeOf(column), StoppedY(), _configuration->reelSpinDuration)
                         .SetEase(Ease::Linear)
                         .OnComplete([this, column] { OnStepped(column); });
}

void ReelsWindowView::OnStepped(Int column) {
    const ReelPlan& reel = _plan->reels[column];
    // Columns further right need more laps and so stop later. If the base were 3 with 1 per
    // column, column 0 would begin its window at 2 finished laps and column 2 at 4. Laps never go
    // down during a spin, so once the window has begun no filler gets in between.
    const bool lastLap = reel.laps + 1 >= _laps.base + column * _laps.perColumn;
    if (lastLap && reel.newTargetSymbolsIndex < 0) {
        Bounce(column);
        PlayStopSound(column);
    } else {
        Fill(column, lastLap);
        Step(column);
    }
}

void ReelsWindowView::Bounce(Int column) {
    _moves[column] =
        _tweens->MoveY(this, NodeOf(column), StoppedY() - kStopAnimationYOffset, _configuration->stopSpinBounceDuration)
            .SetEase(Ease::Linear)
            .SetLoops(2, Tween::LoopType::Yoyo)
            .OnComplete([this, column] {
                // The reel now stands one symbol low, so the last slot is the one out of view.
                _reels[column]->MoveReelOrderInLayerToFrontIgnoreLast();
                // Cleared before the check, which would otherwise find this column still moving.
                _moves[column].reset();
                EndSpinIfStill();
            });
}

void ReelsWindowView::PlaceStopped(Int column, const Symbols& window) {
    // Kept in the plan as well, so that a later Fill shifts the symbols that are really on show.
    _plan->reels.at(column).currentSymbols = window;
    _reels[column]->Init(window, _gameMode);
    NodeOf(column).SetY(StoppedY());
}

void ReelsWindowView::KillMoves() {
    for (std::optional<Tween>& move : _moves) {
        if (move) move->Kill();
        move.reset();
    }
}

}  // namespace plexo::games::slots

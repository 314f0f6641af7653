/*
 * Animates the first scatter prize and ends the run after a set number of animation cycles. A
 * state behaviour on the symbols' animation counts the loops and reports each one to the view,
 * which counts down and fires its event at 0.
 */
#include "games/slots/presentation/prizes/scatter_prizes_animator_view.h"

#include "engine/animation/animator.h"

namespace plexo::games::slots {
namespace {

/// On the win animation of a scatter symbol: reports each time it has played through.
class SlotsScatterAnimationCycleDectection final : public StateBehaviour {
    void OnStateEnter(Animator&, const AnimatorStateInfo&) override {
        _cycles = 0;
        _scatters = GetNode().GetComponentInParent<ScatterPrizesAnimatorView>();
    }

    void OnStateUpdate(Animator&, const AnimatorStateInfo& state) override {
        // With one cycle counted, the next report comes once the time reaches 2. An update reports
        // at most one cycle, so a longer jump is caught up in later updates.
        if (!_scatters || state.normalizedTime < static_cast<float>(_cycles + 1)) return;
        ++_cycles;
        _scatters->AnimationCycleEnded();
    }

    Handle<ScatterPrizesAnimatorView> _scatters;
    int _cycles = 0;
};

}  // namespace

PLEXO_COMPONENT(SlotsScatterAnimationCycleDectection);
PLEXO_COMPONENT(ScatterPrizesAnimatorView);

void ScatterPrizesAnimatorView::Awake() {
    _modeChanged->Add(this, [this](GameModes mode) { _gameMode = mode; });
}

void ScatterPrizesAnimatorView::MarkScatterPrizes(const std::vector<std::vector<ScatterPrizePositionPoco>>& prizes) {
    _slots.clear();
    if (prizes.empty()) return SlotsMarkScatterPrizeEventHandler.Fire();

    _slots = prizes.front();
    bool willReport = false;
    for (const ScatterPrizePositionPoco& slot : _slots) {
        const ReelSymbolView& symbol = SymbolAt(slot);
        symbol.SetDefaultAnimationToSymbol();
        symbol.Animate();
        if (!symbol.GetIsAnimatedSymbol()) continue;
        // An inactive symbol gets no updates and so cannot report. If no symbol will, the event is
        // fired below, as the countdown would never end.
        willReport |= symbol.GetNode().IsActiveInHierarchy();
        if (!std::exchange(_hasPlayedSound, true)) symbol.PlaySymbolSound(_gameMode);
    }
    _showText->Fire(0);
    if (!willReport) return SlotsMarkScatterPrizeEventHandler.Fire();
    // Counts the reports of all symbols together: 3 slots and 1 repetition give (3 + 1) * (1 + 1)
    // = 8.
    _cyclesLeft = (static_cast<Int>(_slots.size()) + 1) * (_configuration->scatterAnimationRepetitions + 1);
}

void ScatterPrizesAnimatorView::AnimationCycleEnded() {
    // Symbols that go on moving after the end find 0 here, so the event is not fired twice.
    if (_cyclesLeft > 0 && --_cyclesLeft == 0) SlotsMarkScatterPrizeEventHandler.Fire();
}

void ScatterPrizesAnimatorView::StopAnimation() {
    _cyclesLeft = 0;
    for (const ScatterPrizePositionPoco& slot : std::exchange(_slots, {})) SymbolAt(slot).SetDefaultAnimationToSymbol();
}

void ScatterPrizesAnimatorView::Reset() {
    StopAnimation();
    _hasPlayedSound = false;
}

}  // namespace plexo::games::slots

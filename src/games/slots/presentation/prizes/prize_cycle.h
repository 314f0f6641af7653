#pragma once

#include "games/slots/presentation/prizes/line_prizes_animator_view.h"
#include "games/slots/presentation/prizes/scatter_prizes_animator_view.h"

namespace plexo::games::slots {

/// The reels window's order of prizes: the scatters, then the lines, again and again until it is stopped. Scatters
/// with no lines to give way to simply keep moving.
class PrizeCycle final : public Object {
public:
    void Describe(Fields& fields);
    void Initialize(const ReelViews& reels);
    void ResetLines() const { _lines->ResetLines(); }

private:
    void Begin(const MarkPrizesPoco& prizes);
    void ShowLines();
    void OnLinesShown();
    void Stop() const;

    Inject<SlotsMarkPrizesNotification> _mark;
    Inject<SlotsStopPrizeAnimationNotification> _stop;

    Handle<LinePrizesAnimatorView> _lines;
    Handle<ScatterPrizesAnimatorView> _scatters;
    MarkPrizesPoco _prizes;
};

}  // namespace plexo::games::slots

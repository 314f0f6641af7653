#pragma once

#include <map>

#include "engine/animation/tweens.h"
#include "engine/core/clock.h"
#include "engine/text/text.h"
#include "events/presentation/event_pocos.h"
#include "foundation/zur_parser.h"

namespace plexo::events {

/// One colour's prize, growing towards what the next draw pays. It goes on while the game is paused.
class PrizeIncrementatorView final : public Component {
public:
    void Describe(Fields& fields) override { fields.Required("activeNumber", _activeNumber); }

    /// The draw's time is game time, and the period in seconds.
    void StartIncrementator(const EventPrizeInfoPoco& prize, Float nextDrawTime, Float eventDuration);
    void SetVisible(bool visible) const { _activeNumber->SetEnabled(visible); }

private:
    void UpdatePrizeValue(Long value) const;

    Inject<Clock> _clock;
    Inject<Tweens> _tweens;
    Inject<ZurParser> _zur;
    Handle<Text> _activeNumber;
    Tween _count;
};

/// A view's four counters: the field `prizes: {RED: ..., BLUE: ..., YELLOW: ..., GREEN: ...}`.
class PrizeCounters {
public:
    /// Each colour must have its counter: every marker and popup shows all four.
    void Describe(Fields& fields);

    /// A colour that the size lacks shows zero.
    void Start(const EventPrizesResponseVo& size) const;
    void Start(const EventMarkerPoco& marker) const;
    void SetVisible(bool visible) const;

private:
    void Start(const EventPrizeInfoPoco& prize, Float nextDraw, Long periodMilliseconds) const;

    std::map<EventPrizeType, Handle<PrizeIncrementatorView>> _counters;
};

}  // namespace plexo::events

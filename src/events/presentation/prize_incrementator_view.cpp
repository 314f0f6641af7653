/*
 * Makes the prizes climb on screen until the next draw, with one counter for each colour.
 * PrizeCounters gives each counter its prize, from an event's size or from a marker, and the
 * counter works out how far it should have climbed by now.
 */
#include "events/presentation/prize_incrementator_view.h"

#include <algorithm>

#include "events/presentation/event_models.h"
#include "platform/base/numbers.h"

namespace plexo::events {

PLEXO_COMPONENT(PrizeIncrementatorView);

// With a prize from 1000 to 2000, a duration of 60 seconds and 15 left, 0.75 has elapsed: the
// count starts at 1750 and reaches 2000 at the draw.
void PrizeIncrementatorView::StartIncrementator(const EventPrizeInfoPoco& prize, Float nextDrawTime,
                                                Float eventDuration) {
    // A count still running would go on writing to the same text.
    _count.Kill();
    const auto secondsLeft = static_cast<Float>(nextDrawTime - _clock->Time());
    // Also keeps the division below from a duration of zero. Once the draw is due, the full prize
    // is shown.
    if (eventDuration <= 0 || secondsLeft <= 0) return UpdatePrizeValue(prize.prize);

    // If more time is left than the duration, the share would be negative; it is held at 0, the
    // initial prize.
    const double elapsed = std::max(0.0, 1 - double{secondsLeft} / eventDuration);
    const auto growth = static_cast<double>(CheckedSubtract(prize.prize, prize.initialPrize));
    const Long now = prize.initialPrize + static_cast<Long>(growth * elapsed);
    _count = _tweens->Count(this, now, prize.prize, secondsLeft, [this](Long value) { UpdatePrizeValue(value); })
                 .SetEase(Ease::Linear)
                 .SetUnscaled();
}

void PrizeIncrementatorView::UpdatePrizeValue(Long value) const {
    _zur->SetFormattedText(*_activeNumber, value, _zur->Types().common.events.prizes);
}

void PrizeCounters::Describe(Fields& fields) {
    fields.Required("prizes", _counters);
    // Every colour is checked here because Start uses at(), which throws for a missing one.
    for (const EventPrizeType colour : EnumValues<EventPrizeType>()) {
        if (!_counters.contains(colour))
            fields.Fail(fmt::format("the counter of the prize {} is missing", EnumName(colour)));
    }
}

void PrizeCounters::Start(const EventPrizesResponseVo& size) const {
    for (const auto& [colour, counter] : _counters) Start(PrizeOf(size, colour), size.nextDraw, size.eventDuration);
}

void PrizeCounters::Start(const EventMarkerPoco& marker) const {
    for (const EventPrizeInfoPoco& prize :
         {marker.redPrizeInfoPoco, marker.bluePrizeInfoPoco, marker.yellowPrizeInfoPoco, marker.greenPrizeInfoPoco}) {
        Start(prize, marker.nextDraw, marker.eventDuration);
    }
}

void PrizeCounters::SetVisible(bool visible) const {
    for (const auto& [colour, counter] : _counters) counter->SetVisible(visible);
}

void PrizeCounters::Start(const EventPrizeInfoPoco& prize, Float nextDraw, Long periodMilliseconds) const {
    // The period comes in milliseconds and the counter works in seconds: 60000 becomes 60.
    // nextDraw is passed on unchanged.
    _counters.at(prize.type)->StartIncrementator(prize, nextDraw, static_cast<Float>(periodMilliseconds) / 1000);
}

}  // namespace plexo::events

/*
 * Fills the two notes that can stand beside the marker, one with the running prizes and one with
 * the lowest bet, and decides when a note should go. Showing a note activates its node, and
 * OnEnable then starts the wait. A touch and the end of the wait both fire the close action
 * instead of hiding the node here.
 */
#include "events/presentation/room/event_marker_info_view.h"

#include "engine/animation/animator.h"
#include "events/presentation/prize_incrementator_view.h"

namespace plexo::events {
namespace {

constexpr double kSecondsToWait = 94;

/// Which prizes the bet plays for.
class EventMarkerInfoActiveInEventView final : public EventMarkerInfoView {
public:
    void Describe(Fields& fields) override {
        _prizes.Describe(fields);
        fields.Required("animator", _animator);
    }

    // Rebind resets the animator first, so the bool of a size shown earlier does not stay set
    // beside the new one.
    void ShowInfoMarker(const EventMarkerPoco& marker) override {
        _animator->Rebind();
        EventMarkerInfoView::ShowInfoMarker(marker);
        _animator->SetBool(EnumName(marker.betSizeType), true);
    }

    void ShowEventMarkerInfo(const EventMarkerPoco& marker) override { _prizes.Start(marker); }

private:
    PrizeCounters _prizes;
    Handle<Animator> _animator;
};
PLEXO_COMPONENT(EventMarkerInfoActiveInEventView);

/// The least that must be bet to take part.
class EventMarkerInfoNoBetView final : public EventMarkerInfoView {
public:
    void Describe(Fields& fields) override { fields.Required("lowestBet", _lowestBet); }

    void ShowEventMarkerInfo(const EventMarkerPoco& marker) override {
        _zur->SetFormattedText(*_lowestBet, marker.lowestEventBet, TextType::None);
    }

private:
    Inject<ZurParser> _zur;
    Handle<Text> _lowestBet;
};
PLEXO_COMPONENT(EventMarkerInfoNoBetView);

}  // namespace

void EventMarkerInfoView::Awake() {
    // The listener is added once and stays while the note is hidden, so the check keeps touches
    // from closing a note that is not open.
    _input->OnTouchDown.Add(this, [this] {
        if (IsActiveAndEnabled()) _close->Fire();
    });
}

void EventMarkerInfoView::OnEnable() {
    StartRoutine(CloseLater());
}

Routine EventMarkerInfoView::CloseLater() {
    co_await Wait::Seconds(kSecondsToWait);
    _close->Fire();
}

}  // namespace plexo::events

#pragma once

#include "events/presentation/event_actions.h"
#include "managers/input/input_manager.h"

namespace plexo::events {

/// A note beside the marker. It goes at the next touch anywhere, or by itself after a while.
class EventMarkerInfoView : public Component {
public:
    virtual void ShowInfoMarker(const EventMarkerPoco&) { GetNode().SetActive(true); }
    /// Refreshes it, open or not.
    virtual void ShowEventMarkerInfo(const EventMarkerPoco& marker) = 0;
    void CloseEventInfoMarkerInformation() { GetNode().SetActive(false); }

private:
    void Awake() override;
    void OnEnable() override;
    Routine CloseLater();

    Inject<InputManager> _input;
    Inject<CloseEventMarkerInfoAction> _close;
};

}  // namespace plexo::events

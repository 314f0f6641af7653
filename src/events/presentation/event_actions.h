// What the feature's own views ask of its controllers. Other features use event_signals.h.
#pragma once

#include "events/presentation/event_pocos.h"

namespace plexo::events {

// The events window.
struct OpenEventsAction : Signal<> {};
struct CloseEventsAction : Signal<> {};
/// Fetches the window's rooms again, if it is open.
struct ReloadEventsAction : Signal<> {};

// The info popup.
struct EventsNextSizeInfoAction : Signal<> {};
struct EventsPreviousSizeInfoAction : Signal<> {};
/// The player has had a look at it, so it need not open on its help again.
struct CloseEventInfoAction : Signal<> {};
struct EventOnClosePopupInfoAction : Signal<> {};
struct EventLoginAction : Signal<EventLoginActionPoco> {};

// A room. The two with an event's name are handled only there.
struct RequestEventInfoAction : Signal<std::string> {};
struct EventEndInGameAction : Signal<std::string> {};
struct OpenEventMarkerInfoAction : Signal<> {};
struct CloseEventMarkerInfoAction : Signal<> {};

// The result of a draw.
struct CreateSkylunePopUpFromGameAction : Signal<EventRedeemPoco> {};
struct EventShowUpdateCreditsAction : Signal<EventRedeemPoco> {};
struct RemoveCurrentShowAction : Signal<> {};
struct SetClosedSkyluneShowAction : Signal<> {};

}  // namespace plexo::events

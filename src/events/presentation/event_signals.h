#pragma once

#include "events/presentation/event_pocos.h"
#include "plexo.h"

namespace plexo::events {

/// The player is leaving a room, and with it any live event that runs there.
struct EventLogoutAction : Signal<> {};
/// Opens the events window.
struct GetEventsRoomInfoAction : Signal<> {};

struct ShowEventInfoPopupAction : Signal<EventButtonPoco> {};

}  // namespace plexo::events

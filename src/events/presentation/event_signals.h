#pragma once

#include "events/presentation/event_pocos.h"
#include "plexo.h"

namespace plexo::events {

/// The player is leaving a room, and with it any live event that runs there.
struct EventLogoutAction : Signal<> {};
/// Opens the events window.
struct GetEventsRoomInfoAction : Signal<> {};

struct ShowEventInfoPopupAction : Signal<EventButtonPoco> {};
/// The server no longer describes an event that was tapped: the list that showed it is out of date.
struct EventNoLongerDescribedNotification : Signal<> {};
/// Fetches the named event again, once the player may bet more.
struct RefreshEventInfoAction : Signal<std::string> {};
/// With the stake that the player chose in the info popup, inside a room.
struct EventSetBetValueAction : Signal<Long> {};
/// The event through which a room was entered ended on the way there.
struct OpenEventEndedPopUpAction : Signal<> {};

}  // namespace plexo::events

// What the event models tell the views.
#pragma once

#include "events/presentation/event_pocos.h"
#include "lobby/worlds/rooms.h"

namespace plexo::events {

// The marker in a room.
struct CreateEventMarkerNotification : Signal<> {};
struct EventMarkerNotification : Signal<EventMarkerPoco> {};
struct EventOpenMarkerInfoNotification : Signal<EventMarkerPoco> {};
struct CloseMarkerInfoNotification : Signal<> {};
struct CloseEventMarkerNotification : Signal<> {};
struct EventMarkerAcceptedBetNotification : Signal<> {};
struct NewSizeUnlockedNotification : Signal<> {};

// The event popup and the events window.
struct EventsChangeSizeInfoNotification : Signal<EventInfoPoco> {};
struct RefreshPrizesNotification : Signal<EventPrizesResponseVo> {};
struct RefreshEventsNotification : Signal<lobby::RoomsResponseVo> {};
struct OpenedEventPopupInfoHasEndedNotification : Signal<> {};

}  // namespace plexo::events

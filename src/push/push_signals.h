#pragma once

#include "plexo.h"

namespace plexo::push {

/// Closes the connection to the broker, as before a restart or maintenance.
struct DisconnectMessageBrokerAction : Signal<> {};
/// The server has announced that it is closing for maintenance.
struct MaintenanceNotification : Signal<> {};

struct EventStartMessageBrokerInfo {
    /// "VB" for video bingo; anything else is slots.
    std::string world;
    std::string eventName;
};

struct EventStartNotification : Signal<EventStartMessageBrokerInfo> {};
struct DailyBonusNotification : Signal<> {};

/// Tells the server that the player has seen the messages of a type, named as on the wire.
struct SendAckAction : Signal<std::string> {};

// For the game chooser of the event's world.
using EventEndMessageBrokerInfo = EventStartMessageBrokerInfo;
struct SlotsEventStartNotification : Signal<EventStartMessageBrokerInfo> {};
struct SlotsEventEndNotification : Signal<EventEndMessageBrokerInfo> {};
struct VideoBingoEventStartNotification : Signal<EventStartMessageBrokerInfo> {};
struct VideoBingoEventEndNotification : Signal<EventEndMessageBrokerInfo> {};

struct ReferralUserNotification : Signal<> {};
/// Fetches and replays the messages that came while the client was away.
struct GetPendingMessagesAction : Signal<> {};

struct UserZoneChangeNotification : Signal<> {};

}  // namespace plexo::push

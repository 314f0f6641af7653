#pragma once

#include "push/push_message.h"

namespace plexo::push {

/// Opens the channel anew for whoever is signed in now.
struct InitializeMessageBrokerAction : Signal<> {};
/// Closes the connection to the broker, as before a change of user, a restart or maintenance.
struct DisconnectMessageBrokerAction : Signal<> {};
/// Fetches the messages that came while the player was away, and routes them.
struct GetPendingMessagesAction : Signal<> {};
/// Tells the server that the player has seen all messages of a type, given by its wire text.
struct SendAckAction : Signal<std::string> {};

// These go at once, also during a change of scene, to the handler that their feature binds.

struct EventStartMessageAction : Signal<MessageBrokerResponseVo> {};
struct EventEndMessageAction : Signal<MessageBrokerResponseVo> {};
struct EventResultMessageAction : Signal<MessageBrokerResponseVo> {};
struct EventInfoSkyluneMessageAction : Signal<MessageBrokerResponseVo> {};
struct OpenPromoPopupMessageAction : Signal<MessageBrokerResponseVo> {};
struct ShowMoffiBonusAction : Signal<MessageBrokerResponseVo> {};
/// A gift has been sent just now. One that was missed is in the server's count already.
struct NewGiftRecievedMessageAction : Signal<> {};

// These are held back during a change of scene, so that no view misses them.

struct NewGiftReceivedNotification : Signal<> {};
struct NewFriendInvitationReceivedNotification : Signal<> {};
struct DailyBonusNotification : Signal<> {};
struct NewPowerUpInventoryNotification : Signal<> {};
struct UserZoneChangeNotification : Signal<> {};
struct NewUserZoneAvatarNotification : Signal<> {};
struct NewUserZoneSkinNotification : Signal<> {};
struct NewUserZoneFrameNotification : Signal<> {};
struct NewJackpotNotification : Signal<JackpotWonMessageBrokerInfo> {};
struct EventStartNotification : Signal<EventStartMessageBrokerInfo> {};
struct VideoBingoEventStartNotification : Signal<EventStartMessageBrokerInfo> {};
struct SlotsEventStartNotification : Signal<EventStartMessageBrokerInfo> {};
struct EventEndNotification : Signal<EventEndMessageBrokerInfo> {};
struct VideoBingoEventEndNotification : Signal<EventEndMessageBrokerInfo> {};
struct SlotsEventEndNotification : Signal<EventEndMessageBrokerInfo> {};
struct EventDrawInfoNotification : Signal<> {};
struct ReferralUserNotification : Signal<> {};
struct MegapackNotification : Signal<> {};
/// The server has announced that it is closing for maintenance.
struct MaintenanceNotification : Signal<> {};

// The server has taken an acknowledgement, so the mark can go.

struct InventoryAckNotification : Signal<> {};
struct FriendInvitationAckNotification : Signal<> {};

class IMessageBrokerModel {
public:
    /// How the last channel that came up reached the player's queue; none before that.
    virtual const std::optional<MessageBrokerConnectionConfigurationVo>& Configuration() const = 0;
    virtual void SetConfiguration(MessageBrokerConnectionConfigurationVo configuration) = 0;
    /// Fires the message's notifications, now or when the running change of scene has ended.
    virtual void Fire(const MessageBrokerResponseVo& message) = 0;
    virtual void Ack(MessageBrokerType type) = 0;

protected:
    ~IMessageBrokerModel() = default;
};

}  // namespace plexo::push

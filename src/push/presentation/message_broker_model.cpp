/*
 * Turns messages into notifications for the views and holds them back during a change of scene.
 * Fire notifies at once or, while _paused is set, appends to _pending; Resume clears the flag and
 * sends the held messages through Fire again in order of arrival. Acknowledgements do not pass
 * through this queue.
 */
#include "push/presentation/message_broker_model.h"

#include "foundation/exceptions.h"

namespace plexo::push {

using enum MessageBrokerType;

// Exceptions of other types go on to the caller. What the handler did before it threw is not
// undone.
void DropIfBroken(const std::function<void()>& handle) {
    try {
        handle();
    } catch (const JsonError& error) {
        Log::Error("A push message was dropped: {}", error.what());
    } catch (const MapperException& error) {
        Log::Error("A push message was dropped: {}", error.what());
    }
}

void MessageBrokerModel::Initialize() {
    _startLoading->Add(this, [this] { _paused = true; });
    _transitionEnded->Add(this, &MessageBrokerModel::Resume);
}

void MessageBrokerModel::Fire(const MessageBrokerResponseVo& message) {
    // Guarded here as well, because a replay from Resume runs outside the router's guard: one
    // broken message would end the loop and lose those behind it.
    if (!_paused) return DropIfBroken([&] { FireNotification(message); });
    if (message.type == Maintenance) Log::Error("MAINTENANCE A PENDING");
    // A copy is kept, since the caller's message need not outlive this call.
    _pending.push_back(message);
}

void MessageBrokerModel::Resume() {
    // Cleared before the replay, or Fire would put each message straight back into _pending.
    _paused = false;
    // Taken out first: a listener may start another change of scene, and the rest is then held again.
    for (const MessageBrokerResponseVo& message : std::exchange(_pending, {})) Fire(message);
}

template <class Any, class VideoBingo, class Slots>
void MessageBrokerModel::NotifyWorld(const MessageBrokerResponseVo& message) {
    // Read before the first notification, so a broken record reaches no listener at all.
    const auto event = message.GetData<EventStartMessageBrokerInfo>();
    Notify<Any>(event);
    // The general notification has gone out already, and one for the world follows: VB gives the
    // video bingo one, while any other text, even vb in lower case, gives the slots one.
    event.world == "VB" ? Notify<VideoBingo>(event) : Notify<Slots>(event);
}

void MessageBrokerModel::FireNotification(const MessageBrokerResponseVo& message) {
    switch (message.type) {
        case GiftReceived: return Notify<NewGiftReceivedNotification>();
        case FriendInvitation: return Notify<NewFriendInvitationReceivedNotification>();
        case DailyBonus: return Notify<DailyBonusNotification>();
        case Inventory: return Notify<NewPowerUpInventoryNotification>();
        case UserZone: return Notify<UserZoneChangeNotification>();
        case NewAvatar: return Notify<NewUserZoneAvatarNotification>();
        case NewSkin: return Notify<NewUserZoneSkinNotification>();
        case NewFrame: return Notify<NewUserZoneFrameNotification>();
        case JackpotWon: return Notify<NewJackpotNotification>(message.GetData<JackpotWonMessageBrokerInfo>());
        case EventStart:
            return NotifyWorld<EventStartNotification, VideoBingoEventStartNotification, SlotsEventStartNotification>(
                message);
        case EventEnd:
            return NotifyWorld<EventEndNotification, VideoBingoEventEndNotification, SlotsEventEndNotification>(
                message);
        case EventInfoSkylune: return Notify<EventDrawInfoNotification>();
        case QimReferralUser: return Notify<ReferralUserNotification>();
        case Megapack: return Notify<MegapackNotification>();
        case Maintenance: return Notify<MaintenanceNotification>();
        // Known types without a notification here. They end quietly, while MoffiBonus and None
        // fall to the error below.
        case Connected:
        case Subscribed:
        case NewLogin:
        case EventResultSkylune:
        case PromosUpdated:
        case ShowPromoPopup: return;
        default: Log::Error("MessageBrokerModel.FireNotification :: Type {0} not found", EnumName(message.type));
    }
}

void MessageBrokerModel::Ack(MessageBrokerType type) {
    Log::Debug("<color=purple>SEND ACK {}</color>", EnumName(type));
    if (type == FriendInvitation) Notify<FriendInvitationAckNotification>();
    if (type == Inventory) Notify<InventoryAckNotification>();
    // The last test goes by enum position: Maintenance and None stand at the end, so both are
    // logged, as a type added between them would be. A type such as GiftReceived passes with
    // neither a notification nor an error.
    if (type == Megapack || type == PromosUpdated || type >= Maintenance) {
        Log::Error("MessageBrokerModel.Ack :: Type {} not found", EnumName(type));
    }
}

}  // namespace plexo::push

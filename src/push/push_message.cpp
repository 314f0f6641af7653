/*
 * Converts between the wire form of push messages and their types. One table of texts serves both
 * directions and is matched to MessageBrokerType by position. Map reads just the envelope; the
 * info is kept as it came until GetData is called, so a broken record shows up in the handler and
 * not on arrival.
 */
#include "push/push_message.h"

namespace plexo::push {
namespace {

// In the order of MessageBrokerType.
constexpr std::array<std::string_view, static_cast<std::size_t>(MessageBrokerType::None)> kWireTexts{
    "connected",
    "subscribed",
    "new-login",
    "gift-received",
    "friendship",
    "daily-bonus",
    "inventory",
    "user-view",
    "avatar",
    "skin",
    "frame",
    "jackpot-won",
    "event-start",
    "event-end",
    "event-result-skylune",
    "event-info-skylune",
    "notice-qim",
    "refresh-megapacks",
    "refresh-informative-promos",
    "informative-promo-pop-up",
    "moffi",
    "maintenance"};

}  // namespace

std::string FastToString(MessageBrokerType type) {
    const auto index = static_cast<std::size_t>(type);
    // None is 22, the size of the table, so it fails this test and takes the path with the
    // warning.
    if (index < kWireTexts.size()) return std::string(kWireTexts[index]);
    Log::Warning("Can't find {} in our MessageBrokerType FastToString method", EnumName(type));
    return "none";
}

MessageBrokerType FastToType(std::string_view text) {
    const auto place = std::ranges::find(kWireTexts, text);
    if (place == kWireTexts.end()) Log::Warning("Can't find {} in our MessageBrokerType FastToType method", text);
    // The position is the type: friendship stands at 4, which is FriendInvitation. An unknown text
    // gives the end position, 22, which is None. This holds only while None comes right after the
    // last type that has a text.
    return static_cast<MessageBrokerType>(place - kWireTexts.begin());
}

MessageBrokerResponseVo MessageBrokerResponseVo::Map(const Json& envelope) {
    std::string type;
    Json info;
    JsonFields fields = JsonFields::Reading(envelope);
    fields("type", type);
    fields("info", info);
    // An unknown type text does not throw here: the message comes back as None, and the caller
    // decides whether to skip or log it.
    return {FastToType(type), std::move(info)};
}

// Some servers send the record as a text that holds it.
Json MessageBrokerResponseVo::InfoObject() const {
    // Nothing is cached, so an info sent as text is parsed again on each GetData. The parsed text
    // must itself hold an object, just like an info sent directly.
    return (info.IsString() ? Json::Parse(info.AsString()) : info).AsObject();
}

// The quoted names are the keys on the wire: a member can be renamed freely, its key cannot.
void MessageBrokerConnectionConfigurationVo::Describe(JsonFields& fields) {
    fields("host", host);
    fields("port", port);
    fields("virtualHost", virtualHost);
    fields("queueName", queueName);
    fields("userName", userName);
    fields("password", password);
}

void JackpotWonMessageBrokerInfo::Describe(JsonFields& fields) {
    fields("nick", nick);
    fields("currentAvatar", currentAvatar);
    fields("currentSkin", currentSkin);
    fields("won", won);
    fields("roomName", roomName);
}

// Serves the end of an event too, as EventEndMessageBrokerInfo is an alias of this type.
void EventStartMessageBrokerInfo::Describe(JsonFields& fields) {
    fields("world", world);
    fields("eventName", eventName);
}

void ShowPromoPopupMessageBrokerInfo::Describe(JsonFields& fields) {
    fields("promoId", promoId);
    fields("platforms", platforms);
}

void ShowMoffiBonusMessageBrokerInfo::Describe(JsonFields& fields) {
    fields("prizeForUser", prizeForUser);
    fields("playerRestingMillisToRedeem", playerRestingMillisToRedeem);
}

}  // namespace plexo::push

#pragma once

#include "platform/json/json_mapping.h"
#include "plexo.h"

namespace plexo::push {

enum class MessageBrokerType {
    Connected,
    Subscribed,
    NewLogin,
    GiftReceived,
    FriendInvitation,
    DailyBonus,
    Inventory,
    UserZone,
    NewAvatar,
    NewSkin,
    NewFrame,
    JackpotWon,
    EventStart,
    EventEnd,
    EventResultSkylune,
    EventInfoSkylune,
    QimReferralUser,
    Megapack,
    PromosUpdated,
    ShowPromoPopup,
    MoffiBonus,
    Maintenance,
    None,
};

/// The type as it is written on the wire, and back. An unknown text gives None.
std::string FastToString(MessageBrokerType type);
MessageBrokerType FastToType(std::string_view text);

/// One message from the server, live or missed.
struct MessageBrokerResponseVo {
    MessageBrokerType type = MessageBrokerType::None;
    /// Null when it came with none.
    Json info;
    /// It came while the player was away, however long ago.
    bool wasMissed = false;

    /// Reads an envelope, {"type", "info"}. Throws JsonError for anything else.
    static MessageBrokerResponseVo Map(const Json& envelope);

    /// Throws JsonError when the info is missing or does not fit. Inside a handler that costs only the one message, so
    /// read it before changing anything.
    template <class Record>
    Record GetData() const {
        return FromJson<Record>(InfoObject());
    }

private:
    Json InfoObject() const;
};

/// How to reach the player's queue. It holds a password: never log or store it.
struct MessageBrokerConnectionConfigurationVo {
    std::string host;
    Int port = 0;
    std::string virtualHost;
    std::string queueName;
    std::string userName;
    std::string password;

    void Describe(JsonFields& fields);
};

struct NewLoginMessageBrokerInfo {
    std::string deviceName;

    void Describe(JsonFields& fields) { fields("deviceName", deviceName); }
};

struct JackpotWonMessageBrokerInfo {
    std::string nick;
    std::string currentAvatar;
    std::string currentSkin;
    Long won = 0;
    std::string roomName;

    void Describe(JsonFields& fields);
};

struct EventStartMessageBrokerInfo {
    /// Exactly "VB" for video bingo; anything else means slots.
    std::string world;
    std::string eventName;

    void Describe(JsonFields& fields);
};
using EventEndMessageBrokerInfo = EventStartMessageBrokerInfo;

struct ShowPromoPopupMessageBrokerInfo {
    std::string promoId;
    std::optional<std::vector<std::string>> platforms;

    void Describe(JsonFields& fields);
};

struct ShowMoffiBonusMessageBrokerInfo {
    /// None when the offer does not say it: such an offer has nothing to pay.
    std::optional<Long> prizeForUser;
    Long playerRestingMillisToRedeem = 0;

    void Describe(JsonFields& fields);
};

}  // namespace plexo::push

#pragma once

#include <chrono>

#include "marketing/event_names.h"
#include "platform/tracking/tracking.h"
#include "plexo.h"

namespace plexo::platform {
class JsonFields;
}

namespace plexo::marketing {

/// The parameters of events, in both services.
enum class EventParametersNames {
    UserId,
    SessionId,
    EventSequenceNumber,
    EventTime,
    WorldSid,
    GameSid,
    BackgroundSid,
    PlayId,
    AdvertId,
    AdvertButtonAction,
    AdvertBannerName,
    PriorObjectName,
    ItemId,
    ItemPrice,
    World,
    Game,
    DeltaCredits,
    UnlockedGame,
    AppVersion,
    PackName,
    PackId,
    AssociatedUserId,
    Bet,
    MinBet,
    MaxBet,
    FriendsFilter,
    PurchaseAmountUsd,
    PurchaseAmountLocal,
    LocalIsoCurrencyCode,
    GiftPosition,
    Credits,
    Vips,
    Tickets,
    Experience,
    Level,
    Buyer,
    SkyluneQualified,
    SkyluneSize,
    TicketsLt100,
    TicketsLeq0,
    CreditsLt100000,
    CreditsLeq500,
    FirstSession,
    FirstPurchase,
    FirstUnlockedGame,
    PlayWithMaxBet,
    CheckPartners,
    CheckUserData,
    FailInfo,
    TotalStars,
    FacebookUserId,
    FacebookUserFirstName,
    FacebookUserLastName,
    FacebookUserMiddleName,
    Nickname,
    PurchaseFailureReason,
    PurchaseFailureMessage,
    AuthenticationType,
    ShopInitializeError,
    DeltaTickets,
    DeltaLevel,
    DeviceId,
};

/// The properties of the player's analytics profile.
enum class UserProperties {
    UserId,
    Nickname,
    FullName,
    FacebookUserId,
    Authentication,
    Email,
    Gender,
    Age,
    UserType,
    Platform,
    DeviceModel,
    UserLevel,
    NumberOfFriends,
    AttributionNetwork,
    AttributionCampaign,
    AttributionAdgroup,
    AttributionCreative,
    AnalyticsEmail,
    DeviceId,
    AppVersion,
};

struct AgeRange {
    /// Marks a side that has no bound.
    static constexpr Int kOpen = -1;

    Int min = kOpen;
    Int max = kOpen;

    void Describe(Fields& fields);
    /// A range open on both sides holds no age: its upper bound is then -1.
    bool Includes(Int age) const {
        if (min == kOpen) return age <= max;
        return max == kOpen ? age >= min : min <= age && age <= max;
    }
    std::string ToString() const;
};

/// The attribution service's part of the deployment settings.
struct AttributionSettings {
    std::string appToken;
    std::vector<Long> appSecret;
    std::string logLevel = "verbose";
    /// By the names of EventsTokens.
    std::map<std::string, std::string> tokens;

    void Describe(JsonFields& fields);
};

struct MarketingConfiguration {
    Long lowCreditsLimit = 100000;
    Long noCreditsLimit = 500;
    Long lowTicketsLimit = 100;
    Long noTicketsLimit = 0;
    std::string eventDateFormat = "yyyy-MM-ddTHH:mm:ssZ";
    std::string noSize = "NoSize";
    std::string facebookAuthentication;
    std::string anonymousAuthentication;
    std::vector<AgeRange> ageRanges;
    /// Only those that are not sent under their own names.
    std::map<EventsNames, std::string> eventsNames;
    std::map<EventParametersNames, std::string> eventParametersNames;
    std::map<UserProperties, std::string> userProperties;
    AttributionSettings attribution;

    void Describe(Fields& fields);

    std::string TextOf(EventsTokens token) const { return attribution.tokens.at(EnumName(token)); }
    std::string TextOf(EventsNames name) const;
    std::string TextOf(EventParametersNames name) const;
    std::string TextOf(UserProperties name) const;
    /// What the log calls the attribution event of this token, or a sentence saying that no event has it.
    std::string GetEventName(std::string_view eventToken) const;

    /// The label of the first range that holds the age of someone born on "month/day/year"; empty when none does, or
    /// the text is no such date.
    std::string CalculateAgeRange(std::string_view dateOfBirth, std::chrono::year_month_day today) const;
};

}  // namespace plexo::marketing

// The only code that talks to the attribution and analytics services.
#pragma once

#include "marketing/marketing_configuration.h"

namespace plexo::marketing {

/// Named values in the order they were given. A flag is the number 1 or 0.
template <class Name>
using Values = std::vector<std::pair<Name, Json>>;
using EventParameters = Values<EventParametersNames>;
using DataProperties = Values<UserProperties>;

class MarketingEventSender final {
public:
    /// Every value goes as text.
    void Send(EventsTokens token, const EventParameters& parameters, std::optional<AttributionEvent::Revenue> revenue);

private:
    Inject<IAttribution> _attribution;
    Inject<MarketingConfiguration> _configuration;
};

/// Holds everything back until the user has been identified, and then delivers it in order.
class DataEventSender final {
public:
    void Send(EventsNames name, EventParameters parameters);
    void SendCharge(Float priceUsd);
    void SetHasBeenIdentified(bool identified);

private:
    Inject<IAnalytics> _analytics;
    Inject<MarketingConfiguration> _configuration;
    bool _hasBeenIdentified = false;
    std::vector<std::pair<EventsNames, EventParameters>> _dataEvents;
    std::vector<Float> _charges;
};

/// The same for the user's profile.
class SendUserData final {
public:
    void SetUserData(DataProperties properties);
    void AndroidSetDeviceToken(std::string token);
    void IosSetDeviceToken(std::vector<std::uint8_t> token);
    void SetHasBeenIdentified(bool identified);

private:
    Inject<IAnalytics> _analytics;
    Inject<MarketingConfiguration> _configuration;
    bool _hasBeenIdentified = false;
    std::vector<DataProperties> _dataProperties;
    std::string _androidDeviceToken;
    std::vector<std::uint8_t> _iosDeviceToken;
};

}  // namespace plexo::marketing

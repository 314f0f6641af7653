/*
 * Passes finished events, charges and profile data to the attribution and analytics services, with
 * configured texts in place of the enum names. Attribution events leave at once. DataEventSender
 * and SendUserData hold their data in queues until SetHasBeenIdentified(true), then replay it in
 * the order it came. Personal values are masked in the log only; the services receive them as they
 * are.
 */
#include "marketing/event_sinks.h"

namespace plexo::marketing {
namespace {

constexpr char kAndroidDevices[] = "$android_devices";
constexpr char kMask[] = "***";

bool IsPersonal(EventParametersNames name) {
    using enum EventParametersNames;
    return name == FacebookUserId || name == FacebookUserFirstName || name == FacebookUserMiddleName ||
           name == FacebookUserLastName;
}

bool IsPersonal(UserProperties name) {
    using enum UserProperties;
    return name == FacebookUserId || name == FullName || name == Email || name == AnalyticsEmail;
}

std::string TextOf(const Json& value) {
    if (value.IsString()) return value.AsString();
    return value.IsInteger() ? value.Dump() : fmt::format("{:.7g}", value.AsNumber());
}

/// For the log, which is no place for a person's name or address.
template <class Name>
std::string Listed(const Values<Name>& values, const MarketingConfiguration& configuration,
                   fmt::format_string<std::string, std::string> item) {
    std::string text;
    // Spares the formatting when the line would not be logged.
    if (!Log::IsOn(LogLevel::Info)) return text;
    for (const auto& [name, value] : values) {
        text += fmt::format(item, configuration.TextOf(name), IsPersonal(name) ? std::string(kMask) : TextOf(value));
    }
    return text;
}

// Does no masking, unlike Listed: this is what the services receive.
template <class Name>
Json Map(const Values<Name>& values, const MarketingConfiguration& configuration) {
    Json map = Json::Object();
    for (const auto& [name, value] : values) map.Set(configuration.TextOf(name), value);
    return map;
}

}  // namespace

void MarketingEventSender::Send(EventsTokens token, const EventParameters& parameters,
                                std::optional<AttributionEvent::Revenue> revenue) {
    AttributionEvent event{_configuration->TextOf(token), Map(parameters, *_configuration), std::move(revenue)};
    // Turns every value into text in place, so a flag of 1 leaves as "1". The data sender keeps
    // numbers as numbers.
    for (Json::Member& parameter : event.parameters.AsObject()) parameter.value = TextOf(parameter.value);
    Log::Info("MARKETING EVENT_NAME: {}, CODE: {} PARAMETERS: {}", _configuration->GetEventName(event.token),
              event.token, Listed(parameters, *_configuration, "{}: {}   "));
    _attribution->Track(event);
}

void DataEventSender::Send(EventsNames name, EventParameters parameters) {
    // The parameters are complete by now, so a replay changes nothing in them.
    if (!_hasBeenIdentified) return _dataEvents.push_back({name, std::move(parameters)});
    // Caught for each event, so that one refused during the replay does not hold up the events and
    // charges behind it.
    try {
        const std::string event = _configuration->TextOf(name);
        Log::Info("DATA EVENT -->  EVENT_NAME: {} PROPERTIES: {} - ", event,
                  Listed(parameters, *_configuration, " - {}:{}"));
        _analytics->Track(event, Map(parameters, *_configuration));
    } catch (const std::exception& error) {
        Log::Error("The analytics service refused an event: {}", error.what());
    }
}

void DataEventSender::SendCharge(Float priceUsd) {
    if (!_hasBeenIdentified) return _charges.push_back(priceUsd);
    _analytics->TrackCharge(priceUsd);
}

void DataEventSender::SetHasBeenIdentified(bool identified) {
    // Has to be set before the replay, or Send and SendCharge would put everything back into the
    // queues.
    _hasBeenIdentified = identified;
    if (!identified) return;
    // The exchange empties the queue first, so identifying again does not send the same events
    // twice. Events go ahead of charges, even of a charge that was queued earlier.
    for (auto& [name, parameters] : std::exchange(_dataEvents, {})) Send(name, std::move(parameters));
    for (const Float charge : std::exchange(_charges, {})) SendCharge(charge);
}

void SendUserData::SetUserData(DataProperties properties) {
    if (!_hasBeenIdentified) return _dataProperties.push_back(std::move(properties));
    Log::Info("SET USER DATA -->  PROPERTIES: {} - ", Listed(properties, *_configuration, " - {}:{}"));
    _analytics->Set(Map(properties, *_configuration));
}

void SendUserData::AndroidSetDeviceToken(std::string token) {
    // Kept even when it can't be sent yet, because SetHasBeenIdentified passes it in again once
    // the user is known.
    _androidDeviceToken = std::move(token);
    if (!_hasBeenIdentified || _androidDeviceToken.empty()) return;
    Log::Info("SET USER DATA --> $android_devices: {0}", kMask);
    _analytics->Union(kAndroidDevices, _androidDeviceToken);
    _analytics->Flush();
}

void SendUserData::IosSetDeviceToken(std::vector<std::uint8_t> token) {
    _iosDeviceToken = std::move(token);
    if (!_hasBeenIdentified || _iosDeviceToken.empty()) return;
    _analytics->SetPushDeviceToken(_iosDeviceToken);
    _analytics->Flush();
}

// On identification the queued properties go out before the Android token. When the user leaves,
// the device entry is written straight to the service: the flag is already false, so SetUserData
// would only queue it for the next identification.
void SendUserData::SetHasBeenIdentified(bool identified) {
    _hasBeenIdentified = identified;
    if (identified) {
        for (DataProperties& properties : std::exchange(_dataProperties, {})) SetUserData(std::move(properties));
        return AndroidSetDeviceToken(_androidDeviceToken);
    }
    // The device no longer belongs to the user who is leaving.
    _analytics->Set(Json::Object{{kAndroidDevices, Json::Array{Json("")}}});
    _analytics->Flush();
}

}  // namespace plexo::marketing

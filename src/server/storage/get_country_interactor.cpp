#include "server/storage/get_country_interactor.h"

#include "foundation/global_constants.h"
#include "platform/http/ip_address.h"

namespace plexo::server {
namespace {

namespace Keys = GlobalConstants::PlayerPrefsKeys;

std::string TextOf(const Json& object, std::string_view key) {
    const Json* const member = object.Find(key);
    return member && member->IsString() ? member->AsString() : "";
}

/// Two letters, as "US".
bool IsCountryCode(std::string_view text) {
    return text.size() == 2 && std::ranges::all_of(text, [](char letter) {
               return (letter >= 'A' && letter <= 'Z') || (letter >= 'a' && letter <= 'z');
           });
}

// Each gives nothing for an answer of no use. What is kept must be an address, as a stored one must be to be used, and
// a country code: anything else would be kept in vain, or fill the preferences. The address is kept as the system
// writes it back, so that what is stored is never longer than an address.

std::optional<CountryResponseVo> MapIpStack(const RestAnswer& answer) {
    const std::optional<std::string> ip = CanonicalIpAddress(TextOf(answer.json, "ip"));
    std::string countryCode = TextOf(answer.json, "country_code");
    if (!ip || !IsCountryCode(countryCode)) return std::nullopt;
    return CountryResponseVo{*ip, std::move(countryCode)};
}

/// This one may not know the country.
std::optional<CountryResponseVo> MapIpApi(const RestAnswer& answer) {
    const std::optional<std::string> ip = CanonicalIpAddress(TextOf(answer.json, "query"));
    std::string countryCode = TextOf(answer.json, "countryCode");
    if (!ip || (!countryCode.empty() && !IsCountryCode(countryCode))) return std::nullopt;
    return CountryResponseVo{*ip, std::move(countryCode)};
}

std::optional<CountryResponseVo> MapAmazon(const RestAnswer& answer) {
    const std::optional<std::string> ip = CanonicalIpAddress(answer.body);
    if (!ip) return std::nullopt;
    return CountryResponseVo{*ip};
}

constexpr std::array kMappers{MapIpStack, MapIpApi, MapAmazon};

bool IsWebUrl(std::string_view url) {
    for (const std::string_view scheme : {"http://", "https://"}) {
        if (url.starts_with(scheme)) return url.size() > scheme.size() && url[scheme.size()] != '/';
    }
    return false;
}

}  // namespace

GetCountryInteractor::GetCountryInteractor() {
    _service.OnEnded.Add(this, &GetCountryInteractor::OnAnswer);
    _service.OnError.Add(this, &GetCountryInteractor::OnRefusal);
    _service.OnAborted.Add(this, &GetCountryInteractor::AbortedHandler);
}

void GetCountryInteractor::Interact(const CountryRequestVo& request) {
    if (IsBusy()) return;
    // What was stored is held to the rule of what is kept now, also what an older build kept unchecked.
    const std::string stored = _storage->GetString(Keys::kPlayerIp);
    if (const std::optional<std::string> ip = CanonicalIpAddress(stored)) {
        std::string countryCode = _storage->GetString(Keys::kCountry);
        if (!IsCountryCode(countryCode)) countryCode.clear();
        return EndedHandler({*ip, std::move(countryCode), true});
    }
    // Of no use, and perhaps large: they go now, whether or not a service answers.
    if (!stored.empty()) _storage->Delete(Keys::kPlayerIp);
    if (const std::string country = _storage->GetString(Keys::kCountry); !country.empty() && !IsCountryCode(country))
        _storage->Delete(Keys::kCountry);
    _request = request;
    Log::Warning("Sending IP stack request");
    Ask(0);
}

void GetCountryInteractor::Ask(std::size_t service) {
    _tryNumber = service;
    // Without a host it would be retried for ever, and the next service never asked.
    if (!IsWebUrl(_request.urls.at(service))) {
        Log::Error("The geo-IP service {} has no usable URL: '{}'", service, _request.urls.at(service));
        return OnRefusal({.message = "No URL for the geo-IP service"});
    }
    // No headers: the session's token is none of these services' business.
    _service.Send({.url = _request.urls.at(service), .flags = {.showsDisconectionPopups = false, .retries = false}});
}

void GetCountryInteractor::OnAnswer(const RestAnswer& answer) {
    if (const auto found = kMappers.at(_tryNumber)(answer)) return EndedHandler(*found);
    if (!IsLastService()) return Ask(_tryNumber + 1);
    RaiseError({.message = answer.body});
}

void GetCountryInteractor::OnRefusal(const ResponseErrorDto& error) {
    if (!IsLastService()) return Ask(_tryNumber + 1);
    _report->Fire({ReportErrorExceptionTypes::kNotCountryIsSent, "No country is sended to server"});
    ErrorHandler(error);
}

}  // namespace plexo::server

// The web pages and services outside the game server.
#pragma once

#include "foundation/language.h"
#include "plexo.h"

namespace plexo::platform {
class JsonFields;
}

namespace plexo::server {

/// The names are the keys of the external-URLs file.
enum class UrlType {
    support_en,
    support_es,
    support_pt,
    translations,
    ipstack,
    ip_api,
    ip_amazon,
    terms_en,
    terms_es,
    terms_pt,
    community,
    privacy_policy_es,
    privacy_policy_en,
    privacy_policy_pt,
    currency_rates,
};

constexpr UrlType SupportUrlOf(LanguageType language) {
    if (language == LanguageType::es_ES) return UrlType::support_es;
    return language == LanguageType::pt_BR ? UrlType::support_pt : UrlType::support_en;
}

using ExternalUrls = std::map<std::string, std::string>;

class IExternalUrlsModel {
public:
    virtual void Set(ExternalUrls urls) = 0;
    /// Empty when the file lacks it, which opens nothing.
    virtual std::string Get(UrlType type) const = 0;

protected:
    ~IExternalUrlsModel() = default;
};

struct ExternalUrlsResponseDto {
    std::optional<ExternalUrls> urls;

    void Describe(JsonFields& fields);
};

struct ExternalUrlsResponseVo {
    ExternalUrls urls;
};

/// Throws for a file without "urls".
ExternalUrlsResponseVo MapExternalUrls(const ExternalUrlsResponseDto& dto);

/// A URL of the file that names no scheme is a path on the game server, as the endpoints are, so that it follows
/// whichever server the game is pointed at. The others stay as they are.
ExternalUrls ResolveExternalUrls(ExternalUrls urls, std::string_view serverUrl);

}  // namespace plexo::server

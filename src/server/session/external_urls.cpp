/*
 * Takes the named URLs out of the answer and completes the relative ones with the server's URL.
 */
#include "server/session/external_urls.h"

#include "platform/json/json_mapping.h"
#include "server/rest/mapping.h"

namespace plexo::server {

void ExternalUrlsResponseDto::Describe(JsonFields& fields) {
    fields("urls", urls);
}

ExternalUrlsResponseVo MapExternalUrls(const ExternalUrlsResponseDto& dto) {
    return {Required(dto.urls)};
}

ExternalUrls ResolveExternalUrls(ExternalUrls urls, std::string_view serverUrl) {
    for (auto& [name, url] : urls) {
        // An empty URL is left empty; with the prefix it would pass for a real address.
        if (!url.empty() && url.find("://") == std::string::npos) url.insert(0, serverUrl);
    }
    return urls;
}

}  // namespace plexo::server

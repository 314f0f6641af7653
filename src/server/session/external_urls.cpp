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

}  // namespace plexo::server

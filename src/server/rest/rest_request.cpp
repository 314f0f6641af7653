/*
 * Turns a request into the HTTP message that leaves, and gives an answer's DTO checked access to
 * its headers.
 */
#include "server/rest/rest_request.h"

#include "foundation/exceptions.h"
#include "platform/text/encoding.h"
#include "server/rest/rest_configuration.h"

namespace plexo::server {

using namespace RestHeadersConfiguration;

bool RestRequest::IsRefreshingToken() const {
    return headers.Find(kAuthorization) == RestConfiguration::kIsRefreshingBearerTokenId;
}

HttpRequest RestRequest::ToHttpRequest() const {
    constexpr std::string_view kJson = "application/json; charset=UTF-8";

    HttpRequest request{.method = method, .url = url, .keepAlive = true};
    // Added to the outgoing copy alone: "/login" with the step "abc" leaves as "/login/abc", while
    // this request's own URL stays "/login".
    if (!secretPathStep.empty()) request.url += "/" + PercentEncode(secretPathStep);
    request.headers.Add(kAccept, kJson);
    request.headers.Add(kContentType, kJson);
    for (const HttpHeader& header : headers) request.headers.Add(header.name, header.value);
    if (method == HttpRequestMethod::Post) request.body = body;
    return request;
}

const std::string& RestResponseDto::Header(std::string_view name) const {
    // The match is exact, so the name must be given in lower case.
    const auto found = headers.find(name);
    if (found == headers.end()) throw MapperException(fmt::format("The answer has no header '{}'", name));
    return found->second;
}

GameResponseVo RestResponseDto::GameHeaders() const {
    // Inside an endpoint's map, a missing header ends in the interactor's OnError.
    return {Header(kGameSession), Header(kGameOperation)};
}

}  // namespace plexo::server

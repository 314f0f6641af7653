#pragma once

#include "platform/http/http_message.h"
#include "plexo.h"

namespace plexo::server {

using HttpRequestMethod = HttpMethod;

struct WwwHeaders : HttpHeaders {
    using HttpHeaders::HttpHeaders;

    /// The same entries, in any order.
    bool operator==(const WwwHeaders& other) const;
};

/// What a controller asks of an endpoint. A request with data of its own derives from it and adds fields.
struct RestRequestVo {
    RestRequestVo();
    RestRequestVo(HttpRequestMethod method, std::string url, std::vector<std::string> urlParams = {});
    // Compiled once: nearly every controller makes and drops requests, and each would compile these again.
    RestRequestVo(const RestRequestVo& other);
    RestRequestVo(RestRequestVo&& other) noexcept;
    RestRequestVo& operator=(const RestRequestVo& other);
    RestRequestVo& operator=(RestRequestVo&& other) noexcept;
    ~RestRequestVo();

    /// The URL with each "{PARAM}" filled in turn, percent-encoded unless it already is. Throws RestServiceException
    /// for a parameter that has no placeholder or that would climb the path.
    std::string GetUrlWithParams() const;

    HttpRequestMethod httpRequestMethod = HttpRequestMethod::Get;
    std::string url;
    std::vector<std::string> urlParams;
    /// Left empty, they are taken as the request is sent. A login takes its own before it marks the token.
    std::optional<WwwHeaders> commonHeaders;
    /// Sent after the common ones.
    WwwHeaders extraHeaders;
    /// A credential that travels as the path's last step. It is added as the request leaves, so no log or error has it.
    std::string secretPathStep;
};

/// Every answer in a game room gives the two values that the next request must carry.
struct GameResponseVo {
    std::string gameSession;
    std::string gameOperation;
};

struct GameRestRequestVo : RestRequestVo {
    GameRestRequestVo() = default;
    GameRestRequestVo(HttpRequestMethod method, std::string url, std::string_view gameSession,
                      std::string_view gameOperation);
};

}  // namespace plexo::server

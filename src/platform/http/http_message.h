#pragma once

#include <cstdint>
#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace plexo::platform {

enum class HttpMethod { Get, Post, Put, Delete };

/// "GET", "POST"...
std::string HttpMethodName(HttpMethod method);

struct HttpHeader {
    std::string name;
    std::string value;

    bool operator==(const HttpHeader&) const = default;
};

/// Headers in order. Names are kept in lower case and may repeat.
class HttpHeaders {
public:
    HttpHeaders() = default;
    HttpHeaders(std::initializer_list<HttpHeader> headers);

    void Add(std::string_view name, std::string_view value);
    /// Replaces every header of that name.
    void Set(std::string_view name, std::string_view value);
    /// The first value under a name in any case.
    std::optional<std::string> Find(std::string_view name) const;

    auto begin() const { return _headers.begin(); }
    auto end() const { return _headers.end(); }

private:
    std::vector<HttpHeader> _headers;
};

struct HttpRequest {
    HttpMethod method = HttpMethod::Get;
    std::string url;
    HttpHeaders headers;
    /// Sent with POST and PUT.
    std::string body;
    /// For the whole exchange; 0 waits without limit.
    double timeoutSeconds = 0;
    /// The pool's setting decides when this is not given.
    std::optional<bool> keepAlive;
    /// The largest piece handed to `onFragment`; 0 for whatever arrived in one frame.
    std::size_t fragmentSize = 0;
    /// A longer body, streamed or not, ends the call as an error, so that no answer fills the memory or the disk.
    /// The default suits an answer of an API; files set their own.
    std::uint64_t mostBodyBytes = kApiAnswerBytes;

    static constexpr std::uint64_t kApiAnswerBytes = 8 << 20;
};

/// Why a call ended whose answer was longer than its request allows.
std::string TooLongText(std::uint64_t mostBodyBytes);

struct HttpResponse {
    int status = 0;
    /// The status line's text, such as "Not Found".
    std::string message;
    HttpHeaders headers;
    /// Stays empty when the answer is streamed.
    std::string body;

    bool IsSuccess() const { return status >= 200 && status < 300; }
};

/// The customary text for a status, or the empty text.
std::string HttpStatusMessage(int status);

/// An absolute http or https URL, in pieces that are still percent-encoded.
struct WebUrl {
    bool secure = false;
    /// In lower case, without user name and port.
    std::string host;
    /// At least "/".
    std::string path;
    std::string query;

    /// Nothing for another scheme, a missing host, spaces or control characters.
    static std::optional<WebUrl> Parse(std::string_view url);
    bool IsLoopback() const { return host == "localhost" || host == "127.0.0.1" || host == "[::1]"; }
};

}  // namespace plexo::platform

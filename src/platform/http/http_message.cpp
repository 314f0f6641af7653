/*
 * Holds the pieces of HTTP messages: method names, headers, status texts and URLs. Header names
 * are put in lower case on the way in and again on lookup, which makes Find and Set ignore case.
 * WebUrl::Parse eats its input from the left, so the order of its steps matters: scheme, host,
 * path, then query.
 */
#include "platform/http/http_message.h"

#include <fmt/format.h>

#include <algorithm>

#include "platform/base/enum_names.h"
#include "platform/text/strings.h"

namespace plexo::platform {

std::string HttpMethodName(HttpMethod method) {
    return ToUpper(EnumName(method));
}

HttpHeaders::HttpHeaders(std::initializer_list<HttpHeader> headers) {
    for (const HttpHeader& header : headers) Add(header.name, header.value);
}

void HttpHeaders::Add(std::string_view name, std::string_view value) {
    _headers.push_back({ToLower(name), std::string(value)});
}

void HttpHeaders::Set(std::string_view name, std::string_view value) {
    // Copied before the erase, since name and value may be views into a header that is about to
    // go.
    HttpHeader header{ToLower(name), std::string(value)};
    std::erase_if(_headers, [&](const HttpHeader& old) { return old.name == header.name; });
    _headers.push_back(std::move(header));
}

std::optional<std::string> HttpHeaders::Find(std::string_view name) const {
    const auto header = std::ranges::find(_headers, ToLower(name), &HttpHeader::name);
    return header == _headers.end() ? std::nullopt : std::optional(header->value);
}

std::string HttpStatusMessage(int status) {
    switch (status) {
        case 200: return "OK";
        case 204: return "No Content";
        case 206: return "Partial Content";
        case 304: return "Not Modified";
        case 400: return "Bad Request";
        case 401: return "Unauthorized";
        case 403: return "Forbidden";
        case 404: return "Not Found";
        case 405: return "Method Not Allowed";
        case 500: return "Internal Server Error";
        case 502: return "Bad Gateway";
        case 503: return "Service Unavailable";
        case 504: return "Gateway Timeout";
        default: return "";
    }
}

std::optional<WebUrl> WebUrl::Parse(std::string_view url) {
    // As unsigned char, bytes of 0x80 and above stay above the blank; as a signed char they would
    // be negative and refused.
    if (std::ranges::any_of(url, [](unsigned char c) { return c <= ' ' || c == 0x7F; })) return std::nullopt;
    const auto takeUntil = [&url](std::string_view stops) {
        // When no stop is found, find_first_of gives npos and the whole rest is taken.
        const std::string_view taken = url.substr(0, url.find_first_of(stops));
        url.remove_prefix(taken.size());
        return taken;
    };

    const std::string scheme = ToLower(takeUntil(":"));
    if ((scheme != "http" && scheme != "https") || !url.starts_with("://")) return std::nullopt;
    url.remove_prefix(3);

    std::string_view host = takeUntil("/?#");
    // Without an '@', npos + 1 wraps to 0 and nothing is removed.
    host.remove_prefix(host.rfind('@') + 1);
    // "Example.com:8080" is cut to "Example.com", and "[::1]:80" to "[::1]". A '[' that is not
    // closed gives a length of 0, which is refused below.
    host = host.substr(0, host.starts_with('[') ? host.find(']') + 1 : host.find(':'));
    if (host.empty()) return std::nullopt;

    const std::string_view path = takeUntil("?#");
    const std::string_view query = url.starts_with('?') ? takeUntil("#").substr(1) : "";
    return WebUrl{scheme == "https", ToLower(host), std::string(path.empty() ? "/" : path), std::string(query)};
}

std::string TooLongText(std::uint64_t mostBodyBytes) {
    return fmt::format("The answer is longer than {} bytes", mostBodyBytes);
}

}  // namespace plexo::platform

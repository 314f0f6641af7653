/*
 * Builds the requests that controllers hand to endpoints and fills their URL templates.
 * GetUrlWithParams puts one escaped parameter after another into a copy of the template, so the
 * same request can be sent again.
 */
#include "server/rest/rest_request_vo.h"

#include "foundation/exceptions.h"
#include "platform/text/encoding.h"
#include "server/rest/rest_configuration.h"

namespace plexo::server {
namespace {

constexpr std::string_view kPlaceholder = "{PARAM}";

// True for "%2F", false for "%2" or "%zz". The digits are taken as unsigned char because
// std::isxdigit is undefined for negative values.
bool StartsWithEscape(std::string_view text) {
    const auto isHex = [](unsigned char digit) { return std::isxdigit(digit) != 0; };
    return text.size() >= 3 && text[0] == '%' && isHex(text[1]) && isHex(text[2]);
}

// A parameter may come from a deep link, so it must not be able to choose where a signed-in request goes.
std::string Escape(std::string_view parameter) {
    // Decoded for this check alone, so "%2e%2e" is refused just as ".." is.
    const std::string decoded = PercentDecode(parameter);
    if (decoded == "." || decoded == "..") throw RestServiceException("A URL parameter may not be " + decoded);

    std::string escaped;
    for (std::size_t i = 0; i < parameter.size(); ++i) {
        // Goes character by character, exempting a percent sign only where it opens an escape:
        // "a%20b%" becomes "a%20b%25", so the existing escape is not encoded twice.
        escaped += PercentEncode(parameter.substr(i, 1), StartsWithEscape(parameter.substr(i)) ? "%" : "");
    }
    return escaped;
}

}  // namespace

bool WwwHeaders::operator==(const WwwHeaders& other) const {
    // Taking both ends makes lists of different length unequal, and a repeated entry must occur
    // equally often in both.
    return std::is_permutation(begin(), end(), other.begin(), other.end());
}

RestRequestVo::RestRequestVo() = default;
RestRequestVo::RestRequestVo(const RestRequestVo& other) = default;
RestRequestVo::RestRequestVo(RestRequestVo&& other) noexcept = default;
RestRequestVo& RestRequestVo::operator=(const RestRequestVo& other) = default;
RestRequestVo& RestRequestVo::operator=(RestRequestVo&& other) noexcept = default;
RestRequestVo::~RestRequestVo() = default;

RestRequestVo::RestRequestVo(HttpRequestMethod method, std::string url, std::vector<std::string> urlParams)
    : httpRequestMethod(method), url(std::move(url)), urlParams(std::move(urlParams)) {}

std::string RestRequestVo::GetUrlWithParams() const {
    std::string filled = url;
    for (const std::string& parameter : urlParams) {
        // Takes the first placeholder left: "/u/{PARAM}/g/{PARAM}" with "7" and "a b" gives
        // "/u/7/g/a%20b". Escaped braces keep a parameter from passing for a placeholder.
        const std::size_t place = filled.find(kPlaceholder);
        if (place == std::string::npos) throw RestServiceException("More parameters than placeholders in " + url);
        filled.replace(place, kPlaceholder.size(), Escape(parameter));
    }
    return filled;
}

GameRestRequestVo::GameRestRequestVo(HttpRequestMethod method, std::string url, std::string_view gameSession,
                                     std::string_view gameOperation)
    : RestRequestVo(method, std::move(url)) {
    // Kept apart from the common headers, which can then still be built at sending.
    extraHeaders.Add(RestHeadersConfiguration::kGameOperation, gameOperation);
    extraHeaders.Add(RestHeadersConfiguration::kGameSession, gameSession);
}

}  // namespace plexo::server

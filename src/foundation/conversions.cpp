/*
 * Stateless conversions of times, URL text and names, where each function works from its argument
 * alone. The text functions differ in their unit: UrlEncode and ToUnderscoreCase go byte by byte,
 * while FirstCharToUpper decodes UTF-8 first. The time functions take whole counts, milliseconds
 * in one and seconds in the other.
 */
#include "foundation/conversions.h"

#include "platform/base/numbers.h"
#include "platform/text/strings.h"

namespace plexo::foundation {

// 90,000,000 ms are 25 hours, about 1.04 days, and give 2. The same wait below zero gives -1,
// since ceil rounds towards the larger value.
Int DateOperations::GetDaysLeftFromMiliseconds(Long milliseconds) {
    // The server's waits are outside data: one of millions of years is as good as the longest that an Int can count.
    const double days = std::ceil(static_cast<float>(milliseconds) / 1000 / 60 / 60 / 24);
    // Clamped while still a double, because casting a value outside Int's range is undefined.
    return static_cast<Int>(std::clamp<double>(days, std::numeric_limits<Int>::min(), std::numeric_limits<Int>::max()));
}

DateTime UnixTimeConverter::FromUnixTime(Long seconds) {
    return FromUnixMilliseconds(CheckedMultiply(seconds, 1000));
}

std::string HttpUtility::UrlEncode(std::string_view text) {
    constexpr std::string_view kKeptMarks = "!'()*-._";

    std::string encoded;
    for (const char character : text) {
        // std::isalnum is undefined for a negative char, so the byte is made unsigned first.
        const auto byte = static_cast<unsigned char>(character);
        if (byte < 128 && (std::isalnum(byte) || kKeptMarks.find(character) != kKeptMarks.npos)) {
            encoded += character;
        } else {
            // A character outside ASCII takes one escape for each of its UTF-8 bytes: "é" becomes
            // "%c3%a9".
            encoded += character == ' ' ? "+" : fmt::format("%{:02x}", byte);
        }
    }
    return encoded;
}

std::string ToUnderscoreCase(std::string_view name) {
    std::string separated;
    for (const char character : name) {
        // Each capital after the first character starts a new word, so "HTTPCode" gives
        // "h_t_t_p_code".
        if (!separated.empty() && character >= 'A' && character <= 'Z') separated += '_';
        separated += character;
    }
    return ToLower(separated);
}

std::string FirstCharToUpper(std::string_view text) {
    if (text.empty()) throw std::invalid_argument("Input is empty");
    const std::u32string characters = DecodeUtf8(text);
    // Cut by character and not by byte, so that a first letter of several bytes stays whole.
    return ToUpper(EncodeUtf8(characters.substr(0, 1))) + EncodeUtf8(characters.substr(1));
}

}  // namespace plexo::foundation

/*
 * Encodes bytes as percent escapes, Base64 or hexadecimal, and decodes the first two. The
 * functions keep no state and treat a string as raw bytes, so UTF-8 text is escaped byte by byte.
 * Both Base64 directions shift their input through a small bit buffer and emit a unit as soon as
 * enough bits are there.
 */
#include "platform/text/encoding.h"

#include <fmt/format.h>

#include <charconv>

#include "platform/text/strings.h"

namespace plexo::platform {
namespace {

constexpr std::string_view kBase64 = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
constexpr std::string_view kLettersAndDigits = kBase64.substr(0, 62);

bool IsAmong(char c, std::string_view characters) {
    return characters.find(c) != characters.npos;
}

}  // namespace

std::string PercentEncode(std::string_view text, std::string_view alsoKept) {
    std::string result;
    for (const char c : text) {
        if (IsAmong(c, kLettersAndDigits) || IsAmong(c, "-._~") || IsAmong(c, alsoKept)) {
            result += c;
        } else {
            result += fmt::format("%{:02X}", static_cast<unsigned char>(c));
        }
    }
    return result;
}

std::string PercentDecode(std::string_view text) {
    std::string result;
    while (!text.empty()) {
        unsigned char byte = 0;
        // Both characters after the "%" must be hexadecimal digits, which the end pointer proves:
        // "%41" gives "A", while "%4G" yields a plain "%" and reading goes on at the "4".
        const bool isEscape = text.front() == '%' && text.size() >= 3 &&
                              std::from_chars(text.data() + 1, text.data() + 3, byte, 16).ptr == text.data() + 3;
        result += isEscape ? static_cast<char>(byte) : text.front();
        text.remove_prefix(isEscape ? 3 : 1);
    }
    return result;
}

// "+" is replaced before decoding, so that an escaped plus, "%2B", comes out as "+" and not as a
// space.
std::string QueryDecode(std::string_view text) {
    return PercentDecode(ReplaceAll(text, "+", " "));
}

std::string Base64Encode(std::string_view bytes) {
    std::string text;
    unsigned pending = 0;
    int bits = 0;
    for (const char byte : bytes) {
        pending = pending << 8 | static_cast<unsigned char>(byte);
        for (bits += 8; bits >= 6; bits -= 6) text += kBase64[pending >> (bits - 6) & 0x3F];
    }
    // One or two bytes left over leave 2 or 4 bits, filled up with zeros on the right: "M" (77)
    // gives 19 and then 16, so "TQ==".
    if (bits > 0) text += kBase64[pending << (6 - bits) & 0x3F];
    return text.append((4 - text.size() % 4) % 4, '=');
}

std::optional<std::string> Base64Decode(std::string_view text) {
    std::string digits(text);
    std::erase_if(digits, [](char c) { return IsAmong(c, kWhiteSpace); });
    if (digits.size() % 4 != 0) return std::nullopt;
    // At most two "=" are padding; one left anywhere else is not in the alphabet and fails the
    // lookup below.
    for (int padding = 0; padding < 2 && digits.ends_with('='); ++padding) digits.pop_back();

    std::string bytes;
    std::size_t pending = 0;
    int bits = 0;
    for (const char digit : digits) {
        const std::size_t value = kBase64.find(digit);
        if (value == kBase64.npos) return std::nullopt;
        pending = pending << 6 | value;
        // Bits that do not fill a byte at the end are dropped: "TQ==" holds 12 bits, of which 8
        // make "M".
        for (bits += 6; bits >= 8; bits -= 8) bytes += static_cast<char>(pending >> (bits - 8));
    }
    return bytes;
}

std::string HexEncode(std::string_view bytes) {
    std::string text;
    for (const char byte : bytes) text += fmt::format("{:02x}", static_cast<unsigned char>(byte));
    return text;
}

}  // namespace plexo::platform

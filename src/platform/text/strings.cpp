/*
 * Basic string operations, with UTF-8 read and written by hand. Decoding and counting both go
 * through TakeCharacter, so they agree on what one character is, and malformed input becomes a
 * replacement character instead of an error. Case changes work on bytes and cover only ASCII and
 * the Latin-1 letters, without changing a text's length.
 */
#include "platform/text/strings.h"

#include <algorithm>
#include <bit>
#include <charconv>

namespace plexo::platform {
namespace {

constexpr char32_t kReplacement = 0xFFFD;
constexpr unsigned char kCaseBit = 0x20;

char LowerAscii(char c) {
    return c >= 'A' && c <= 'Z' ? static_cast<char>(c | kCaseBit) : c;
}

// In UTF-8 the Latin-1 letters follow the byte C3, and their two cases differ in the same bit as ASCII's.
std::string ChangeCase(std::string_view text, bool toUpper) {
    std::string result(text);
    unsigned char previous = 0;
    for (char& c : result) {
        // Clearing the case bit gives the upper-case form to test: the second byte of "é", A9,
        // becomes 89, that of "É". After C3, 97 is excluded because it is the multiplication sign,
        // whose partner B7 is the division sign.
        const auto upper = static_cast<unsigned char>(c & ~kCaseBit);
        const bool isLetter =
            previous == 0xC3 ? upper >= 0x80 && upper <= 0x9E && upper != 0x97 : upper >= 'A' && upper <= 'Z';
        // Taken before the byte is changed, so that the next one is judged by the original text.
        previous = static_cast<unsigned char>(c);
        if (isLetter) c = static_cast<char>(toUpper ? upper : upper | kCaseBit);
    }
    return result;
}

bool IsScalar(char32_t c) {
    return c <= 0x10FFFF && (c < 0xD800 || c > 0xDFFF);
}

std::size_t EncodedSize(char32_t c) {
    return c < 0x80 ? 1 : c < 0x800 ? 2 : c < 0x10000 ? 3 : 4;
}

// The text must not be empty. The lead byte's leading ones give the sequence's size. On malformed
// input only the lead is consumed, so reading resumes at the very next byte and a valid character
// there is not lost.
char32_t TakeCharacter(std::string_view& text) {
    const auto lead = static_cast<unsigned char>(text.front());
    text.remove_prefix(1);
    const auto size = static_cast<std::size_t>(std::countl_one(lead));
    if (size == 0) return lead;
    // A single leading one marks a continuation byte without a lead.
    if (size == 1 || size > 4 || text.size() < size - 1) return kReplacement;

    char32_t character = lead & (0x7F >> size);
    for (const char byte : text.substr(0, size - 1)) {
        if ((byte & 0xC0) != 0x80) return kReplacement;
        character = character << 6 | (byte & 0x3F);
    }
    // The size check refuses overlong spellings: C0 80 decodes to 0, which needs one byte, not
    // two.
    if (!IsScalar(character) || EncodedSize(character) != size) return kReplacement;
    text.remove_prefix(size - 1);
    return character;
}

}  // namespace

std::string_view Trim(std::string_view text, std::string_view characters) {
    // When nothing but `characters` is found, npos is capped to the size and the text becomes
    // empty; below, npos + 1 then wraps to 0.
    text.remove_prefix(std::min(text.size(), text.find_first_not_of(characters)));
    return text.substr(0, text.find_last_not_of(characters) + 1);
}

// Gives one piece more than there are separators, empty ones included: "a,," gives "a", "" and "",
// and an empty text gives one empty piece.
std::vector<std::string> Split(std::string_view text, char separator) {
    std::vector<std::string> pieces;
    for (;;) {
        const std::size_t end = text.find(separator);
        pieces.emplace_back(text.substr(0, end));
        if (end == text.npos) return pieces;
        text.remove_prefix(end + 1);
    }
}

std::string Join(std::span<const std::string> pieces, std::string_view separator) {
    std::string result;
    for (const std::string& piece : pieces) {
        // Compares addresses, not contents, so a later piece equal to the first still gets its
        // separator.
        if (&piece != pieces.data()) result += separator;
        result += piece;
    }
    return result;
}

std::string ReplaceAll(std::string_view text, std::string_view from, std::string_view to) {
    std::string result;
    // An empty `from` would be found at 0 forever, so it replaces nothing. Inserted text is not
    // searched again.
    for (std::size_t at; !from.empty() && (at = text.find(from)) != text.npos; text.remove_prefix(at + from.size())) {
        result.append(text.substr(0, at)).append(to);
    }
    return result.append(text);
}

bool Contains(std::string_view text, std::string_view part) {
    return text.find(part) != text.npos;
}

// Folds ASCII letters only, so unlike after ToLower, "É" and "é" differ here.
bool EqualsIgnoreCase(std::string_view a, std::string_view b) {
    return std::ranges::equal(a, b, {}, LowerAscii, LowerAscii);
}

std::string ToLower(std::string_view text) {
    return ChangeCase(text, false);
}

std::string ToUpper(std::string_view text) {
    return ChangeCase(text, true);
}

std::u32string DecodeUtf8(std::string_view text) {
    std::u32string characters;
    characters.reserve(text.size());
    while (!text.empty()) characters += TakeCharacter(text);
    return characters;
}

std::string EncodeUtf8(std::u32string_view characters) {
    constexpr unsigned char kLeads[] = {0x00, 0xC0, 0xE0, 0xF0};
    std::string text;
    for (char32_t character : characters) {
        if (!IsScalar(character)) character = kReplacement;
        std::size_t following = EncodedSize(character) - 1;
        // The lead mark is chosen by the number of bytes that follow. For U+20AC that is 2: E0
        // with the top bits 2 gives E2, then 82 and AC.
        text += static_cast<char>(kLeads[following] | character >> 6 * following);
        while (following-- > 0) text += static_cast<char>(0x80 | (character >> 6 * following & 0x3F));
    }
    return text;
}

std::size_t Utf8Length(std::string_view text) {
    std::size_t length = 0;
    for (; !text.empty(); ++length) TakeCharacter(text);
    return length;
}

std::string SubstituteAll(std::string_view format, std::span<const std::string> arguments) {
    std::string result;
    while (!format.empty()) {
        // Of a doubled brace one is dropped here and the other is copied below.
        if (format.starts_with("{{") || format.starts_with("}}")) {
            format.remove_prefix(1);
        } else if (format.front() == '{') {
            std::size_t index = 0;
            const auto [end, error] = std::from_chars(format.begin() + 1, format.end(), index);
            // Anything but a plain index within range stays as written: with two arguments, "{7}"
            // is copied. Arguments go in unscanned, so braces inside them have no effect.
            if (error == std::errc() && end != format.end() && *end == '}' && index < arguments.size()) {
                result += arguments[index];
                format = {end + 1, format.end()};
                continue;
            }
        }
        result += format.front();
        format.remove_prefix(1);
    }
    return result;
}

}  // namespace plexo::platform

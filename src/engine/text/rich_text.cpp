/*
 * Turns marked-up UTF-8 into a flat list of characters, each with the size, colour and line height
 * in force where it stands. ReadRichText walks the decoded text once and keeps a byte offset
 * alongside. At a '<' it lets Styles try the tag, which pushes a value onto the stack of its kind
 * or pops one off. ShownText makes the same walk and keeps the codes alone.
 */
#include "engine/text/rich_text.h"

#include <charconv>

#include "platform/text/strings.h"

namespace plexo::engine {
namespace {

using namespace platform;

constexpr std::size_t kLongestTag = 32;
constexpr float kLongestLength = 2000;

/// A number of `unit`s, or a number per cent of `whole`.
std::optional<float> ReadLength(std::string_view text, float unit, float whole) {
    float number = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
    const std::string_view suffix = text.substr(static_cast<std::size_t>(end - text.data()));
    if (error != std::errc() || (!suffix.empty() && suffix != "%")) return std::nullopt;
    const float length = suffix.empty() ? number * unit : number * whole / 100;
    // Zero, negative and NaN lengths fail the first comparison and infinity the second, so their
    // tags are refused. With a whole of 36, "50%" gives 18.
    return length > 0 && length <= kLongestLength ? std::optional(length) : std::nullopt;
}

/// The values of one kind of tag that are open, the innermost last.
template <class T>
class OpenTags {
public:
    bool Open(std::optional<T> value) {
        if (value) _values.push_back(*value);
        return value.has_value();
    }
    bool Close() {
        if (_values.empty()) return false;
        _values.pop_back();
        return true;
    }
    std::optional<T> Current() const { return _values.empty() ? std::nullopt : std::optional(_values.back()); }

private:
    std::vector<T> _values;
};

struct Styles {
    /// Takes what stands between the angle brackets; false when that is no tag.
    bool Apply(std::string_view tag, const TextFormat& format, float naturalLineHeight) {
        const std::size_t equals = std::min(tag.find('='), tag.size());
        const std::string name = ToLower(tag.substr(0, equals));
        const std::string_view value = Trim(tag.substr(equals), "=\"");
        if (name == "color") return colors.Open(Color::Parse(value));
        // Per cent refers to the format's size, not to that of an enclosing size tag, so nested
        // tags do not compound.
        if (name == "size") return sizes.Open(ReadLength(value, 1, format.size));
        if (name == "line-height") {
            return lineHeights.Open(ReadLength(value, format.lineHeightUnit, naturalLineHeight * format.size));
        }
        if (name == "/color") return colors.Close();
        if (name == "/size") return sizes.Close();
        return name == "/line-height" && lineHeights.Close();
    }

    // With a stack for each kind, tags of different kinds may close in another order than they
    // opened.
    OpenTags<Color> colors;
    OpenTags<float> sizes;
    OpenTags<float> lineHeights;
};

std::size_t BytesTaken(char32_t code, std::string_view from) {
    // A replacement character that the text does not spell out itself stands for a malformed byte
    // and counts as one. Otherwise the code gives the length: U+20AC takes 3 bytes.
    if (code == U'\uFFFD' && !from.starts_with("\xEF\xBF\xBD")) return 1;
    return code < 0x80 ? 1 : code < 0x800 ? 2 : code < 0x10000 ? 3 : 4;
}

}  // namespace

std::vector<StyledCharacter> ReadRichText(std::string_view text, const TextFormat& format, float naturalLineHeight) {
    std::vector<StyledCharacter> characters;
    characters.reserve(text.size());
    Styles styles;
    std::size_t offset = 0;
    std::size_t tagEnd = 0;
    for (const char32_t code : format.upperCase ? DecodeUtf8(ToUpper(text)) : DecodeUtf8(text)) {
        const std::string_view rest = text.substr(std::min(offset, text.size()));
        if (format.rich && code == '<' && offset >= tagEnd) {
            const std::size_t close = rest.substr(0, kLongestTag).find('>');
            if (close != rest.npos && styles.Apply(rest.substr(1, close - 1), format, naturalLineHeight)) {
                // For "<size=20>A" at offset 0, close is 8 and tagEnd becomes 9. The tag's own
                // characters lie before that and are skipped, and A is the first one kept.
                tagEnd = offset + close + 1;
            }
        }
        if (offset >= tagEnd) {
            characters.push_back({code, offset, styles.sizes.Current().value_or(format.size), styles.colors.Current(),
                                  styles.lineHeights.Current()});
        }
        offset += BytesTaken(code, rest);
    }
    return characters;
}

std::string ShownText(std::string_view text, const TextFormat& format) {
    std::u32string shown;
    for (const StyledCharacter& character : ReadRichText(text, format, 1)) shown += character.code;
    return EncodeUtf8(shown);
}

}  // namespace plexo::engine

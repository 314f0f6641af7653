/*
 * Reads a YAML file into Values that know their lines. The whole text is masked first, yaml-cpp
 * parses the masked text, and Convert walks the nodes, unmasking each scalar before its type is
 * decided. Masking leaves line breaks alone, so the parser's line numbers still fit the file.
 * Errors of the parser and of the conversion both leave through Place::Fail.
 */
#include <fmt/format.h>
#include <yaml-cpp/yaml.h>

#include <charconv>
#include <set>

#include "platform/files/files.h"
#include "tools/packer/value.h"

namespace plexo::packer {
namespace {

// Punctuation inside ${...} is hidden from the YAML parser as private-use characters, so that expressions need no
// quotes. So is the # of a colour, which would begin a comment, and every question mark, at which this parser would
// end a text inside brackets.
constexpr std::string_view kMask = "\xEE\x80";
// The position here is the code: ':' is at 6 and becomes the mask followed by 0x86. Unmask counts
// on the same order.
constexpr std::string_view kPunctuation = "?{}[],:#'\"";

// Takes at least three hex digits with no letter after them: "#fff" is a colour, while "#ab" and
// "#defined" are not.
bool StartsWithColour(std::string_view text) {
    if (!text.starts_with('#')) return false;
    const std::size_t end = std::min(text.find_first_not_of("0123456789ABCDEFabcdef", 1), text.size());
    return end > 3 && (end == text.size() || !std::isalpha(static_cast<unsigned char>(text[end])));
}

std::string MaskPunctuation(std::string_view text) {
    std::string masked;
    bool inExpression = false;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        // `$${` opens no expression. The flag is set before the masking test and cleared after it,
        // so both braces are masked too; a line break ends an expression left open.
        if (c == '{' && i > 0 && text[i - 1] == '$' && (i < 2 || text[i - 2] != '$')) inExpression = true;
        const std::size_t index = kPunctuation.find(c);
        if (index != kPunctuation.npos && (inExpression || c == '?' || StartsWithColour(text.substr(i)))) {
            masked.append(kMask).push_back(static_cast<char>(0x80 + index));
        } else {
            masked.push_back(c);
        }
        if (c == '}' || c == '\n') inExpression = false;
    }
    return masked;
}

std::string Unmask(std::string text) {
    for (std::size_t at = 0; (at = text.find(kMask, at)) != text.npos; ++at) {
        const std::size_t index = static_cast<unsigned char>(text[at + kMask.size()]) - 0x80u;
        // An index outside the table belongs to a character that was in the file itself, which
        // stays as it is.
        if (index < kPunctuation.size()) text.replace(at, kMask.size() + 1, 1, kPunctuation[index]);
    }
    return text;
}

template <class T>
bool ParseAll(std::string_view text, T& number) {
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
    return error == std::errc() && end == text.data() + text.size();
}

Value::Data PlainScalar(std::string text) {
    if (text == "true" || text == "false") return text == "true";
    const std::string_view digits = std::string_view(text).substr(text.starts_with('-'));
    // "007" and "-05" stay text, so that codes keep their zeros; "0" and "0.5" are numbers. Words
    // such as "inf" fail the test for a first digit or dot.
    const bool isCode = digits.size() > 1 && digits[0] == '0' && digits[1] != '.';
    if (isCode || digits.find_first_of("0123456789.") != 0) return text;
    // Whole numbers come first, so "3" is an integer and "3.0" a double. One too large for 64 bits
    // becomes a double.
    if (std::int64_t whole = 0; ParseAll(text, whole)) return whole;
    if (double real = 0; ParseAll(text, real)) return real;
    return text;
}

// Each Place made here points at the SourceFile, which must therefore outlive the Values.
class Reader {
public:
    explicit Reader(const SourceFile& file) : _file(file), _text(MaskPunctuation(ReadFile(file.path))) {}

    Value::List Documents() const {
        try {
            Value::List documents;
            for (const YAML::Node& node : YAML::LoadAll(_text)) documents.push_back(Convert(node, At(node.Mark())));
            return documents;
        } catch (const YAML::Exception& error) {
            At(error.mark).Fail(error.msg);
        }
    }

private:
    Place At(const YAML::Mark& mark) const { return {&_file, mark.line + 1}; }

    Value Convert(const YAML::Node& node, Place place) const {
        if (node.IsScalar()) {
            std::string text = Unmask(node.Scalar());
            // yaml-cpp tags a quoted scalar "!", so a quoted "5" stays text.
            return {node.Tag() == "!" ? Value::Data(std::move(text)) : PlainScalar(std::move(text)), place};
        }
        if (node.IsSequence()) {
            Value::List items;
            for (const YAML::Node& item : node) items.push_back(Convert(item, At(item.Mark())));
            return {std::move(items), place};
        }
        if (!node.IsMap()) return {{}, place};

        Value::Map members;
        std::set<std::string> keys;
        for (const auto& member : node) {
            const Place keyPlace = At(member.first.Mark());
            if (!member.first.IsScalar()) keyPlace.Fail("a key must be a text; is a quote missing?");
            std::string key = Unmask(member.first.Scalar());
            if (!keys.insert(key).second) keyPlace.Fail(fmt::format("'{}' is given twice", key));
            // The value takes its key's place, so an error about it names the line of the key.
            members.push_back({std::move(key), Convert(member.second, keyPlace)});
        }
        return {std::move(members), place};
    }

    const SourceFile& _file;
    std::string _text;
};

}  // namespace

Value::List ReadYaml(const SourceFile& file) {
    return Reader(file).Documents();
}

}  // namespace plexo::packer

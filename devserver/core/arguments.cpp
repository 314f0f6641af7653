#include "devserver/core/arguments.h"

#include <fmt/format.h>

#include <utility>

#include "platform/base/numbers.h"
#include "platform/text/strings.h"

namespace plexo::devserver {

using platform::Json;

Arguments::Arguments(std::string_view line) : _rest(platform::Trim(line)) {}

bool Arguments::Take(std::string_view word) {
    if (Peek() != word) return false;
    Word();
    return true;
}

std::string Arguments::Word() {
    if (AtEnd()) throw ControlError("An argument is missing");
    const std::string_view word = Peek();
    _rest = platform::Trim(_rest.substr(word.size()));
    return std::string(word);
}

std::int64_t Arguments::Integer() {
    const std::string word = Word();
    if (const auto number = platform::ParseInteger(word)) return *number;
    throw ControlError(fmt::format("\"{}\" is not a whole number", word));
}

std::int64_t Arguments::Count() {
    const std::int64_t number = Integer();
    if (number < 0) throw ControlError(fmt::format("{} is negative", number));
    return number;
}

double Arguments::Amount() {
    const std::string word = Word();
    if (const auto number = platform::ParseReal(word); number && *number >= 0) return *number;
    throw ControlError(fmt::format("\"{}\" is not a number of 0 or more", word));
}

std::string Arguments::Rest() {
    return std::string(std::exchange(_rest, {}));
}

Json Arguments::Value() {
    if (AtEnd()) throw ControlError("A value is missing");
    const std::string text = Rest();
    try {
        return Json::Parse(text);
    } catch (const platform::JsonError& error) {
        if (text.find_first_of("{[\"") == 0) throw ControlError(error.what());
        return text;
    }
}

std::string_view Arguments::Peek() const {
    return _rest.substr(0, _rest.find_first_of(platform::kWhiteSpace));
}

}  // namespace plexo::devserver

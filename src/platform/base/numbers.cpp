/*
 * Parses a trimmed text as one number, giving nothing unless all of it is used.
 */
#include "platform/base/numbers.h"

#include <charconv>
#include <stdexcept>

#include "platform/text/strings.h"

namespace plexo::platform {
namespace {

template <class T>
std::optional<T> ParseWhole(std::string_view text) {
    text = Trim(text);
    // from_chars takes a minus but no plus. "+5" becomes "5", while "+-5" keeps its plus and so
    // fails.
    if (text.starts_with('+') && !text.starts_with("+-")) text.remove_prefix(1);
    T value{};
    const auto [end, error] = std::from_chars(text.begin(), text.end(), value);
    // "12x" stops early and is turned down; an empty text is an error already.
    return error == std::errc() && end == text.end() ? std::optional(value) : std::nullopt;
}

}  // namespace

void detail::ThrowOverflow() {
    throw std::overflow_error("A number is out of range");
}

std::optional<std::int64_t> ParseInteger(std::string_view text) {
    return ParseWhole<std::int64_t>(text);
}

std::optional<double> ParseReal(std::string_view text) {
    const std::optional<double> value = ParseWhole<double>(text);
    // from_chars also reads "inf" and "nan".
    return value && std::isfinite(*value) ? value : std::nullopt;
}

}  // namespace plexo::platform

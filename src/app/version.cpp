/*
 * Turns dotted text into a list of numbers and back, and compares versions.
 */
#include "app/version.h"

#include <fmt/ranges.h>

#include "foundation/global_constants.h"
#include "platform/base/numbers.h"
#include "platform/text/strings.h"
#include "plexo.h"

namespace plexo::app {

std::strong_ordering Version::operator<=>(const Version&) const = default;
bool Version::operator==(const Version&) const = default;

std::optional<Version> Version::Parse(std::string_view text) {
    Version version;
    for (const std::string& piece : Split(text, '.')) {
        // A piece that is no integer becomes -1, so the single test below refuses it along with
        // negative numbers.
        const std::optional<int> number = TryCast<int>(ParseInteger(piece).value_or(-1));
        if (!number || *number < 0) return std::nullopt;
        version._numbers.push_back(*number);
    }
    // Both "1" and "1.2.3.4.5" are refused.
    if (version._numbers.size() < 2 || version._numbers.size() > 4) return std::nullopt;
    return version;
}

Version Version::Installed() {
    // Throws std::bad_optional_access if the constant does not parse.
    return Parse(GlobalConstants::kApplicationVersion).value();
}

std::string Version::ToString() const {
    return fmt::to_string(fmt::join(_numbers, "."));
}

}  // namespace plexo::app

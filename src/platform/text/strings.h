#pragma once

#include <fmt/format.h>

#include <initializer_list>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace plexo::platform {

inline constexpr std::string_view kWhiteSpace = " \t\n\v\f\r";

/// A view into `text` without the given characters at either end.
std::string_view Trim(std::string_view text, std::string_view characters = kWhiteSpace);
/// Empty pieces are kept, so there is always at least one.
std::vector<std::string> Split(std::string_view text, char separator);
std::string Join(std::span<const std::string> pieces, std::string_view separator);
std::string ReplaceAll(std::string_view text, std::string_view from, std::string_view to);
bool Contains(std::string_view text, std::string_view part);

/// For keys and names: only ASCII letters are folded.
bool EqualsIgnoreCase(std::string_view a, std::string_view b);
/// ASCII and Latin-1 letters, which covers the game's languages. All else is kept.
std::string ToLower(std::string_view text);
std::string ToUpper(std::string_view text);

/// Each malformed byte becomes U+FFFD.
std::u32string DecodeUtf8(std::string_view text);
std::string EncodeUtf8(std::u32string_view characters);
/// The number of characters, not of bytes.
std::size_t Utf8Length(std::string_view text);

std::string SubstituteAll(std::string_view format, std::span<const std::string> arguments);

/// Fills "{0}", "{1}"...; "{{" and "}}" give one brace. Anything else, a missing argument's placeholder included, stays
/// as written, so a translation is safe as the format.
template <class... Args>
std::string Substitute(std::string_view format, const Args&... arguments) {
    const std::initializer_list<std::string> texts{fmt::to_string(arguments)...};
    return SubstituteAll(format, texts);
}

}  // namespace plexo::platform

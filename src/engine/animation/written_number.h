#pragma once

#include <charconv>
#include <cmath>
#include <optional>
#include <string_view>

namespace plexo::engine {

/// A number that content writes as a map's key or inside a text; nothing unless all of the text is one.
template <class T>
std::optional<T> ParseWritten(std::string_view text) {
    T number{};
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
    if (error != std::errc() || end != text.data() + text.size() || !std::isfinite(number)) return std::nullopt;
    return number;
}

}  // namespace plexo::engine

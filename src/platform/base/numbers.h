#pragma once

#include <cmath>
#include <concepts>
#include <cstdint>
#include <limits>
#include <optional>
#include <string_view>
#include <utility>

namespace plexo::platform {

namespace detail {
/// Throws std::overflow_error.
[[noreturn]] void ThrowOverflow();
}  // namespace detail

/// The value as a `To`, a real cut toward zero; nothing when it does not fit or is not a number.
template <std::integral To, class From>
std::optional<To> TryCast(From value) {
    if constexpr (std::floating_point<From>) {
        const From limit = std::ldexp(From(1), std::numeric_limits<To>::digits);
        const From whole = std::trunc(value);
        if (!(whole >= static_cast<From>(std::numeric_limits<To>::min()) && whole < limit)) return std::nullopt;
    } else if (!std::in_range<To>(value)) {
        return std::nullopt;
    }
    return static_cast<To>(value);
}

// The checked operations throw std::overflow_error.

template <std::integral To, class From>
To CheckedCast(From value) {
    const std::optional<To> result = TryCast<To>(value);
    if (!result) detail::ThrowOverflow();
    return *result;
}

template <std::integral T>
T CheckedAdd(T a, std::integral auto b) {
    if (__builtin_add_overflow(a, b, &a)) detail::ThrowOverflow();
    return a;
}

template <std::integral T>
T CheckedSubtract(T a, std::integral auto b) {
    if (__builtin_sub_overflow(a, b, &a)) detail::ThrowOverflow();
    return a;
}

template <std::integral T>
T CheckedMultiply(T a, std::integral auto b) {
    if (__builtin_mul_overflow(a, b, &a)) detail::ThrowOverflow();
    return a;
}

/// The whole text as a decimal number, whatever the locale; a sign and surrounding white space are allowed.
std::optional<std::int64_t> ParseInteger(std::string_view text);
/// Likewise, with a point and an exponent. Only finite numbers count.
std::optional<double> ParseReal(std::string_view text);

}  // namespace plexo::platform

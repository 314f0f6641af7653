/*
 * Writes numbers in the manner of one of a few fixed cultures. Digits first rounds a real and
 * spells it plainly with a "."; Localise then puts in the culture's separators, sign and currency
 * prefix, and the public methods append any suffix.
 */
#include "platform/text/number_format.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>

namespace plexo::platform {
namespace {

// The first row is also the answer for an unknown culture, so its place matters.
constexpr NumberFormat kCultures[] = {
    {"en-US", ",", ".", "$", "", "%"},
    {"es-ES", ".", ",", "", " €", " %"},
    {"pt-BR", ".", ",", "R$ ", "", "%"},
};

constexpr int kMostDecimals = 15;

/// Respells plain digits such as "-1234.50".
std::string Localise(const NumberFormat& format, std::string_view digits, std::string_view prefix = {}) {
    std::string text;
    if (digits.starts_with('-')) {
        digits.remove_prefix(1);
        // A value that rounds to zero loses its minus: -0.001 with two decimals is "0.00".
        // Otherwise the sign goes before the prefix, as in "-$4.99".
        if (digits.find_first_not_of("0.") != digits.npos) text = "-";
    }
    text += prefix;

    const std::size_t whole = std::min(digits.find('.'), digits.size());
    for (std::size_t at = 0; at < whole; ++at) {
        // Counts from the decimal point leftwards: "1234567" gets a separator where 6 and 3 digits
        // remain.
        if (at > 0 && (whole - at) % 3 == 0) text += format.groupSeparator;
        text += digits[at];
    }
    if (whole < digits.size()) text.append(format.decimalSeparator).append(digits.substr(whole + 1));
    return text;
}

std::string Digits(double value, int decimals) {
    decimals = std::clamp(decimals, 0, kMostDecimals);
    const double scale = std::pow(10.0, decimals);
    // fmt alone rounds halves to even. Larger numbers have no half left to round.
    if (std::abs(value * scale) < 1e15) value = std::round(value * scale) / scale;
    return fmt::format("{:.{}f}", value, decimals);
}

}  // namespace

const NumberFormat& NumberFormat::Of(std::string_view cultureName) {
    const NumberFormat* found = std::ranges::find(kCultures, cultureName, &NumberFormat::cultureName);
    return found != std::end(kCultures) ? *found : kCultures[0];
}

std::string NumberFormat::Integer(std::int64_t value, int decimals) const {
    // The value never passes through a double, which would lose digits beyond 2^53. Only the
    // decimals come from Digits: "0.00" without its first character is ".00", and "0" leaves
    // nothing.
    return Localise(*this, std::to_string(value) + Digits(0, decimals).substr(1));
}

std::string NumberFormat::Number(double value, int decimals) const {
    return Localise(*this, Digits(value, decimals));
}

std::string NumberFormat::Currency(double value, int decimals) const {
    return Localise(*this, Digits(value, decimals), currencyPrefix).append(currencySuffix);
}

std::string NumberFormat::Percent(double fraction, int decimals) const {
    return Number(fraction * 100, decimals).append(percentSuffix);
}

}  // namespace plexo::platform

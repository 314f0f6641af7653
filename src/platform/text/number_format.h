#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace plexo::platform {

/// How one culture writes numbers. Reals are rounded half away from zero.
struct NumberFormat {
    std::string_view cultureName;
    std::string_view groupSeparator;
    std::string_view decimalSeparator;
    std::string_view currencyPrefix;
    std::string_view currencySuffix;
    std::string_view percentSuffix;

    /// "en-US", "es-ES" or "pt-BR"; any other name gives en-US.
    static const NumberFormat& Of(std::string_view cultureName);

    /// "1,234,567", exact over all 64 bits; any decimals are zeros.
    std::string Integer(std::int64_t value, int decimals = 0) const;
    /// "1,234.57"
    std::string Number(double value, int decimals = 2) const;
    /// "$4.99"
    std::string Currency(double value, int decimals = 2) const;
    /// 0.25 gives "25.00%".
    std::string Percent(double fraction, int decimals = 2) const;
};

}  // namespace plexo::platform

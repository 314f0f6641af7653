/*
 * Turns an amount into label text in the culture's number format, either in full or cut down to a
 * unit with up to two decimals.
 */
#include "foundation/zur_parser.h"

#include "engine/text/text.h"

namespace plexo::foundation {

std::string ZurParser::GetFormattedText(Long value, TextType type) const {
    const NumberFormat& format = _culture->Get();
    const struct {
        /// The longest text type that still uses the unit.
        TextType longest;
        Long divisor;
        char letter;
    } units[] = {
        {TextType::Long, _culture->IsUsa() ? 1'000'000'000 : 1'000'000'000'000, 'B'},
        {TextType::Medium, 1'000'000, 'M'},
        {TextType::Small, 1'000, 'K'},
    };

    // Largest unit first, or 2,500,000 as Small would stop at K. Zero, negative and other amounts
    // below the allowed units fall through to the full number.
    for (const auto& [longest, divisor, letter] : units) {
        if (type == TextType::None || type > longest || value < divisor) continue;
        const std::string whole = format.Integer(value / divisor);
        // Cuts instead of rounding: 1,239,999 in millions leaves 239,999, which over 10,000 gives
        // 23. For 1,005,000 it gives 0, hence "1 M".
        const Long hundredths = value % divisor / (divisor / 100);
        if (hundredths == 0) return fmt::format("{} {}", whole, letter);
        return fmt::format("{}{}{:02} {}", whole, format.decimalSeparator, hundredths, letter);
    }
    return format.Integer(value);
}

void ZurParser::SetFormattedText(Text& text, Long value, TextType type, const std::string& prefix,
                                 const std::string& suffix) const {
    text.SetText(prefix + GetFormattedText(value, type) + suffix);
}

}  // namespace plexo::foundation

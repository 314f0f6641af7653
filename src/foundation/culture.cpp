/*
 * Chooses the player's default language from the device and writes numbers in the form of the
 * current culture. Number takes its format from the Culture it is given, so a change of language
 * shows at the next call, while Currency ignores the culture.
 */
#include "foundation/culture.h"

namespace plexo::foundation {

LanguageType Culture::DeviceLanguage() const {
    const std::string language = _device ? _device->Facts().language : "";
    if (language == "es") return LanguageType::es_ES;
    return language == "pt" ? LanguageType::pt_BR : LanguageType::en_US;
}

std::string Format::Number(const Culture& culture, float value, int decimalDigits, bool useZur) {
    const auto write = [&](float number) { return culture.Get().Number(number, decimalDigits); };
    // Negative values leave here too, so -5000 is neither floored nor shortened.
    if (value < 1000) return write(value);

    // Largest first, as the first divisor that fits wins. In the US form 2.5e9 is 2 with "B";
    // elsewhere "B" starts at 1e12, so the same value is 2500 with "M".
    const std::pair<float, char> units[] = {{culture.IsUsa() ? 1e9f : 1e12f, 'B'}, {1e6f, 'M'}, {1e3f, 'K'}};
    for (const auto& [divisor, letter] : units) {
        if (useZur && value >= divisor) return write(std::floor(value / divisor)) + letter;
    }
    return write(std::floor(value));
}

std::string Format::Currency(double value, int decimalDigits) {
    return NumberFormat::Of("en-US").Currency(value, decimalDigits);
}

}  // namespace plexo::foundation

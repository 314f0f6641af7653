/*
 * Turns the answer's selectors into a wheel angle and a list of prizes, and writes an amount as
 * stacked digits.
 */
#include "games/videobingo/bonus/roulette/roulette_wheel.h"

namespace plexo::games::videobingo {

Float RouletteWheel::GetSpinDegrees(Int selector) const {
    constexpr Float kCircleDegrees = 360;
    const Float turns = static_cast<Float>(spins) * kCircleDegrees;
    const Float offset = kCircleDegrees / static_cast<Float>(divisions) * static_cast<Float>(selector);
    // With 3 spins, 12 divisions and selector 2, the offset is 60. Counterclockwise gives 1080 +
    // 60 = 1140 and clockwise -(1080 + 360 - 60) = -1380, which stop at the same angle.
    return rotation == RotationType::CounterClockwise ? turns + offset : -(turns + kCircleDegrees - offset);
}

std::vector<Long> GetPrizeValues(const std::vector<Int>& selectors,
                                 const std::vector<RoulettePrizeDefinition>& prizes) {
    std::vector<Long> values;
    for (const Int selector : selectors) {
        for (const RoulettePrizeDefinition& definition : prizes) {
            // Compared as text, so "07" does not match 7. A selector without a definition adds
            // nothing.
            if (definition.prize == std::to_string(selector)) values.push_back(definition.value);
        }
    }
    return values;
}

std::string BuildPrizeString(Long amount) {
    constexpr std::pair<double, int> kLines[] = {{2.2, 27}, {1.9, 24}, {1.6, 21}, {2, 18}};
    const std::string digits = amount > 0 ? std::to_string(amount) : "";
    std::string text;
    for (std::size_t i = 0; i < digits.size(); ++i) {
        // Digits from the fourth on share the last entry: 1250 gets sizes 27, 24, 21 and 18.
        const auto [height, size] = kLines[std::min(i, std::size(kLines) - 1)];
        text += fmt::format("<line-height={}><size={}>{}</size></line-height>\n", height, size, digits[i]);
    }
    return text;
}

}  // namespace plexo::games::videobingo

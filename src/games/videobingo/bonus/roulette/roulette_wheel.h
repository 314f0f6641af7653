// The arithmetic of the roulette.
#pragma once

#include "platform/json/json_mapping.h"
#include "plexo.h"

namespace plexo::games::videobingo {

enum class RotationType { Clockwise, CounterClockwise };

struct RouletteWheel {
    RotationType rotation = RotationType::Clockwise;
    /// Whole turns before it stops.
    Int spins = 3;
    Int divisions = 12;

    /// The rotation, anticlockwise, that stops that sector under the first selector.
    Float GetSpinDegrees(Int selector) const;
};

struct RoulettePrizeDefinition {
    /// The value of a selector, in decimal.
    std::string prize;
    Long value = 0;

    void Describe(JsonFields& fields) {
        fields("prize", prize);
        fields("value", value);
    }
};

/// For each selector in turn, every prize that is defined for its value.
std::vector<Long> GetPrizeValues(const std::vector<Int>& selectors, const std::vector<RoulettePrizeDefinition>& prizes);
/// Rich text with the digits one under the other and ever smaller, to fit a sector.
std::string BuildPrizeString(Long amount);

}  // namespace plexo::games::videobingo

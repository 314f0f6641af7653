#include "devserver/core/dice.h"

#include <numeric>
#include <stdexcept>

#include "platform/base/numbers.h"

namespace plexo::devserver {

std::int64_t Dice::Between(std::int64_t lowest, std::int64_t highest) {
    const auto span = platform::CheckedCast<std::size_t>(platform::CheckedSubtract(highest, lowest));
    return lowest + static_cast<std::int64_t>(Index(span + 1));
}

std::size_t Dice::Index(std::size_t count) {
    if (count == 0) throw std::invalid_argument("There is nothing to draw from");
    return Next() % count;
}

bool Dice::Chance(double probability) {
    return static_cast<double>(Next() >> 11) * 0x1p-53 < probability;
}

std::size_t Dice::Weighted(std::span<const int> weights) {
    std::int64_t draw = Between(1, std::accumulate(weights.begin(), weights.end(), std::int64_t(0)));
    std::size_t index = 0;
    while ((draw -= weights[index]) > 0) ++index;
    return index;
}

// SplitMix64.
std::uint64_t Dice::Next() {
    std::uint64_t mixed = _state += 0x9E3779B97F4A7C15;
    mixed = (mixed ^ mixed >> 30) * 0xBF58476D1CE4E5B9;
    mixed = (mixed ^ mixed >> 27) * 0x94D049BB133111EB;
    return mixed ^ mixed >> 31;
}

}  // namespace plexo::devserver

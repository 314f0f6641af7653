// Prints a figure beside its goal, and remembers a miss for the exit status.
#pragma once

#include <fmt/format.h>

#include <string_view>

namespace plexo::bench {

inline bool missedAGoal = false;

inline void Report(std::string_view what, double figure, std::string_view unit, double goal) {
    const bool met = figure <= goal;
    missedAGoal |= !met;
    fmt::print("{:<66} {:>8.2f} {:<3} (at most {:g}){}\n", what, figure, unit, goal, met ? "" : "  MISSED");
}

}  // namespace plexo::bench

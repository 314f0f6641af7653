#pragma once

#include <cstdint>
#include <utility>

namespace plexo::engine {

/// A seeded source of chance, for looks and not for secrets. Inject the engine's, or make one to repeat a series.
class Random {
public:
    explicit Random(std::uint64_t seed) : _state(seed) {}

    std::uint64_t Next();
    /// From `min` up to but not including `max`; `min` when there is nothing in between.
    int Range(int min, int max);
    float Range(float min, float max);
    /// From 0 up to but not including 1.
    float Value();

    template <class List>
    void Shuffle(List& list) {
        for (std::size_t i = list.size(); i > 1; --i) std::swap(list[i - 1], list[Next() % i]);
    }

private:
    std::uint64_t _state;
};

}  // namespace plexo::engine

#pragma once

#include <cstdint>
#include <span>
#include <utility>

namespace plexo::devserver {

/// The server's one source of chance. A seed gives the same draws on every machine.
class Dice {
public:
    explicit Dice(std::uint64_t seed) : _state(seed) {}

    /// Both ends included.
    std::int64_t Between(std::int64_t lowest, std::int64_t highest);
    /// From 0 to count - 1.
    std::size_t Index(std::size_t count);
    bool Chance(double probability);
    /// An index, each as likely as its weight.
    std::size_t Weighted(std::span<const int> weights);

    template <class List>
    auto Pick(const List& items) {
        return items[Index(std::size(items))];
    }

    template <class List>
    void Shuffle(List& items) {
        for (std::size_t left = std::size(items); left > 1; --left) std::swap(items[left - 1], items[Index(left)]);
    }

private:
    std::uint64_t Next();

    std::uint64_t _state;
};

}  // namespace plexo::devserver

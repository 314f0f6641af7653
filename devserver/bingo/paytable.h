// The cards and what they pay; docs/bingo.md has the table. Values are in bets per card.
#pragma once

#include <cstdint>
#include <span>
#include <string_view>
#include <vector>

#include "devserver/core/dice.h"

namespace plexo::devserver::bingo {

inline constexpr int kCards = 4;
inline constexpr int kRows = 3;
inline constexpr int kColumns = 5;
inline constexpr int kCells = kRows * kColumns;
/// From 1. Each is on exactly one card.
inline constexpr int kNumbers = kCards * kCells;
inline constexpr int kBaseBalls = 30;
inline constexpr int kExtraBalls = 10;

using Balls = std::vector<int>;
/// The numbers of each card, row after row.
using Cards = std::vector<std::vector<int>>;
/// A bit for each cell of a card, the first cell lowest.
using Cells = std::uint16_t;

struct Prize {
    enum class Kind { Plain, Bonus, Mystery };

    std::string_view id;
    std::int64_t value = 0;
    std::vector<Cells> patterns;
    Kind kind = Kind::Plain;

    /// With the average of its bonus game.
    std::int64_t Worth() const;
    /// Missing one cell of it is what gets a player extra balls.
    bool IsMajor() const { return kind != Kind::Plain || value >= 50; }
};

/// From the bingo down.
const std::vector<Prize>& Paytable();
/// Throws for an unknown id.
const Prize& PrizeNamed(std::string_view id);

/// A pattern that a card has completed or, if it is near, lacks one cell of.
struct Hit {
    const Prize* prize = nullptr;
    int card = 0;
    int pattern = 0;
    bool isNear = false;

    bool operator==(const Hit&) const = default;
};

/// How the cards stand after some balls, card by card.
struct Picture {
    std::vector<Hit> hits;

    static Picture Of(const Cards& cards, std::span<const int> balls);

    std::vector<Hit> Wins() const;
    std::int64_t Value() const;
    std::int64_t Worth() const;
    int MajorNears() const;
    int Count(Prize::Kind kind) const;
};

/// The numbers rise down each column, and from column to column.
Cards Deal(Dice& dice);
bool IsDeal(const Cards& cards);
Balls NumbersUnder(const std::vector<int>& card, Cells pattern);
/// The numbers not yet drawn, in order.
Balls Remaining(const Balls& drawn);

}  // namespace plexo::devserver::bingo

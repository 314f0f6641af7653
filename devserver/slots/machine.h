// A set of reels, and what a stop of them pays. Amounts are in bets per line.
#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "devserver/core/dice.h"

namespace plexo::devserver::slots {

inline constexpr int kColumns = 5;
inline constexpr int kRows = 3;
inline constexpr int kLineCount = 50;
inline constexpr int kScattersForBonus = 3;

/// The names are the ids on the wire. Those before SS1 pay on lines.
enum class Symbol { S01, S02, S03, S04, S05, S06, S07, S08, S09, SS1, SW1, SW2, SWS };
inline constexpr int kPayingSymbols = 9;

/// The row that a line crosses in each column.
using Line = std::array<int, kColumns>;
using Positions = std::array<int, kColumns>;
using Window = std::array<std::array<Symbol, kRows>, kColumns>;

const std::array<Line, kLineCount>& Lines();

struct Strip {
    std::vector<Symbol> symbols;
    /// A draw lands on one of the first so many positions.
    int stops = 0;

    int LastPosition() const { return static_cast<int>(symbols.size()) - kRows; }
};

enum class Rule {
    Plain,
    /// SW2 grants a respin.
    Respins,
    /// SWS is wild only when enough wilds fall, or with a bonus.
    FallingWilds,
    /// Two of the top symbol pay, and combinations are padded with "All".
    AnyTail,
    /// SW2 in a win makes its reel wild.
    ExpandingWilds,
};

struct LineWin {
    int line = 0;
    Symbol symbol = Symbol::S01;
    int count = 0;
};

struct Stop {
    Positions positions{};
    Window window{};
    std::vector<LineWin> lineWins;
    /// Their cells, counted column after column.
    std::vector<int> scatters;
    std::int64_t won = 0;
    /// The rule has come into play.
    bool hasFeature = false;

    bool GrantsFreeGames() const { return std::ssize(scatters) >= kScattersForBonus; }
};

struct Machine {
    std::array<Strip, kColumns> strips;
    Rule rule = Rule::Plain;

    /// 0 when that many do not pay.
    std::int64_t LinePay(Symbol symbol, int count) const;
    static std::int64_t ScatterPay(std::size_t count);

    bool Fits(const Positions& positions) const;
    Stop StopAt(const Positions& positions) const;
    Stop Draw(Dice& dice) const;
    /// Turns each reel that shows SW2 to the end of its strip, where three of them wait. Only lines pay again.
    Stop Respin(const Positions& before) const;
};

}  // namespace plexo::devserver::slots

/*
 * Works out what the reels show and pay for given positions. Draw picks a position for each reel
 * and hands them to StopAt, which cuts the window out of the strips, gathers the scatters, lets
 * the machine's rule change a copy of the window and pays the lines on that copy. Respin takes a
 * shorter way: it moves some reels and pays lines alone. The machine itself is not changed by a
 * spin; the whole result travels in the Stop.
 */
#include "devserver/slots/machine.h"

#include <algorithm>

namespace plexo::devserver::slots {
namespace {

using enum Symbol;

/// For three, four and five in a row.
constexpr std::int64_t kLinePays[kPayingSymbols][3]{{50, 200, 1000}, {40, 150, 500}, {30, 100, 400},
                                                    {25, 75, 300},   {15, 40, 150},  {15, 40, 125},
                                                    {10, 25, 100},   {10, 25, 75},   {5, 20, 75}};
constexpr std::int64_t kTopPairPay = 5;
constexpr std::int64_t kScatterPays[]{100, 500, 2500};
constexpr int kWildsToFall = 3;

bool IsWild(Symbol symbol) {
    return symbol == SW1 || symbol == SW2 || symbol == SWS;
}

bool ShowsSpecial(const std::array<Symbol, kRows>& column) {
    return std::ranges::find(column, SW2) != column.end();
}

Window WindowAt(const Machine& machine, const Positions& positions) {
    Window window;
    for (int column = 0; column < kColumns; ++column) {
        const std::vector<Symbol>& strip = machine.strips[column].symbols;
        // The strips do not wrap round: reading past the end throws, so a position needs kRows
        // symbols from itself on.
        for (int row = 0; row < kRows; ++row) window[column][row] = strip.at(positions[column] + row);
    }
    return window;
}

// No wild lies on the first reel, so its symbol is the one that a line pays for.
std::vector<LineWin> FindLineWins(const Machine& machine, const Window& window) {
    std::vector<LineWin> wins;
    const std::array<Line, kLineCount>& lines = Lines();
    for (int line = 0; line < kLineCount; ++line) {
        const Symbol first = window[0][lines[line][0]];
        int count = 1;
        for (; count < kColumns; ++count) {
            const Symbol next = window[count][lines[line][count]];
            if (next != first && !IsWild(next)) break;
        }
        // The count includes the first reel. A pair gets in only where LinePay pays it, which is
        // for S01 under Rule::AnyTail.
        if (count > 1 && machine.LinePay(first, count) > 0) wins.push_back({line, first, count});
    }
    return wins;
}

/// Says whether the wilds fall; when they do not, each SWS becomes a plain scatter.
bool SettleFallingWilds(Window& window, bool grantsFreeGames) {
    std::ptrdiff_t wilds = 0;
    for (const auto& column : window) wilds += std::ranges::count_if(column, IsWild);
    // Free games make the wilds fall even when there are fewer than three. SW1, SW2 and SWS count
    // alike.
    if (grantsFreeGames || wilds >= kWildsToFall) return true;
    for (auto& column : window) std::ranges::replace(column, SWS, SS1);
    return false;
}

/// One expansion may lengthen a win up to another SW2, so this goes on until none is left in a win.
bool ExpandWinningWilds(const Machine& machine, Window& window) {
    for (const LineWin& win : FindLineWins(machine, window)) {
        for (int column = 0; column < win.count; ++column) {
            if (window[column][Lines()[win.line][column]] != SW2) continue;
            // The wins in hand are out of date once the reel has changed, so the search starts
            // again and this loop is left. Each round clears one reel of SW2, so the recursion
            // ends.
            window[column].fill(SW1);
            ExpandWinningWilds(machine, window);
            return true;
        }
    }
    return false;
}

void PayLines(const Machine& machine, const Window& window, Stop& stop) {
    stop.lineWins = FindLineWins(machine, window);
    for (const LineWin& win : stop.lineWins) stop.won += machine.LinePay(win.symbol, win.count);
}

}  // namespace

std::int64_t Machine::LinePay(Symbol symbol, int count) const {
    if (count == 2 && symbol == S01 && rule == Rule::AnyTail) return kTopPairPay;
    // Relies on the paying symbols coming before SS1 in the enum. Four of the symbol with value 0
    // pay kLinePays[0][1], that is 200.
    return count >= 3 && symbol < SS1 ? kLinePays[static_cast<int>(symbol)][count - 3] : 0;
}

std::int64_t Machine::ScatterPay(std::size_t count) {
    return count < kScattersForBonus ? 0 : kScatterPays[std::min<std::size_t>(count, kColumns) - kScattersForBonus];
}

bool Machine::Fits(const Positions& positions) const {
    return std::ranges::equal(positions, strips, [](int position, const Strip& strip) {
        return position >= 0 && position <= strip.LastPosition();
    });
}

Stop Machine::StopAt(const Positions& positions) const {
    Stop stop{.positions = positions, .window = WindowAt(*this, positions)};
    for (int cell = 0; cell < kColumns * kRows; ++cell) {
        const Symbol symbol = stop.window[cell / kRows][cell % kRows];
        if (symbol == SS1 || symbol == SWS) stop.scatters.push_back(cell);
    }
    // Assigned before PayLines, which adds the line wins to it.
    stop.won = ScatterPay(stop.scatters.size());

    // The rules change only this copy, so stop.window keeps the symbols as they landed.
    Window paying = stop.window;
    if (rule == Rule::Respins) stop.hasFeature = std::ranges::any_of(paying, ShowsSpecial);
    if (rule == Rule::FallingWilds) stop.hasFeature = SettleFallingWilds(paying, stop.GrantsFreeGames());
    if (rule == Rule::ExpandingWilds) stop.hasFeature = ExpandWinningWilds(*this, paying);
    PayLines(*this, paying, stop);
    // Has to follow PayLines, whose lineWins it reads.
    if (rule == Rule::AnyTail) stop.hasFeature = std::ranges::count(stop.lineWins, 2, &LineWin::count) > 0;
    return stop;
}

Stop Machine::Draw(Dice& dice) const {
    Positions positions;
    for (int column = 0; column < kColumns; ++column)
        positions[column] = static_cast<int>(dice.Index(strips[column].stops));
    return StopAt(positions);
}

Stop Machine::Respin(const Positions& before) const {
    Stop stop{.positions = before};
    const Window shown = WindowAt(*this, before);
    for (int column = 0; column < kColumns; ++column) {
        // A reel without an SW2 in view keeps its position.
        if (ShowsSpecial(shown[column])) stop.positions[column] = strips[column].LastPosition();
    }
    stop.window = WindowAt(*this, stop.positions);
    // Only lines are paid here: the scatters are not gathered and no feature is worked out, so a
    // respin brings neither free games nor another respin.
    PayLines(*this, stop.window, stop);
    return stop;
}

}  // namespace plexo::devserver::slots

/*
 * Writes machines and stops as the JSON of the answers, and reads reel positions back. The prize
 * table and the prizes of a spin name a prize through the same PrizeId, so a client can look one
 * up in the other. The table holds amounts in bets per line, while the prizes of a spin are
 * already multiplied by the bet.
 */
#include "devserver/slots/wire.h"

#include <algorithm>

#include "platform/base/enum_names.h"
#include "platform/base/numbers.h"

namespace plexo::devserver::slots {
namespace {

using platform::EnumName;

// Five of S01 are "S01_5".
std::string PrizeId(Symbol symbol, std::size_t count) {
    return EnumName(symbol) + "_" + std::to_string(count);
}

// Three of S03 at length 5 read S03, S03, S03, All, All. The length must not be below the count,
// or resize would cut symbols off.
Json Prize(Symbol symbol, int count, std::int64_t value, int length) {
    Json::Array symbols(count, Json(EnumName(symbol)));
    symbols.resize(length, "All");
    return Json::Object{{"id", PrizeId(symbol, count)},
                        {"value", value},
                        {"symbols", std::move(symbols)},
                        {"extraSpins", 0},
                        {"bonus", Json::Array{}}};
}

}  // namespace

Json ReelsToJson(const Machine& machine) {
    Json reels;
    for (const Strip& strip : machine.strips) {
        Json symbols;
        for (const Symbol symbol : strip.symbols) symbols.Push(EnumName(symbol));
        reels.Push(Json::Object{{"symbols", std::move(symbols)}});
    }
    return reels;
}

Json PrizeTableToJson(const Machine& machine) {
    Json lines;
    for (const Symbol symbol : platform::EnumValues<Symbol>()) {
        // Counts that pay nothing are left out of the table.
        for (int count = 1; count <= kColumns; ++count) {
            if (const std::int64_t value = machine.LinePay(symbol, count))
                lines.Push(Prize(symbol, count, value, machine.rule == Rule::AnyTail ? kColumns : count));
        }
    }
    Json scatters;
    // Scatter prizes go by SS1 even where an SWS is among the scatters; ScatterPrizesToJson uses
    // the same id.
    for (int count = kScattersForBonus; count <= kColumns; ++count)
        scatters.Push(Prize(Symbol::SS1, count, Machine::ScatterPay(count), count)).Set("occurrences", count);
    return Json::Object{{"linePrizes", std::move(lines)}, {"scatterPrizes", std::move(scatters)}};
}

Json ReelWindowToJson() {
    Json lines;
    Json::Array numbers;
    for (const Line& line : Lines()) {
        Json cells;
        // Cells are numbered down each column in turn, as in WindowToJson: row 1 of column 2 is 2
        // * 3 + 1 = 7.
        for (int column = 0; column < kColumns; ++column) cells.Push(column * kRows + line[column]);
        lines.Push(Json::Object{{"positions", std::move(cells)}});
        // The size before the append is the number of the line, so they run from 0 to 49.
        numbers.emplace_back(numbers.size());
    }
    const Json group = Json::Object{{"id", std::to_string(kLineCount)}, {"lines", std::move(numbers)}};
    // An array with the one group in it, as there is no choice of fewer lines.
    return Json::Object{
        {"columns", kColumns}, {"rows", kRows}, {"Lines", std::move(lines)}, {"linesGroup", Json::Array(1, group)}};
}

Json PositionsToJson(const Positions& positions) {
    return Json::Array(positions.begin(), positions.end());
}

Positions PositionsFromJson(const Json& json) {
    // Must come before the copy, which writes into an array of fixed size.
    if (json.AsArray().size() != kColumns) throw std::invalid_argument("Expected a position for each reel");
    Positions positions;
    std::ranges::transform(json.AsArray(), positions.begin(),
                           [](const Json& position) { return platform::CheckedCast<int>(position.AsInteger()); });
    return positions;
}

Json WindowToJson(const Stop& stop) {
    Json symbols;
    for (const auto& column : stop.window) {
        for (const Symbol symbol : column) symbols.Push(EnumName(symbol));
    }
    return Json::Object{{"Columns", kColumns}, {"Rows", kRows}, {"Symbols", std::move(symbols)}};
}

Json LinePrizesToJson(const Machine& machine, const Stop& stop, std::int64_t bet) {
    // Starts as an array, so a stop without wins gives an empty list and not null.
    Json prizes = Json::Array{};
    for (const LineWin& win : stop.lineWins) {
        prizes.Push(Json::Object{{"prizeId", PrizeId(win.symbol, win.count)},
                                 {"lineId", win.line},
                                 {"won", machine.LinePay(win.symbol, win.count) * bet}});
    }
    return prizes;
}

Json ScatterPrizesToJson(const Stop& stop, std::int64_t bet) {
    Json prizes = Json::Array{};
    if (const std::int64_t value = Machine::ScatterPay(stop.scatters.size())) {
        // "occurrences" lists the cells of the scatters here, whereas in the prize table it is
        // their number.
        prizes.Push(Json::Object{{"prizeId", PrizeId(Symbol::SS1, stop.scatters.size())},
                                 {"occurrences", Json::Array(stop.scatters.begin(), stop.scatters.end())},
                                 {"won", value * bet}});
    }
    return prizes;
}

}  // namespace plexo::devserver::slots

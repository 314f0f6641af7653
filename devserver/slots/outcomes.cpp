/*
 * Picks where the reels stop for a spin. With no outcome ordered for "slots", that is a single
 * random draw; an array names exact positions, while a string or an object becomes a set of
 * conditions, and stops are drawn until one meets them.
 */
#include "devserver/slots/outcomes.h"

#include <limits>

#include "devserver/slots/wire.h"

namespace plexo::devserver::slots {
namespace {

// Bounds the search, so an order that the reels cannot meet ends in an exception instead of an
// endless loop.
constexpr int kMostDraws = 1'000'000;

/// What a stop must be like. Wins are in bets per line.
struct Order {
    std::int64_t minWin = 0;
    std::int64_t maxWin = std::numeric_limits<std::int64_t>::max();
    // Unset, any number of winning lines will do.
    std::optional<std::int64_t> lines;
    /// Without it, too few for a bonus.
    std::optional<std::int64_t> scatters;
    // NextStop compares this itself, because IsMetBy cannot see the machine's rule.
    bool feature = false;

    bool IsMetBy(const Stop& stop) const {
        return stop.won >= minWin && stop.won <= maxWin && (!lines || *lines == std::ssize(stop.lineWins)) &&
               (scatters ? *scatters == std::ssize(stop.scatters) : !stop.GrantsFreeGames());
    }
};

Order Named(const std::string& name) {
    if (name == "lose") return {.maxWin = 0};
    // With 50 lines this is 50 to 100 bets per line, so one to two times the whole stake.
    if (name == "win") return {.minWin = kLineCount, .maxWin = 2 * kLineCount};
    if (name == "bigwin") return {.minWin = 20 * kLineCount};
    if (name == "bonus") return {.lines = 0, .scatters = kScattersForBonus};
    if (name == "feature") return {.minWin = 1, .feature = true};
    throw std::invalid_argument("No such outcome: " + name);
}

// Keys left out keep their defaults: {"minWin": 100} alone still rules out a bonus and a feature.
Order Described(const Json& json) {
    Order order;
    for (const auto& [key, value] : json.AsObject()) {
        if (key == "minWin")
            order.minWin = value.AsInteger();
        else if (key == "maxWin")
            order.maxWin = value.AsInteger();
        else if (key == "lines")
            order.lines = value.AsInteger();
        else if (key == "scatters")
            order.scatters = value.AsInteger();
        else if (key == "feature")
            order.feature = value.AsBool();
        else
            throw std::invalid_argument("An outcome has no " + key);
    }
    return order;
}

}  // namespace

Stop NextStop(Server& server, const Machine& machine) {
    const std::optional<Json> outcome = server.TakeOutcome("slots");
    if (!outcome) return machine.Draw(server.Random());
    if (outcome->IsArray()) return ForcedStop(machine, *outcome);

    const Order order = outcome->IsString() ? Named(outcome->AsString()) : Described(*outcome);
    for (int draw = 0; draw < kMostDraws; ++draw) {
        Stop stop = machine.Draw(server.Random());
        // Wilds fall with every bonus, asked for or not.
        const bool implied = machine.rule == Rule::FallingWilds && stop.GrantsFreeGames();
        if (order.IsMetBy(stop) && (implied || stop.hasFeature == order.feature)) return stop;
    }
    throw std::invalid_argument("These reels do not give " + outcome->Dump());
}

Stop ForcedStop(const Machine& machine, const Json& positions) {
    const Positions wanted = PositionsFromJson(positions);
    // The number of positions is already right here, since PositionsFromJson rejects other
    // lengths.
    if (!machine.Fits(wanted)) throw std::invalid_argument("The strips have no positions " + positions.Dump());
    return machine.StopAt(wanted);
}

}  // namespace plexo::devserver::slots

/*
 * Keeps the account of a bonus: WonBy opens it with the base spin's win, then PlayFreeGame and
 * PlayRespin add to it until IsOver.
 */
#include "devserver/slots/bonus.h"

#include <algorithm>

namespace plexo::devserver::slots {
namespace {

/// For three, four and five scatters.
constexpr int kFreeGames[]{8, 12, 15};
constexpr int kRetriggeredGames = 5;

}  // namespace

Bonus Bonus::WonBy(const Stop& stop) {
    // Needs at least kScattersForBonus scatters, or the index misses the table; more than five
    // count as five.
    return {kFreeGames[std::min<std::size_t>(stop.scatters.size(), kColumns) - kScattersForBonus], stop.won};
}

void Bonus::PlayFreeGame(const Machine& machine, const Stop& stop) {
    won += stop.won;
    // The game just played comes off as new ones are added: 3 left and a retrigger make 3 + 5 - 1
    // = 7.
    gamesLeft += (stop.GrantsFreeGames() ? kRetriggeredGames : 0) - 1;
    if (machine.rule == Rule::Respins && stop.hasFeature) respinFrom = stop.positions;
}

Stop Bonus::PlayRespin(const Machine& machine) {
    const Stop stop = machine.Respin(respinFrom.value());
    respinFrom.reset();
    won += stop.won;
    return stop;
}

}  // namespace plexo::devserver::slots

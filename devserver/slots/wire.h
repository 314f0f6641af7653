// Machines and their stops as answers carry them.
#pragma once

#include "devserver/core/messages.h"
#include "devserver/slots/machine.h"

namespace plexo::devserver::slots {

Json ReelsToJson(const Machine& machine);
Json PrizeTableToJson(const Machine& machine);
Json ReelWindowToJson();

Json PositionsToJson(const Positions& positions);
/// Throws unless there is one for each column.
Positions PositionsFromJson(const Json& json);

Json WindowToJson(const Stop& stop);
Json LinePrizesToJson(const Machine& machine, const Stop& stop, std::int64_t bet);
Json ScatterPrizesToJson(const Stop& stop, std::int64_t bet);

}  // namespace plexo::devserver::slots

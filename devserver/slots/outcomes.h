#pragma once

#include "devserver/core/server.h"
#include "devserver/slots/machine.h"

namespace plexo::devserver::slots {

/// Where the reels stop next: as ordered with "next slots OUTCOME" (see docs/slots.md), or else by chance.
/// An order is met by drawing until a stop fits it, so what it pays is still what the reels show.
Stop NextStop(Server& server, const Machine& machine);

/// Throws for positions that leave the strips.
Stop ForcedStop(const Machine& machine, const Json& positions);

}  // namespace plexo::devserver::slots

// The models, controllers and plain views behind what a slot room shows. Its installer calls each of these.
#pragma once

#include "plexo.h"

namespace plexo::games::slots {

void BindInfoBar(Container& room);
void BindPaytable(Container& room);
void BindBonusViews(Container& room);
void BindPrizeForcerCanvas(Container& room);
/// Last: it logs in as soon as the room's container starts.
void BindSlotsView(Container& room);

}  // namespace plexo::games::slots

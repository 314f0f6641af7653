// The parts of DynamicGameObjectsInstaller, each beside the classes that it binds.
#pragma once

#include "plexo.h"

namespace plexo::app {

void BindViewCreator(Container& container);
void BindApplicationPopups(Container& container);
void BindSystemPopups(Container& container);
void BindEventShows(Container& container);
void BindGenericPopups(Container& container);
void BindLegalLinks(Container& container);

}  // namespace plexo::app

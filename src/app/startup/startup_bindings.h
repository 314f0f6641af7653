/*
 * Declares the functions that put start-up's sequences and step controllers into a container,
 * grouped by concern.
 */
#pragma once

#include "plexo.h"

namespace plexo::app {

void BindStartupSequences(Container& container);
void BindDeviceSteps(Container& container);
void BindConfigurationSteps(Container& container);
void BindLoginSteps(Container& container);
void BindMaintenance(Container& container);
void BindUpdateNotice(Container& container);

}  // namespace plexo::app

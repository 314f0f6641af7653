/*
 * Declares the functions that bind the gift zone's parts into the project's container.
 */
#pragma once

#include "plexo.h"

namespace plexo::social {

void BindGiftZone(Container& project);
void BindGiftOpening(Container& project);
void BindGiftSending(Container& project);
void BindGiftZoneHelp(Container& project);

}  // namespace plexo::social

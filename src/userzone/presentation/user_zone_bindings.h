/*
 * Declares the five functions with which the user zone's installer fills its container, feature by
 * feature.
 */
#pragma once

#include "plexo.h"

namespace plexo::userzone {

void BindOpening(Container& project);
void BindEditor(Container& project);
void BindUnlocking(Container& project);
void BindSaving(Container& project);
void BindNickChange(Container& project);

}  // namespace plexo::userzone

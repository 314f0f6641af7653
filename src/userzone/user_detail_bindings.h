/*
 * Declares the binding of the user detail model and its handler.
 */
#pragma once

#include "plexo.h"

namespace plexo::userzone {

void BindUserDetailModel(Container& project);

}  // namespace plexo::userzone

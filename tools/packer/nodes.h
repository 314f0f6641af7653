// What the packer knows of the shape of a template.
#pragma once

#include "tools/packer/value.h"

namespace plexo::packer {

/// Applies what the user of a fragment wrote beside `use`. New children go to the inner node named `slot`, if any.
void Override(Value& base, Value overrides, std::string_view slot = {});

/// Gathers the components written as keys into each node's `components`, as the engine reads them.
void GatherComponents(Value& node);

}  // namespace plexo::packer

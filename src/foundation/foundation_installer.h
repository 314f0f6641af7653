#pragma once

#include "foundation/zur_configuration.h"

namespace plexo::foundation {

/// Binds formatting, error reports, the main-thread dispatcher and the screen's classes.
void InstallFoundation(Container& container, const ZurConfiguration& textTypes = {});

}  // namespace plexo::foundation

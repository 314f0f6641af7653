#pragma once

#include "plexo.h"

namespace plexo::server {

struct DeviceInfoConfiguration;

/// Binds local storage, the device's information and the country lookup.
void InstallStorage(Container& container, const DeviceInfoConfiguration& device);

}  // namespace plexo::server

#pragma once

#include "foundation/exceptions.h"
#include "plexo.h"

namespace plexo::managers {

struct AssetBundleErrorResponseDto {
    AssetBundleException exception;
};

/// Every fault of a package travels on it, and ends as a report in the log.
struct AssetBundleErrorSignal : Signal<AssetBundleErrorResponseDto> {};

}  // namespace plexo::managers

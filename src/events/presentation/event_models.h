#pragma once

#include "plexo.h"

namespace plexo::events {

/// Binds IEventsModel, IEventInfoModel and IEventPopupInfoModel.
void BindEventModels(Container& container);

}  // namespace plexo::events

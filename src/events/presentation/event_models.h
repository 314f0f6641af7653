#pragma once

#include "events/presentation/event_pocos.h"

namespace plexo::events {

/// Binds IEventsModel, IEventInfoModel and IEventPopupInfoModel.
void BindEventModels(Container& container);

/// The size's first prize of that colour; zero when it has none.
EventPrizeInfoPoco PrizeOf(const EventPrizesResponseVo& size, EventPrizeType colour);

}  // namespace plexo::events

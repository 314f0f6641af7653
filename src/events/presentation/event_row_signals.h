// The event row of the game chooser opens sideways. Its views are recycled, so a model remembers how it stands.
#pragma once

#include "plexo.h"

namespace plexo::events {

/// The row has come to rest: first its width, then its state.
struct UpdateSkyluneOpenedWidthAction : Signal<Float> {};
using UpdateSkyluneClosedWidthAction = UpdateSkyluneOpenedWidthAction;
struct UpdateSkyluneOpenedStateAction : Signal<> {};
struct UpdateSkyluneClosedStateAction : Signal<> {};
/// Answered at once, by UpdateSkyluneStateOnGameChooserEventRowCellNotification.
struct GetSkyluneOpenedStateAction : Signal<> {};
struct GameChooserDestroyedAction : Signal<> {};

struct SkyluneSizeUpdatedNotification : Signal<Float> {};
struct OpenedSkyluneScrollNotification : Signal<> {};
struct ClosedSkyluneScrollNotification : Signal<> {};
struct UpdateSkyluneStateOnGameChooserEventRowCellNotification : Signal<Bool> {};

}  // namespace plexo::events

#pragma once

#include "plexo.h"

namespace plexo::rewards {

struct OpenBono4HCollectorWindowAction : Signal<> {};

/// Asks the server when the bonus can next be collected.
struct CheckIfAvaiableBono4HAction : Signal<> {};
/// The same after a change of account, followed by Bono4HIsActiveNotification.
struct CheckBono4HIfAvailiableAndNotifyAction : Signal<> {};
/// The bonus can be collected; a countdown has begun.
struct ShowBono4HButtonNotification : Signal<> {};
struct HideBono4HButtonNotification : Signal<> {};
/// Answered with Bono4HIsActiveNotification.
struct GetBono4HIsActiveAction : Signal<> {};
struct Bono4HIsActiveNotification : Signal<Bool> {};

}  // namespace plexo::rewards

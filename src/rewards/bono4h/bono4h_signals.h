#pragma once

#include "plexo.h"

namespace plexo::rewards {

struct OpenBono4HCollectorWindowAction : Signal<> {};

/// Asks the server when the bonus can next be collected.
struct CheckIfAvaiableBono4HAction : Signal<> {};
/// Answered with Bono4HIsActiveNotification.
struct GetBono4HIsActiveAction : Signal<> {};
struct Bono4HIsActiveNotification : Signal<Bool> {};

}  // namespace plexo::rewards

#pragma once

#include "plexo.h"

namespace plexo::lobby {

struct OpenSupportPopupAction : Signal<> {};
/// Opens the support site in the browser, telling it who the player is.
struct SupportPopupSubmitAction : Signal<> {};

}  // namespace plexo::lobby

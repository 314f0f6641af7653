#pragma once

#include "plexo.h"

namespace plexo::social {

struct OpenGiftZoneAction : Signal<> {};
struct GetGiftsAction : Signal<> {};

}  // namespace plexo::social

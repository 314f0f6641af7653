#pragma once

#include "plexo.h"

namespace plexo::app {

/// The application has come back from the background, perhaps before start-up has ended.
struct UpdateOnApplicationResumeAction : Signal<> {};

}  // namespace plexo::app

// Each opens a web page in the browser, in the player's language where there is one for it.
#pragma once

#include "plexo.h"

namespace plexo::app {

struct OpenTermsAndConditionsAction : Signal<> {};
struct OpenPrivacyPolicyAction : Signal<> {};
struct OpenCommunityAction : Signal<> {};

}  // namespace plexo::app

#pragma once

#include "server/session/login_response.h"

namespace plexo::account {

/// What a login has learnt that decides which consent popups the player is shown.
struct ShowGDPRPopupInfoPoco {
    bool isAnonymous = true;
    GDPRInfoPoco gdprInfoPoco;
};

}  // namespace plexo::account

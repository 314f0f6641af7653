#pragma once

#include "server/session/login_response.h"

namespace plexo::account {

/// What a login has learnt that decides which consent popups the player is shown.
struct ShowGDPRPopupInfoPoco {
    bool isAnonymous = true;
    GDPRInfoPoco gdprInfoPoco;

    // A refusal is an answer too.
    bool IsTarvoPolicyInformed() const { return gdprInfoPoco.tarvoPolicy != GDPRInfoPoco::StateType::NotInformed; }
    bool IsPersonalInformationInformed() const {
        return gdprInfoPoco.thirdPartyPolicy != GDPRInfoPoco::StateType::NotInformed ||
               gdprInfoPoco.commercialMailingPolicy != GDPRInfoPoco::StateType::NotInformed;
    }
};

}  // namespace plexo::account

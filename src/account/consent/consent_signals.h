#pragma once

#include "account/consent/consent_popup_info.h"

namespace plexo::account {

struct ThirdPartyAcceptationPoco {
    bool commercialPolicy = false;
    bool thirdParty = false;
};

struct ShowGDPRPopupOnFacebookLoginAction : Signal<ShowGDPRPopupInfoPoco> {};
// The player's answers. The user model tells when each request has ended.
struct AcceptTarvoPoliciesAction : Signal<> {};
struct ThirdPartyPolicyAccepteationAction : Signal<ThirdPartyAcceptationPoco> {};

}  // namespace plexo::account

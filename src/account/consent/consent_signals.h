#pragma once

#include "account/consent/consent_popup_info.h"

namespace plexo::account {

struct ThirdPartyAcceptationPoco {
    bool commercialPolicy = false;
    bool thirdParty = false;
};

// What start-up's consent step and a Facebook login do; the first is also that step.
struct ShowGDPRPopupOninitializeApplicationAction : Signal<ShowGDPRPopupInfoPoco> {};
struct ShowGDPRPopupOnFacebookLoginAction : Signal<ShowGDPRPopupInfoPoco> {};
// The player's answers. The user model tells when each request has ended.
struct AcceptTarvoPoliciesAction : Signal<> {};
struct ThirdPartyPolicyAccepteationAction : Signal<ThirdPartyAcceptationPoco> {};

}  // namespace plexo::account

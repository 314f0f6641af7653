#pragma once

#include "plexo.h"

namespace plexo::server {

/// What the player has answered to each policy.
struct GDPRInfoPoco {
    enum class StateType { NotInformed, Accepted, Decline };

    StateType tarvoPolicy = StateType::NotInformed;
    StateType commercialMailingPolicy = StateType::NotInformed;
    StateType thirdPartyPolicy = StateType::NotInformed;

    bool operator==(const GDPRInfoPoco&) const = default;
};

struct LoginResponseVo {
    std::string bearerToken;
    GDPRInfoPoco gdprInfoPoco;
    /// The id under which the server keeps the player's device.
    std::string deviceId;
};

/// One side of a merge offer.
struct FacebookAccountResponseVo {
    Long xps = 0;
    Long credits = 0;
    Long tickets = 0;
    Long powerUps = 0;
    Long level = 0;

    bool operator==(const FacebookAccountResponseVo&) const = default;
};

struct FacebookLoginResponseVo : LoginResponseVo {
    bool canMerge = false;
    /// The account in use on this device, and the one that the Facebook user already has.
    std::optional<FacebookAccountResponseVo> currentAccount;
    std::optional<FacebookAccountResponseVo> cloudAccount;
};

}  // namespace plexo::server

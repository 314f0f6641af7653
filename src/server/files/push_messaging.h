// The road of a phone's push notifications. No messaging library is attached on this platform, so nothing feeds it;
// the pushes that the game acts on come through the message broker.
#pragma once

#include "plexo.h"

namespace plexo::server {

struct FCMRefreshtokenVO {
    std::string token;
};

struct FCMMessageVO {
    std::string message;
    std::map<std::string, std::string> data;
};

/// Where a messaging library announces what it receives.
struct FCMEventService {
    Event<FCMRefreshtokenVO> OnRefreshToken;
    Event<FCMMessageVO> OnMessageReceived;
};

}  // namespace plexo::server

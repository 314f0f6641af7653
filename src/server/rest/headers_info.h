#pragma once

#include "managers/input/last_touch_clock.h"
#include "server/rest/rest_request_vo.h"

namespace plexo::server {

/// The sources of the headers that every request carries. It belongs to the project, so a restart empties it.
class HeadersInfo final : public Object {
public:
    // Each is left out of a request while it is empty.
    std::string bearerToken;
    std::string platform;
    std::string deviceModel;
    std::string manufacturerDeviceId;

    WwwHeaders BuildHeaders() const;

private:
    Inject<LastTouchClock> _lastTouch;
};

}  // namespace plexo::server

#pragma once

#include "foundation/exceptions.h"
#include "platform/device/url_opener.h"
#include "server/rest/event_service.h"

namespace plexo::server {

struct OpenUrlRequestDto {
    std::string url;
};

/// Hands a link to the system; hold it as a member. It never raises OnEnded, and OnError when the link is refused.
class OpenUrlService final : public EventService<OpenUrlRequestDto> {
private:
    void DoSend(const OpenUrlRequestDto& request) override {
        // The link stays out of the message: the support page's tells who the player is.
        if (!_opener->Open(request.url)) throw DataLayerException("The link could not be opened");
    }

    Inject<IUrlOpener> _opener;
};

}  // namespace plexo::server

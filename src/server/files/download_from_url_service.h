#pragma once

#include "platform/http/http_client.h"
#include "server/rest/event_service.h"

namespace plexo::server {

struct DownloadFromUrlServiceRequestDto {
    std::string url;
};

struct DownloadFromUrlServiceResponseDto {
    std::string body;
};

/// A plain GET with no headers, retries or time-out; hold it as a member. A new request replaces the last.
class DownloadFromUrlService final
    : public EventService<DownloadFromUrlServiceRequestDto, DownloadFromUrlServiceResponseDto> {
public:
    void Abort() override {
        _call.reset();
        EventService::Abort();
    }

private:
    void DoSend(const DownloadFromUrlServiceRequestDto& request) override {
        _call = _http->Send({.url = request.url}, {.onDone = [this](HttpCall& call) { OnDone(call); }});
    }

    void OnDone(const HttpCall& call) {
        if (!call.Succeeded()) return OnErrorHandler({.message = call.ErrorText()});
        OnEnded.Fire({call.Response()->body});
    }

    Inject<IHttpClient> _http;
    std::shared_ptr<HttpCall> _call;
};

}  // namespace plexo::server

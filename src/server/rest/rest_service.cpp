#include "server/rest/rest_service.h"

#include "server/rest/service_poco.h"

namespace plexo::server {

void RestService::Send(RestRequest request) {
    if (IsBusy()) return Log::Info("[RestService] Request already sent:\n{}", request.url);
    // Such as an endpoint read before the endpoint list, or one that the list lacks. No retry would ever reach it.
    if (!WebUrl::Parse(request.url)) {
        const std::string problem =
            fmt::format("The {} request has no server URL: '{}'", EnumName(request.method), request.url);
        _report->Fire({ReportErrorExceptionTypes::kRestRequestError, "[RestService] " + problem});
        return OnError.Fire({.message = problem, .url = request.url});
    }
    // It belongs to the account that the login leaves.
    if (request.IsRefreshingToken()) return OnAborted.Fire(AbortReason::Leaving);

    _servicePoco = _manager->Create(std::move(request), *this);
    _servicePoco->FirstSend();
}

void RestService::Abort() {
    if (!IsBusy()) return OnAborted.Fire(AbortReason::Stopped);
    _servicePoco->Abort(false, AbortReason::Stopped);
}

bool RestService::IsBusy() const {
    return _servicePoco && _servicePoco->IsInFlight();
}

}  // namespace plexo::server

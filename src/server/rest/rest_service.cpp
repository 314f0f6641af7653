#include "server/rest/rest_service.h"

#include "server/rest/service_poco.h"

namespace plexo::server {

void RestService::Send(RestRequest request) {
    if (IsBusy()) return Log::Info("[RestService] Request already sent:\n{}", request.url);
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

#include "server/rest/rest_service.h"

#include "server/rest/service_poco.h"

namespace plexo::server {

void RestService::Send(RestRequest request) {
    if (IsBusy()) return Log::Info("[RestService] Request already sent:\n{}", request.url);
    if (request.IsRefreshingToken()) return OnAborted.Fire();

    _servicePoco = _manager->Create(std::move(request), *this);
    _servicePoco->FirstSend();
}

void RestService::Abort() {
    if (!IsBusy()) return OnAborted.Fire();
    _servicePoco->Abort(false);
}

bool RestService::IsBusy() const {
    return _servicePoco && _servicePoco->IsInFlight();
}

}  // namespace plexo::server

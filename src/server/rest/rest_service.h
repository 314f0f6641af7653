#pragma once

#include "foundation/error_report.h"
#include "server/rest/response_error.h"
#include "server/rest/rest_request.h"
#include "server/rest/rest_service_manager.h"

namespace plexo::server {

/// The one HTTP road to the game server, held as a member by whoever sends. It carries one request at a time, and each
/// ends in exactly one of the three events.
class RestService final : public Object {
public:
    Event<RestAnswer> OnEnded;
    Event<ResponseErrorDto> OnError;
    Event<AbortReason> OnAborted;

    /// Dropped, with no event, while the last one is in flight. While a login is under way, aborted at once. One whose
    /// URL names no server is a mistake of the caller's: it is reported and fails at once.
    void Send(RestRequest request);
    /// The copies of a request that is not abortable run on, unheard.
    void Abort();
    bool IsBusy() const;

private:
    Inject<RestServiceManager> _manager;
    Inject<DoAnErrorReportSignal> _report;
    Handle<ServicePoco> _servicePoco;
};

}  // namespace plexo::server

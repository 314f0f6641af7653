#pragma once

#include "app/system_actions.h"
#include "engine/core/loop.h"
#include "foundation/error_report.h"
#include "foundation/global_constants.h"
#include "managers/routines/coroutine_manager.h"
#include "platform/http/http_client.h"
#include "server/rest/rest_configuration.h"
#include "server/rest/rest_service.h"
#include "server/rest/rest_signals.h"

namespace plexo::server {

/// One request from its first copy to its last. The copies race and the first answer wins; the server tells repeats
/// apart by their "game-operation" header.
class ServicePoco final : public Object {
public:
    ServicePoco(RestRequest request, RestService& service) : _request(std::move(request)), _service(service) {}

    void FirstSend();
    /// `force` also ends the copies of a request that is not abortable.
    void Abort(bool force, AbortReason reason);

    bool IsAbortable() const { return _request.flags.isAbortable; }
    bool IsInFlight() const { return _inFlight; }
    bool IsRetrying() const { return _inFlight && !_pendingRequests.empty(); }

private:
    RoutineHandle After(double seconds, void (ServicePoco::*step)());
    Routine WaitAndRun(double seconds, void (ServicePoco::*step)());

    void DoSend();
    void ReTrySend();
    /// `why` is the transport's account of the failure, for the log.
    void ForceRetry(std::string_view why);
    void ShowLoadingCircle() { _showLoadingCircle->Fire(true); }
    void OnTimeout();
    void OnHttpRequestCallback(const HttpCall& copy);
    /// The server refuses it because it has run an earlier copy.
    bool IsAlreadyDone(const HttpResponse* response) const;
    bool IsAlreadyDone(const Json& answer) const;
    /// The refusal kept from a repeat decides.
    void OnAlreadyDone();
    /// `copy` is the number of the copy that brought it.
    void OnRestRequestFinished(const HttpResponse& response, Long copy);
    void Finish();

    /// The failure that an answer stands for, if any.
    std::optional<ResponseErrorDto> ReadAnswer(const HttpResponse& response, RestAnswer& answer);
    void RaiseError(ResponseErrorDto error);
    void CheckForServerErrors(const ResponseErrorDto& error);
    void Report(std::string message);

    Inject<IHttpClient> _http;
    Inject<Loop> _loop;
    Inject<RestServiceManager> _manager;
    Inject<RestConfiguration> _configuration;
    Inject<ICoroutineManager> _coroutines;
    Inject<SentRestRetrySignal> _sentRetry;
    Inject<RestRequestTimeoutSignal> _timedOut;
    Inject<InternalErrorServiceSignal> _internalError;
    Inject<TokenExpiredEventServiceAttemptSignal> _tokenExpired;
    Inject<SuccessRestSignal> _success;
    Inject<ShowLoadingCircleSignal> _showLoadingCircle;
    Inject<RanUntoldSignal> _ranUntold;
    Inject<ShowGeneralErrorPopupAction> _showGeneralErrorPopup;
    Inject<OpenMaintenanceSceneAction> _openMaintenanceScene;
    Inject<DoAnErrorReportSignal> _report;

    const RestRequest _request;
    /// It may go first; the request then runs to its end unheard.
    const Handle<RestService> _service;
    struct Copy {
        std::shared_ptr<HttpCall> call;
        /// Tells it apart from every copy, of this request or another, sent before and after it.
        Long number = 0;
    };
    std::vector<Copy> _pendingRequests;
    struct Answered {
        HttpResponse response;
        Long copy = 0;
    };
    /// The last answer that said so while other copies were pending.
    std::optional<Answered> _alreadyDone;
    /// Only then can the server's refusal be that of a repeat, unless the request names its run.
    bool _sentAgain = false;
    /// The number of the first copy: the earliest that the server may have run.
    Long _firstCopy = 0;
    bool _inFlight = true;
    double _retryTime = GlobalConstants::Network::kMinRetryIntervalTimeWithNoConnection;
    RoutineHandle _retry;
    RoutineHandle _timeout;
    RoutineHandle _loadingCircle;
};

}  // namespace plexo::server

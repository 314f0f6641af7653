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

/// One request from its first copy to its last. The copies race and the first good answer wins; a refusal waits for the
/// copies still pending, which may bring it. The server tells repeats apart by their "game-operation" header.
class ServicePoco final : public Object {
public:
    ServicePoco(RestRequest request, RestService& service) : _request(std::move(request)), _service(service) {}

    void FirstSend();
    /// `force` also ends the copies of a request that is not abortable.
    void Abort(bool force, AbortReason reason);

    bool IsAbortable() const { return _request.flags.isAbortable; }
    bool IsInFlight() const { return _inFlight; }
    bool IsRetrying() const { return _inFlight && !_pendingRequests.empty(); }
    /// It waits for copies without a word from the server; once one is refused, it only waits for those out.
    bool IsReconnecting() const { return IsRetrying() && !HeardARefusal(); }
    /// What it shows of its wait until it decides.
    WaitShown ShownWait() const { return _inFlight ? _shown : WaitShown::kNothing; }

private:
    RoutineHandle After(double seconds, void (ServicePoco::*step)());
    Routine WaitAndRun(double seconds, void (ServicePoco::*step)());

    void DoSend();
    void ReTrySend();
    /// `why` is the transport's account of the failure, for the log.
    void ForceRetry(std::string_view why);
    void ShowLoadingCircle();
    /// The sign of a wait for a request that shows no circle of its own: it holds no input.
    void ShowWait();
    void OnTimeout();
    void OnHttpRequestCallback(const HttpCall& copy);

    /// A copy's answer, read.
    struct Heard {
        RestAnswer answer;
        /// The failure that it stands for, if any.
        std::optional<ResponseErrorDto> error;
        /// The refusal of a repeat that told this answer, reported as every answer with an error code is.
        std::optional<ResponseErrorDto> refusal;
        /// Why it could not be read, for the report.
        std::string problem;
        /// The number of the copy that brought it.
        Long copy = 0;
    };
    Heard Read(const HttpResponse& response, Long copy) const;
    void OnAnswer(const HttpResponse& response, Long copy);
    /// The server refuses it because it has run an earlier copy, or the run that the request names.
    bool IsAlreadyDone(const Heard& heard) const;
    /// A refusal waits while other copies are pending; one of them may be that of the run.
    void Keep(Heard heard, bool alreadyDone);
    bool HeardARefusal() const { return _refused || _alreadyDone; }
    /// A refusal was heard while copies are out: no copy more is sent, and those out decide.
    void AwaitCopiesOut();
    /// No copy is left to tell more: the refusals kept decide.
    void Decide();
    /// The request ends with what `heard` says. `runUntold`: it is refused as the repeat of a run that may be its own,
    /// without a word of what that answered.
    void Hear(Heard heard, bool runUntold = false);
    void Finish();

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
    Inject<ShowWaitAtOnceSignal> _showWaitAtOnce;
    Inject<WaitOverSignal> _waitOver;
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
    /// The first refusal heard, other than that of a repeat.
    std::optional<Heard> _refused;
    /// The refusal of a repeat: the last heard, unless only an earlier one told what the run answered.
    std::optional<Heard> _alreadyDone;
    /// A copy ended without an answer, or with one that could not be read, or was still pending when the request
    /// decided: the server may have run it. Only then can a refusal of a repeat be one of this request's own run,
    /// unless the request names its run.
    bool _unheard = false;
    /// The number of the first copy: the earliest that the server may have run.
    Long _firstCopy = 0;
    bool _inFlight = true;
    /// Its circle, once it has waited for it; or, for a request without one that waits for a copy out after a refusal,
    /// the circle's animation alone.
    WaitShown _shown = WaitShown::kNothing;
    double _retryTime = GlobalConstants::Network::kMinRetryIntervalTimeWithNoConnection;
    RoutineHandle _retry;
    RoutineHandle _timeout;
    RoutineHandle _loadingCircle;
};

}  // namespace plexo::server

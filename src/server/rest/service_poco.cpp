#include "server/rest/service_poco.h"

#include "foundation/error_codes.h"
#include "platform/text/strings.h"

namespace plexo::server {
namespace {

using namespace ErrorCodes::ServerError;

constexpr char kErrorCodeKey[] = "errorCode";

ResponseErrorDto ConnectionError(const RestRequest& request) {
    // The record stands for all the copies and is never started itself.
    const std::string state = EnumName(HttpState::Initial);
    return {
        .serverErrorCode = kNoConnectionErrorCode,
        .message = "RestFinished with error, current state: " + state,
        .url = request.url,
        .exception = fmt::format("Connection error - Url: {0} \nMethod: {1} \nError name: {2} \nRequest Headers: \n "
                                 "\nRequest Body: \n \n\nResponse Code: -1 \nResponse Headers: \n \nResponse Body:  "
                                 "\n{2} \n",
                                 request.url, EnumName(request.method), state)};
}

/// What the server answered the run that it refuses to repeat, if it tells.
const Json* Told(const Json& refusal) {
    const Json* const answer = refusal.Find("answer");
    return answer && answer->IsObject() ? answer : nullptr;
}

}  // namespace

void ServicePoco::FirstSend() {
    if (_request.flags.showsLoadingCircle) {
        _loadingCircle = After(RestConfiguration::kLoadingCircleWaitTime, &ServicePoco::ShowLoadingCircle);
    }
    if (_request.flags.showsDisconectionPopups) {
        _timeout = After(_configuration->retryTimeoutTime, &ServicePoco::OnTimeout);
    }

    try {
        DoSend();
    } catch (...) {
        const auto error = ResponseErrorDto::FromCurrentException(_request.url);
        Report(fmt::format("[RestService] Request url: {}\nException: {}", _request.url, error.message));
        Finish();
        RaiseError(error);
    }
}

void ServicePoco::Abort(bool force, AbortReason reason) {
    const bool wasInFlight = _inFlight;
    if (force) _pendingRequests.clear();
    Finish();
    if (wasInFlight && _service) _service->OnAborted.Fire(reason);
}

RoutineHandle ServicePoco::After(double seconds, void (ServicePoco::*step)()) {
    return _coroutines->StartCoroutine(this, WaitAndRun(seconds, step));
}

Routine ServicePoco::WaitAndRun(double seconds, void (ServicePoco::*step)()) {
    co_await Wait::RealSeconds(seconds);
    (this->*step)();
}

void ServicePoco::DoSend() {
    // A call that is let go of never calls back, so it cannot outlive this record.
    const Long number = _manager->NumberCopy();
    if (_firstCopy == 0) _firstCopy = number;
    _pendingRequests.push_back(
        {_http->Send(_request.ToHttpRequest(), {.onDone = [this](HttpCall& copy) { OnHttpRequestCallback(copy); }}),
         number});
    if (_request.flags.retries) _retry = After(_configuration->retryIntervalTime, &ServicePoco::ReTrySend);
}

void ServicePoco::ReTrySend() {
    // The server has answered: another copy would only be told again what it said.
    if (HeardARefusal()) return;
    Log::Warning("[RestService] Retrying:\n{}", _request.url);
    if (_manager->ShowingRestartPopup()) return;
    if (_request.flags.showsDisconectionPopups) _sentRetry->Fire(ConnectionError(_request));
    if (!_inFlight) return;
    DoSend();
}

void ServicePoco::ForceRetry(std::string_view why) {
    _retry.Stop();
    Log::Warning("[Rest Service] Network error ({}), retrying in: {:.2f}s\nUrl: {}", why, _retryTime, _request.url);
    _retry = After(_retryTime, &ServicePoco::ReTrySend);
    _retryTime *= 2;
}

void ServicePoco::OnTimeout() {
    // A copy still pending may be the one that the server ran, too slow to tell.
    if (!_pendingRequests.empty()) _unheard = true;
    // The server has answered, if not on every copy: what it said decides.
    if (_inFlight && HeardARefusal()) return Decide();
    ResponseErrorDto error = ConnectionError(_request);
    // Silent is not refused: the server may have run a copy without a word.
    error.mayHaveRun = true;
    _loop->Guard([&] { _timedOut->Fire(error); });
    Log::Warning("RestService timed out:\n{}", _request.url);
    if (!_inFlight) return;
    Finish();
    RaiseError(error);
}

void ServicePoco::OnHttpRequestCallback(const HttpCall& copy) {
    const auto sent =
        std::ranges::find(_pendingRequests, &copy, [](const Copy& pending) { return pending.call.get(); });
    const Long number = sent == _pendingRequests.end() ? 0 : sent->number;
    if (sent != _pendingRequests.end()) _pendingRequests.erase(sent);
    if (!_inFlight) return Finish();

    if (copy.State() == HttpState::Finished) return OnAnswer(*copy.Response(), number);
    // Whether the server ran it, nothing tells.
    _unheard = true;
    if (!_pendingRequests.empty()) return;
    // Another copy would only be told again what the server has said already.
    if (HeardARefusal()) return Decide();
    ForceRetry(copy.ErrorText());
}

void ServicePoco::OnAnswer(const HttpResponse& response, Long copy) {
    try {
        Heard heard = Read(response, copy);
        if (!heard.error) return Hear(std::move(heard));
        // An answer that cannot be read may be that of a run.
        if (heard.error->mayHaveRun) _unheard = true;
        const bool othersPending = !_pendingRequests.empty();
        const bool alreadyDone = IsAlreadyDone(heard);
        if (alreadyDone) {
            Report(
                fmt::format("Unexpected operation triggered {}retrying {}", othersPending ? "" : "NOT ", _request.url));
        }
        const bool firstWord = !HeardARefusal();
        Keep(std::move(heard), alreadyDone);
        if (!othersPending) return Decide();
        if (firstWord) AwaitCopiesOut();
    } catch (...) {
        // The URL and not the answer, which may hold a secret.
        Log::Error("Unexpected general error on RestService: {}Response --> {}", CurrentExceptionText(), _request.url);
        Finish();
        _loop->ReportCurrentException();
        _showGeneralErrorPopup->Fire();
    }
}

// By the code alone, as the features read it: an answer may carry the code in a text that a player chose, a nick for
// instance.
bool ServicePoco::IsAlreadyDone(const Heard& heard) const {
    return heard.error && std::ranges::count(_request.flags.alreadyDone, heard.error->serverErrorCode) != 0;
}

void ServicePoco::Keep(Heard heard, bool alreadyDone) {
    if (!alreadyDone) {
        if (!_refused) _refused = std::move(heard);
        return;
    }
    if (!_alreadyDone || Told(heard.answer.json) || !Told(_alreadyDone->answer.json)) _alreadyDone = std::move(heard);
}

void ServicePoco::AwaitCopiesOut() {
    _retry.Stop();
    // The player waits for them as for any answer, no longer told that the game is reconnecting.
    _success->Fire();
    if (_request.flags.showsLoadingCircle) {
        // Past its first wait, the circle may have given way to the notice: it comes back at once.
        if (!_loadingCircle) _showWaitAtOnce->Fire();
    } else if (_request.flags.showsDisconectionPopups) {
        // Where the notice would have come, the circle's animation: the game waits. Input stays as the flow holds it,
        // since the request asked for no circle.
        _loadingCircle = After(RestConfiguration::kTimeToShowWifiPopup, &ServicePoco::ShowWait);
    }
}

void ServicePoco::ShowLoadingCircle() {
    _shown = WaitShown::kCircle;
    _showLoadingCircle->Fire(true);
}

void ServicePoco::ShowWait() {
    // As the notice would not, it leaves the restart popup free to be tapped.
    if (_manager->ShowingRestartPopup()) return;
    _shown = WaitShown::kAnimation;
    _showWaitAtOnce->Fire();
}

void ServicePoco::Decide() {
    // Refused as a repeat where a copy went unheard, the request went through on that copy; one that names its run may
    // be refused for a run of before.
    if (_alreadyDone && (_unheard || _request.flags.namesItsRun)) {
        Heard kept = *std::exchange(_alreadyDone, std::nullopt);
        if (const Json* const told = Told(kept.answer.json)) {
            // What the server answered the copy that it ran, which may be the first: an answer to any copy sent after
            // that one may hold what it granted.
            Json answer = *told;
            kept.answer.body = answer.Dump();
            kept.answer.json = std::move(answer);
            kept.refusal = std::exchange(kept.error, std::nullopt);
            kept.copy = _firstCopy;
            return Hear(std::move(kept));
        }
        // Only where a copy went unheard is the run refused surely this request's: one that names its run may be
        // refused for a run of before, or for one that never happened.
        kept.error->ranUntold = _unheard;
        kept.error->mayHaveRun = true;
        return Hear(std::move(kept), true);
    }
    // Every copy was heard, and refused: none of them ran, and the refusal stands as it came. A repeat's is then that
    // of a request of the player's own, made before.
    Hear(_refused ? *std::exchange(_refused, std::nullopt) : *std::exchange(_alreadyDone, std::nullopt));
}

void ServicePoco::Hear(Heard heard, bool runUntold) {
    try {
        // First, so that a listener who asks whether anything is retrying no longer counts this request.
        Finish();
        _success->Fire();

        if (!heard.problem.empty()) {
            Report(fmt::format("Request url: {}\nException: {}", _request.url, heard.problem));
        } else if (const auto& refusal = heard.error ? heard.error : heard.refusal) {
            _report->Fire({ReportErrorExceptionTypes::kServerAPIError,
                           "[RestService] Server body response contains errorCode :" + refusal->ToString()});
        }
        if (runUntold && !_request.flags.settlesItsRun) _ranUntold->Fire();
        if (heard.error) return RaiseError(*heard.error);
        if (_service)
            _manager->ReadAnswer(heard.copy, _request.flags.readsOnly,
                                 [&] { _service->OnEnded.Fire(std::move(heard.answer)); });
    } catch (...) {
        // The URL and not the answer, which may hold a secret.
        Log::Error("Unexpected general error on RestService: {}Response --> {}", CurrentExceptionText(), _request.url);
        _loop->ReportCurrentException();
        _showGeneralErrorPopup->Fire();
    }
}

// The record leaves the registry with its last copy, and is freed at the end of that frame.
void ServicePoco::Finish() {
    if (IsAbortable()) _pendingRequests.clear();
    if (_pendingRequests.empty()) _manager->Remove(*this);
    if (!std::exchange(_inFlight, false)) return;

    _retry.Stop();
    _timeout.Stop();
    _loadingCircle.Stop();
    // Once it is out of flight, the circle knows that this request shows nothing more. A circle lowers its layer,
    // shown or not; the animation alone goes without touching the layer that a flow may hold meanwhile.
    if (_request.flags.showsLoadingCircle) {
        _showLoadingCircle->Fire(false);
    } else if (_shown != WaitShown::kNothing) {
        _waitOver->Fire();
    }
}

ServicePoco::Heard ServicePoco::Read(const HttpResponse& response, Long copy) const {
    Heard heard{.copy = copy};
    RestAnswer& answer = heard.answer;
    const std::string_view text = Trim(response.body);
    answer.body = text.empty() ? "{}" : text;
    for (const HttpHeader& header : response.headers) answer.headers[header.name] += header.value;

    const bool isObject = text.starts_with('{') && text.ends_with('}');
    if (isObject) {
        try {
            answer.json = Json::Parse(text);
        } catch (const JsonError&) {
            heard.error = ResponseErrorDto::FromCurrentException(_request.url);
            heard.problem = heard.error->message;
            // An answer that cannot be read may be that of a run.
            heard.error->mayHaveRun = true;
            return heard;
        }
    } else if (text.starts_with('{') || response.status >= 400) {
        // Taken for a success, it would be a zero balance or an empty token.
        heard.problem = text.starts_with('{') ? "The answer is cut off" : "The answer is an error page";
        heard.error = ResponseErrorDto{
            .netErrorCode = response.status, .message = heard.problem, .url = _request.url, .mayHaveRun = true};
        return heard;
    }

    // An object is judged by this member alone, whatever the status.
    const Json* const code = answer.json.Find(kErrorCodeKey);
    if (isObject ? !code : !Contains(text, kErrorCodeKey)) return heard;

    heard.error =
        ResponseErrorDto{.netErrorCode = response.status, .message = answer.body, .additionalData = answer.json};
    // Without the white space about it: the road and the features read this one code.
    if (code && !code->IsNull())
        heard.error->serverErrorCode = code->IsString() ? std::string(Trim(code->AsString())) : code->Dump();
    return heard;
}

void ServicePoco::RaiseError(ResponseErrorDto error) {
    // The server may have run a copy that went unheard, and refused only those that were heard.
    if (_unheard) error.mayHaveRun = true;
    CheckForServerErrors(error);
    if (_service) _service->OnError.Fire(error);
}

void ServicePoco::CheckForServerErrors(const ResponseErrorDto& error) {
    const std::string& code = error.serverErrorCode;
    if (code == kMaintenanceGeneralError) {
        _openMaintenanceScene->Fire();
    } else if (Contains(code, "MNT")) {
        Log::Info("[RestService] Server body contains maintenance code: {}", error.message);
        _internalError->Fire(error);
    } else if (code == kInternalServerError || code == kServiceNotAvailable) {
        Report("Rest Service not avaible " + error.ToString());
        _internalError->Fire(error);
    } else if (code == kTokenExpiredError) {
        _tokenExpired->Fire(error);
    }
}

void ServicePoco::Report(std::string message) {
    _report->Fire({ReportErrorExceptionTypes::kRestRequestError, std::move(message)});
}

}  // namespace plexo::server

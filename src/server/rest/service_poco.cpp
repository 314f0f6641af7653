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

constexpr char kAlreadyDoneAnswerKey[] = "answer";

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
    Log::Warning("[RestService] Retrying:\n{}", _request.url);
    if (_manager->ShowingRestartPopup()) return;
    if (_request.flags.showsDisconectionPopups) _sentRetry->Fire(ConnectionError(_request));
    if (!_inFlight) return;
    _sentAgain = true;
    DoSend();
}

void ServicePoco::ForceRetry(std::string_view why) {
    _retry.Stop();
    Log::Warning("[Rest Service] Network error ({}), retrying in: {:.2f}s\nUrl: {}", why, _retryTime, _request.url);
    _retry = After(_retryTime, &ServicePoco::ReTrySend);
    _retryTime *= 2;
}

void ServicePoco::OnTimeout() {
    // The server has run the request, and only the copy that it ran was too slow to tell.
    if (_inFlight && _alreadyDone) return OnAlreadyDone();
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

    const bool othersPending = !_pendingRequests.empty();
    if (IsAlreadyDone(copy.Response())) {
        Report(fmt::format("Unexpected operation triggered {}retrying {}", othersPending ? "" : "NOT ", _request.url));
        // One of the others was the first to arrive, and its answer is the real one. This one stands in if it is lost.
        if (othersPending) return void(_alreadyDone = Answered{*copy.Response(), number});
    }

    if (copy.State() == HttpState::Finished) return OnRestRequestFinished(*copy.Response(), number);
    if (othersPending) return;
    // Another copy would only be told again that the server has run the request.
    if (_alreadyDone) return OnAlreadyDone();
    ForceRetry(copy.ErrorText());
}

bool ServicePoco::IsAlreadyDone(const HttpResponse* response) const {
    if (!response) return false;
    // Most answers hold none of the codes anywhere, and are read only once, by the road that takes them.
    const auto mentioned = [&](std::string_view code) { return Contains(response->body, code); };
    if (std::ranges::none_of(_request.flags.alreadyDone, mentioned)) return false;
    const std::string_view text = Trim(response->body);
    if (!text.starts_with('{') || !text.ends_with('}')) return false;
    try {
        return IsAlreadyDone(Json::Parse(text));
    } catch (const JsonError&) {
        return false;
    }
}

// By the member alone, as the features read a refusal's code: an answer may carry the code in a text that a player
// chose, a nick for instance. The code is read without the white space about it, as the answer's own is.
bool ServicePoco::IsAlreadyDone(const Json& answer) const {
    const Json* const code = answer.Find(kErrorCodeKey);
    if (!code || !code->IsString()) return false;
    return std::ranges::find(_request.flags.alreadyDone, Trim(code->AsString())) != _request.flags.alreadyDone.end();
}

void ServicePoco::OnAlreadyDone() {
    const Answered kept = *std::exchange(_alreadyDone, std::nullopt);
    OnRestRequestFinished(kept.response, kept.copy);
}

void ServicePoco::OnRestRequestFinished(const HttpResponse& response, Long copy) {
    try {
        // First, so that a listener who asks whether anything is retrying no longer counts this request.
        Finish();
        _success->Fire();

        RestAnswer answer;
        std::optional<ResponseErrorDto> error = ReadAnswer(response, answer);
        if (error && (_sentAgain || _request.flags.namesItsRun) && IsAlreadyDone(answer.json)) {
            // The server tells what it answered the copy that it ran, which may be the first: an answer to any copy
            // sent after that one may hold what it granted.
            if (const Json* const first = answer.json.Find(kAlreadyDoneAnswerKey); first && first->IsObject()) {
                Json told = *first;
                answer.body = told.Dump();
                answer.json = std::move(told);
                error.reset();
                copy = _firstCopy;
            }
            if (error) {
                // Only a copy sent again is surely refused for a copy of its own that ran: the only copy of a
                // request that names its run may be refused for a run of before, or for one that never happened.
                error->ranUntold = _sentAgain;
                error->mayHaveRun = true;
                _ranUntold->Fire();
            }
        }
        if (error) return RaiseError(*error);
        if (_service) _manager->ReadAnswer(copy, [&] { _service->OnEnded.Fire(std::move(answer)); });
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
    if (_request.flags.showsLoadingCircle) _showLoadingCircle->Fire(false);
}

std::optional<ResponseErrorDto> ServicePoco::ReadAnswer(const HttpResponse& response, RestAnswer& answer) {
    const std::string_view text = Trim(response.body);
    answer.body = text.empty() ? "{}" : text;
    for (const HttpHeader& header : response.headers) answer.headers[header.name] += header.value;

    const bool isObject = text.starts_with('{') && text.ends_with('}');
    if (isObject) {
        try {
            answer.json = Json::Parse(text);
        } catch (const JsonError&) {
            auto error = ResponseErrorDto::FromCurrentException(_request.url);
            Report(fmt::format("Request url: {}\nException: {}", _request.url, error.message));
            // An answer that cannot be read may be that of a run.
            error.mayHaveRun = true;
            return error;
        }
    } else if (text.starts_with('{') || response.status >= 400) {
        // Taken for a success, it would be a zero balance or an empty token.
        const std::string problem = text.starts_with('{') ? "The answer is cut off" : "The answer is an error page";
        Report(fmt::format("Request url: {}\nException: {}", _request.url, problem));
        return ResponseErrorDto{
            .netErrorCode = response.status, .message = problem, .url = _request.url, .mayHaveRun = true};
    }

    // An object is judged by this member alone, whatever the status.
    const Json* const code = answer.json.Find(kErrorCodeKey);
    if (isObject ? !code : !Contains(text, kErrorCodeKey)) return std::nullopt;

    ResponseErrorDto error{.netErrorCode = response.status, .message = answer.body, .additionalData = answer.json};
    if (code && !code->IsNull()) error.serverErrorCode = code->IsString() ? code->AsString() : code->Dump();
    _report->Fire({ReportErrorExceptionTypes::kServerAPIError,
                   "[RestService] Server body response contains errorCode :" + error.ToString()});
    return error;
}

void ServicePoco::RaiseError(ResponseErrorDto error) {
    // The server may have run the copy sent first, whose answer was lost, and refused only the one sent again.
    if (_sentAgain) error.mayHaveRun = true;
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

/*
 * Carries an endpoint's request from its plain form to the REST service and brings the outcome
 * back to the interactor. Send fills in the URL and body, adds the headers and keeps the reader,
 * which the service's ended event later takes out and runs. Errors and aborts go straight to the
 * interactor. A mapping that throws, on either way, becomes an error through TryMap.
 */
#include "server/rest/rest_interactor.h"

#include "foundation/error_report.h"
#include "server/rest/headers_info.h"
#include "server/rest/rest_service.h"

namespace plexo::server {

struct RestLink::State {
    InteractorBase& interactor;
    RestService service;
    Inject<HeadersInfo> headersInfo;
    Inject<DoAnErrorReportSignal> report;

    // Of the request in flight.
    std::string url;
    ReadAnswer read;
};

RestLink::RestLink(InteractorBase& interactor) : _state(new State{interactor}) {
    // The reader is taken out first: the answer's listeners may send the next request.
    _state->service.OnEnded.Add(&interactor,
                                [this](const RestAnswer& answer) { std::exchange(_state->read, nullptr)(answer); });
    _state->service.OnError.Add(&interactor, &InteractorBase::ErrorHandler);
    _state->service.OnAborted.Add(&interactor, &InteractorBase::AbortedHandler);
}

RestLink::~RestLink() = default;

void RestLink::Send(const RestRequestVo& request, RestFlags flags, const WriteBody& write, ReadAnswer read) {
    // Leaves before touching the state, since the URL and the reader still belong to the request
    // in flight.
    if (IsBusy()) return Log::Info("[RestService] Request already sent:\n{}", request.url);

    RestRequest transport{
        .method = request.httpRequestMethod, .flags = flags, .secretPathStep = request.secretPathStep};
    // The unfilled URL goes in first, so that an error names it even if filling the parameters
    // throws.
    _state->url = request.url;
    const bool mapped = TryMap([&] {
        _state->url = transport.url = request.GetUrlWithParams();
        if (write) transport.body = write().Dump(true);
    });
    // TryMap has already raised the error, so nothing is sent and the reader is not stored.
    if (!mapped) return;

    transport.headers = request.commonHeaders ? *request.commonHeaders : _state->headersInfo->BuildHeaders();
    for (const HttpHeader& header : request.extraHeaders) transport.headers.Set(header.name, header.value);
    // Must be in place before the send, because the ended event takes the reader from here.
    _state->read = std::move(read);
    _state->service.Send(std::move(transport));
}

void RestLink::Abort() {
    _state->service.Abort();
}

bool RestLink::IsBusy() const {
    return _state->service.IsBusy();
}

bool RestLink::TryMap(FunctionRef<void()> map, bool ofAnAnswer) {
    try {
        map();
        return true;
    } catch (...) {
        auto error = ResponseErrorDto::FromCurrentException(_state->url);
        // False on the way out, where the request never left; true for an answer that could not be
        // read.
        error.mayHaveRun = ofAnAnswer;
        _state->report->Fire({ReportErrorExceptionTypes::kRestRequestError,
                              fmt::format("Request url: {}\nException: {}", error.url, error.message)});
        // The handler comes last. The error holds its own copy of the URL, so a new request sent
        // from there cannot change it.
        _state->interactor.ErrorHandler(error);
        return false;
    }
}

Json RestLink::WithEnvelope(Json body) {
    body.Set("Headers", nullptr);
    body.Set("Body", nullptr);
    return body;
}

}  // namespace plexo::server

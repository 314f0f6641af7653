#pragma once

#include "server/rest/response_error.h"

namespace plexo::server {

/// The base of a service that works on local data or on the platform. It runs every Send, may answer inside it, and
/// turns whatever is thrown meanwhile into OnError; so a listener that throws makes OnError follow OnEnded.
template <class Request = Nothing, class Response = Nothing>
class EventService : public Object {
public:
    Event<Response> OnEnded;
    Event<Response> OnProgress;
    Event<ResponseErrorDto> OnError;
    Event<ResponseErrorDto> OnDisconnected;
    Event<AbortReason> OnAborted;

    void Send(const Request& request = {}) {
        try {
            DoSend(request);
        } catch (...) {
            const auto error =
                ResponseErrorDto::FromCurrentException(std::same_as<Request, Nothing> ? "" : TypeName<Request>());
            Log::Error("{}", error.message);
            OnErrorHandler(error);
        }
    }

    /// A service that can stop its work does so first.
    virtual void Abort() { OnAborted.Fire(AbortReason::Stopped); }

protected:
    virtual void DoSend(const Request& request) = 0;
    virtual void OnErrorHandler(const ResponseErrorDto& error) { OnError.Fire(error); }
};

}  // namespace plexo::server

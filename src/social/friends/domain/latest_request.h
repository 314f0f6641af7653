#pragma once

#include "server/rest/interactor.h"

namespace plexo::social {

/// An interactor for what is on screen now: a new request takes the place of one that is still out.
template <class TInteractor>
class LatestRequest final : public Object {
public:
    /// `what` names the request in the log. A request that was replaced runs neither handler.
    template <class Request, class Ended>
    void Send(const char* what, const Request& request, Ended onEnded, std::function<void()> onFailed) {
        Drop();
        const auto onError = [what, onFailed](const ResponseErrorVo& error) {
            Log::Error("{} failed. Error code: {}", what, error.serverErrorCode);
            onFailed();
        };
        _interactor.Call(this, request, std::move(onEnded), onError, [this, onFailed, ticket = _ticket] {
            if (ticket == _ticket) onFailed();
        });
    }

    void Drop() {
        ++_ticket;
        if (_interactor.IsBusy()) _interactor.Abort();
    }

private:
    TInteractor _interactor;
    int _ticket = 0;
};

}  // namespace plexo::social

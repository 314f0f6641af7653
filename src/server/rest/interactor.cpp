/*
 * Carries an interactor's error or abort to its event listeners and then to the handlers given to
 * Call. NextCallers supplies the set of handlers, Run starts the work for it, and the raising
 * methods detach the set first, so that it hears one outcome at most.
 */
#include "server/rest/interactor.h"

#include "foundation/exceptions.h"

namespace plexo::server {

ResponseErrorVo AbortedError() {
    return {.message = "The request was aborted"};
}

InteractorBase::InteractorBase() = default;
InteractorBase::~InteractorBase() = default;

void InteractorBase::Abort() {
    throw DomainLayerException(TypeName(typeid(*this)) + " cannot be aborted");
}

ResponseErrorVo InteractorBase::ParseResponseError(const ResponseErrorDto& error) {
    return {.serverErrorCode = error.serverErrorCode,
            .netErrorCode = error.netErrorCode,
            .message = error.message,
            .url = error.url,
            .ranUntold = error.ranUntold,
            .mayHaveRun = error.mayHaveRun};
}

// Each outcome takes its callers before anyone runs, because a handler may well make the next call.
void InteractorBase::RaiseError(const ResponseErrorVo& error) {
    const std::shared_ptr<Callers> callers = TakeCallers();
    OnError.Fire(error);
    // The set is null when no Call is waiting, as after a plain Interact.
    if (callers) callers->error.Fire(error);
}

void InteractorBase::AbortedHandler(AbortReason reason) {
    const std::shared_ptr<Callers> callers = TakeCallers();
    OnAborted.Fire(reason);
    if (callers) callers->aborted.Fire(reason);
}

bool InteractorBase::TryMap(FunctionRef<void()> map) {
    try {
        map();
        return true;
    } catch (...) {
        const auto error = ResponseErrorDto::FromCurrentException();
        Log::Error("{}: {}", TypeName(typeid(*this)), error.message);
        ErrorHandler(error);
        // The error has already been raised here, so on false the caller must not raise another
        // outcome.
        return false;
    }
}

std::shared_ptr<InteractorBase::Callers> InteractorBase::NextCallers() {
    if (IsBusy()) return std::make_shared<Callers>();
    // Calls made before an outcome, while not busy, share one set, and the first outcome reaches
    // them all.
    if (!_callers) _callers = std::make_shared<Callers>();
    return _callers;
}

void InteractorBase::Run(const std::shared_ptr<Callers>& callers, FunctionRef<void()> interact) {
    // A set that is not the current one was made while busy: its request is not sent, and the
    // running request keeps its own callers.
    if (callers != _callers) return callers->aborted.Fire(AbortReason::Stopped);
    try {
        interact();
    } catch (...) {
        // Once the callers have their outcome, the exception is a handler's own.
        if (callers != _callers) throw;
        // The set is still waiting, so without this error its handlers would hear nothing of the
        // failure.
        ErrorHandler(ResponseErrorDto::FromCurrentException());
    }
}

}  // namespace plexo::server

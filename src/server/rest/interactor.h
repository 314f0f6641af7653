#pragma once

#include "platform/base/function_ref.h"
#include "server/rest/response_error.h"

namespace plexo::server {

/// What an aborted request is to a handler that takes an error: no server code, no status.
ResponseErrorVo AbortedError();

/// The abort handler of a request that leaves nothing waiting: a refresh, or a report that nobody shows.
inline constexpr auto kNothingToEnd = +[] {};

/// All of an interactor that does not depend on its types.
class InteractorBase : public Object {
public:
    InteractorBase();
    ~InteractorBase() override;

    Event<ResponseErrorVo> OnError;
    Event<AbortReason> OnAborted;
    Event<> OnDisconnected;

    /// Throws unless the interactor's work can really be stopped.
    virtual void Abort();
    /// True while a new request would be dropped.
    virtual bool IsBusy() const { return false; }

protected:
    /// The handlers given to Call, heard once and then forgotten.
    struct Callers {
        /// Points at the response, whose type only the template knows.
        Event<const void*> ended;
        Event<ResponseErrorVo> error;
        Event<AbortReason> aborted;
    };

    /// The service's additional data stays behind unless an override attaches it.
    virtual ResponseErrorVo ParseResponseError(const ResponseErrorDto& error);

    // Names of their own, so that each can be handed to an event.
    void ErrorHandler(const ResponseErrorDto& error) { RaiseError(ParseResponseError(error)); }
    void RaiseError(const ResponseErrorVo& error);
    /// A facade passes on the reason of the step that was aborted.
    void AbortedHandler(AbortReason reason);
    /// Runs a mapping. If it throws, raises OnError and returns false.
    bool TryMap(FunctionRef<void()> map);

    /// Whom the next outcome will reach; while busy, a set of its own that Run aborts.
    std::shared_ptr<Callers> NextCallers();
    void Run(const std::shared_ptr<Callers>& callers, FunctionRef<void()> interact);
    std::shared_ptr<Callers> TakeCallers() { return std::exchange(_callers, nullptr); }

private:
    friend class RestLink;

    std::shared_ptr<Callers> _callers;
};

/// A use case: it takes a request value, has a service do the work, and raises the outcome as a value of the domain.
template <class Request, class Response>
class Interactor : public InteractorBase {
public:
    Event<Response> OnEnded;
    Event<Response> OnProgress;

    virtual void Interact(const Request& request) = 0;

    /// Interacts, and runs exactly one of the handlers, once, after the events' listeners. A handler is a method of
    /// `owner` or a function, takes its payload or nothing, and is not run once the owner is freed.
    ///
    ///     _unlock->Call(this, request, &UnlockController::OnUnlocked, &UnlockController::OnRefused,
    ///                   &UnlockController::OnRefused);
    ///
    /// Every call says how an abort ends its flow. The abort handler may take:
    /// - an error: the error handler itself often serves. It hears AbortedError() when the screen stays, and nothing
    ///   when the screen is being left (AbortReason::Leaving), so that a flow that is left ends quietly;
    /// - nothing: it runs on every abort, for what the flow must give back whatever the reason;
    /// - the AbortReason, to tell the two apart.
    /// kNothingToEnd is for a request that nobody waits for. A call made while the interactor is busy is not sent, and
    /// counts as stopped.
    template <class Owner, class Ended, class Error, class Aborted>
    void Call(Owner* owner, const Request& request, Ended onEnded, Error onError, Aborted onAborted) {
        const std::shared_ptr<Callers> callers = NextCallers();
        callers->ended.Add(owner, [owner, onEnded](const void* response) {
            Deliver(owner, onEnded, *static_cast<const Response*>(response));
        });
        callers->error.Add(owner, std::move(onError));
        callers->aborted.Add(owner, [owner, onAborted](AbortReason reason) {
            if constexpr (Takes<Owner, Aborted, AbortReason>) {
                Deliver(owner, onAborted, reason);
            } else if constexpr (Takes<Owner, Aborted, ResponseErrorVo>) {
                if (reason != AbortReason::Leaving) Deliver(owner, onAborted, AbortedError());
            } else {
                Deliver(owner, onAborted, reason);
            }
        });
        Run(callers, [&] { Interact(request); });
    }

protected:
    void EndedHandler(const Response& response) {
        const std::shared_ptr<Callers> callers = TakeCallers();
        OnEnded.Fire(response);
        if (callers) callers->ended.Fire(&response);
    }

    /// Ends with what `map` returns or, if it throws, with OnError: no listener ever sees half an answer.
    template <class Map>
    void EndWith(const Map& map) {
        std::optional<Response> response;
        if (TryMap([&] { response.emplace(map()); })) EndedHandler(*response);
    }

    /// Passes on all that a local service raises, its answers through `toVo`. Call it once, from the constructor.
    template <class Service, class ToVo>
    void Relay(Service& service, ToVo toVo) {
        service.OnEnded.Add(this, [this, toVo](const auto& dto) { this->EndWith([&] { return toVo(dto); }); });
        service.OnError.Add(this, &Interactor::ErrorHandler);
        service.OnAborted.Add(this, &Interactor::AbortedHandler);
    }

private:
    /// Whether a handler takes the payload, rather than nothing.
    template <class Owner, class Handler, class Payload>
    static constexpr bool Takes = requires(Owner* owner, Handler handler, Payload payload) {
        (owner->*handler)(payload);
    } || requires(Handler handler, Payload payload) { handler(payload); };

    template <class Owner, class Handler, class Payload>
    static void Deliver([[maybe_unused]] Owner* owner, const Handler& handler, const Payload& response) {
        if constexpr (!std::is_member_pointer_v<Handler>) {
            if constexpr (requires { handler(response); }) {
                handler(response);
            } else {
                handler();
            }
        } else if constexpr (requires { (owner->*handler)(response); }) {
            (owner->*handler)(response);
        } else {
            (owner->*handler)();
        }
    }
};

/// Turns the records that a data-layer signal announces into events for controllers. `ToVo` maps one record.
template <class ErrorSignal, class Response, auto ToVo>
class ErrorInteractor final : public Object, public IInitializable {
public:
    Event<Response> OnError;

    void Initialize() override {
        _signal->Add(this, [this](const auto& record) { OnError.Fire(ToVo(record)); });
    }

private:
    Inject<ErrorSignal> _signal;
};

}  // namespace plexo::server

#pragma once

#include "platform/base/function_ref.h"
#include "server/rest/response_error.h"

namespace plexo::server {

/// The copy whose answer is being heard, and what tells where the server may have run it.
struct AnswerCopy {
    Long copy = 0;
    /// The last copy sent as its answer was heard: one numbered above it was sent after the answer came.
    Long heardAfter = 0;
    /// Its request only reads (a user detail, the looks, the lobby): the server changes nothing for it.
    bool readsOnly = false;

    bool operator==(const AnswerCopy&) const = default;
};

/// What a request that waits shows of its wait, from the least to the most.
enum class WaitShown {
    kNothing,
    /// The circle's animation alone: the request holds no input, and the player sees that the game waits.
    kAnimation,
    /// The circle, which holds all input.
    kCircle,
};

/// The registry of the requests under way.
class IRestServiceManager {
public:
    /// Ends the requests that are abortable; each raises OnAborted with the reason.
    virtual void AbortAll(AbortReason reason = AbortReason::Stopped) = 0;
    virtual void AbortAllForce(AbortReason reason = AbortReason::Stopped) = 0;
    /// Whether any request is waiting for the answer to one of its copies.
    virtual bool IsSomethingRetrying() const = 0;
    /// Whether any request is still sending copies for want of a word from the server. One that has heard a refusal
    /// sends no more, and only waits for the copies out.
    virtual bool IsSomethingReconnecting() const = 0;
    /// The most that the requests under way show of their wait. The circle is one for them all: it goes with the last.
    virtual WaitShown ShownWait() const = 0;

    /// Once it is set, no request is sent again.
    virtual bool ShowingRestartPopup() const = 0;
    virtual void SetShowingRestartPopup(bool showing) = 0;

    /// Every copy of every request is numbered as it is sent, from 1. The number of the last one sent.
    virtual Long LastSent() const = 0;
    /// While the listeners of an answer hear it, the number of the copy that brought it. As the server handles copies
    /// in the order in which they come, it has run that copy after every copy sent before it that reached it. An
    /// answer that a repeat's refusal tells is heard as the first copy's, the earliest that the server may have run.
    virtual std::optional<Long> AnswerBeingRead() const = 0;
    /// The same, with what tells where it stands among the copies that were out with it.
    virtual std::optional<AnswerCopy> CopyBeingRead() const = 0;

protected:
    ~IRestServiceManager() = default;
};

class RestService;
class ServicePoco;
struct RestRequest;

/// It owns the requests, so that one sent as a scene closes still reaches the server.
class RestServiceManager final : public Object, public IRestServiceManager {
public:
    void AbortAll(AbortReason reason) override;
    void AbortAllForce(AbortReason reason) override;
    bool IsSomethingRetrying() const override;
    bool IsSomethingReconnecting() const override;
    WaitShown ShownWait() const override;
    bool ShowingRestartPopup() const override { return _showingRestartPopup; }
    void SetShowingRestartPopup(bool showing) override { _showingRestartPopup = showing; }

    Long LastSent() const override { return _lastSent; }
    std::optional<Long> AnswerBeingRead() const override {
        return _answerBeingRead ? std::optional(_answerBeingRead->copy) : std::nullopt;
    }
    std::optional<AnswerCopy> CopyBeingRead() const override { return _answerBeingRead; }
    /// The copy whose answer is being heard on this thread, by whichever registry: what maps the answer is given no
    /// registry, and a balance that it reads keeps where it was told.
    static std::optional<AnswerCopy> CopyBeingReadHere();

    ServicePoco& Create(RestRequest request, RestService& service);
    /// The number of a copy that is being sent.
    Long NumberCopy() { return ++_lastSent; }
    void Remove(const ServicePoco& record);
    /// Runs `hear` as the answer brought by copy `number` is heard. An answer heard within it is told apart as its own.
    void ReadAnswer(Long number, bool readsOnly, FunctionRef<void()> hear);

private:
    Inject<Container> _container;
    std::vector<std::shared_ptr<ServicePoco>> _activeServices;
    bool _showingRestartPopup = false;
    Long _lastSent = 0;
    std::optional<AnswerCopy> _answerBeingRead;
};

}  // namespace plexo::server

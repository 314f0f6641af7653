/*
 * Lets a test play the server for a bet request and records how the client side reacts. A request
 * that reaches `ScriptedHttp` is kept as a copy, and the client gets a transfer that stays
 * unanswered. The test fills in that transfer through the copy's index, and the fixture's handlers
 * turn the signals and callbacks that follow into text in one log. Error reports go to a list of
 * their own. The helpers that send, answer or drop also step the engine before they return.
 */
#pragma once

#include <gmock/gmock.h>

#include "app/system_actions.h"
#include "foundation/error_report.h"
#include "managers/routines/coroutine_manager.h"
#include "platform/http/polled_http_client.h"
#include "server/rest/headers_info.h"
#include "server/rest/rest_configuration.h"
#include "server/rest/rest_installer.h"
#include "server/rest/rest_interactor.h"
#include "server/rest/rest_service_manager.h"
#include "server/rest/rest_signals.h"
#include "tests/support/engine_test.h"

namespace plexo::test {

/// A server that says nothing until the test answers for it.
class ScriptedHttp final : public PolledHttpClient {
public:
    struct Copy {
        HttpRequest request;
        double time;
        /// Null once the client has hung up.
        HttpTransfer* transfer;
    };

    // Runs while `copies` still exists. The base destructor would be too late, since a transfer
    // destroyed then would write to a copy that is gone.
    ~ScriptedHttp() override { Shutdown(); }

    // A deque because transfers hold references to its elements, and adding at the end leaves
    // those valid. Don't erase a copy while its transfer lives.
    std::deque<Copy> copies;
    // Stamped on each new copy. The fixture sets it just before every poll, so a request begun
    // between polls carries the time of the last one.
    double now = 0;

private:
    struct Transfer : HttpTransfer {
        explicit Transfer(Copy& copy) : copy(copy) { copy.transfer = this; }
        ~Transfer() override { copy.transfer = nullptr; }

        Copy& copy;
    };

    std::unique_ptr<HttpTransfer> Begin(const HttpRequest& request, const WebUrl&) override {
        return std::make_unique<Transfer>(copies.emplace_back(Copy{request, now}));
    }
    // Transfers make no progress by themselves; their state changes when the test sets it.
    void Pump(double) override {}
};

struct BetRequestVo : RestRequestVo {
    Long bet = 0;
};

/// A POST of the bet, answered with the balance.
class BetInteractor final : public RestInteractor<BetRequestVo, Long> {
public:
    void Interact(const BetRequestVo& request) override { SendWithBody<ResponseDto>(request, ToDto, ToVo, flags); }

    RestFlags flags;

private:
    struct RequestDto : RestRequestDto {
        Long bet = 0;
        std::optional<std::string> note;

        void Describe(JsonFields& fields) {
            fields("bet", bet);
            fields("note", note);
        }
    };

    struct ResponseDto : RestResponseDto {
        // Holds 0 from the start, so it is empty for `Required` only if reading the body resets
        // it.
        std::optional<Long> balance = 0;

        void Describe(JsonFields& fields) { fields("balance", balance); }
    };

    // Leaves `note` empty.
    static RequestDto ToDto(const BetRequestVo& request) { return {.bet = request.bet}; }
    static Long ToVo(const ResponseDto& dto) { return Required(dto.balance); }
};

/// Writes all that the road does into `log`, in order.
class RoadTest : public EngineTest {
protected:
    using Texts = std::vector<std::string>;
    static constexpr char kUrl[] = "http://game.test/bet";

    RoadTest() {
        Project().BindInstance<IHttpClient>(http);
        Project().Bind<CoroutineManager, ICoroutineManager>();
        Project().Bind<LastTouchClock>();
        InstallRest(Project());
        engine->Get<Loop>().On(Phase::Receive).Add(this, [this] {
            // The assignment passes one clock reading to both the poll and the copies begun during
            // it.
            http->Poll(http->now = engine->Get<Clock>().RealTime());
        });

        Hear<SentRestRetrySignal>("retry");
        Hear<RestRequestTimeoutSignal>("timeout");
        Hear<InternalErrorServiceSignal>("internal");
        Hear<TokenExpiredEventServiceAttemptSignal>("expired");
        Hear<OpenMaintenanceSceneAction>("maintenance");
        Hear<ShowGeneralErrorPopupAction>("popup");
        Get<ShowLoadingCircleSignal>().Add(this, [this](bool on) { log.push_back(on ? "circle" : "no circle"); });
        Get<ShowWaitAtOnceSignal>().Add(this, [this] { log.push_back("circle at once"); });
        Hear<WaitOverSignal>("wait over");
        Get<DoAnErrorReportSignal>().Add(this, [this](const ReportErrorVO& report) { reports.push_back(report); });
        bet = NewInteractor();
    }

    template <class T>
    T& Get() {
        return Project().Resolve<T>();
    }

    // Keeps the pointer and not the text, so pass a string literal.
    template <class S>
    void Hear(const char* name) {
        Get<S>().Add(this, [this, name] { log.push_back(name); });
    }

    std::shared_ptr<BetInteractor> NewInteractor(RestFlags flags = {}) {
        auto interactor = Project().Create<BetInteractor>();
        interactor->flags = flags;
        interactor->OnEnded.Add(this, [this](Long balance) { log.push_back(fmt::format("ended {}", balance)); });
        interactor->OnAborted.Add(this, [this] { log.push_back("aborted"); });
        interactor->OnError.Add(this, [this](const ResponseErrorVo& error) {
            log.push_back(fmt::format("error [{}] {}{}", error.serverErrorCode, error.netErrorCode,
                                      error.ranUntold ? " untold" : ""));
        });
        return interactor;
    }

    // The inner braces fill the base request, and 200 is the bet.
    static BetRequestVo Request(HttpRequestMethod method = HttpRequestMethod::Post) { return {{method, kUrl}, 200}; }

    void Send() {
        bet->Interact(Request());
        Step();
    }

    // Fills in head and body before marking the transfer finished, so the client never sees a
    // finished but empty answer. If the client has hung up, the assertion fails and leaves this
    // helper only; the calling test runs on.
    void Answer(std::size_t copy, std::string body, int status = 200, HttpHeaders headers = {}) {
        HttpTransfer* const transfer = http->copies.at(copy).transfer;
        ASSERT_TRUE(transfer);
        transfer->head = HttpResponse{.status = status, .headers = std::move(headers)};
        transfer->arrived = std::move(body);
        transfer->state = HttpState::Finished;
        Step();
    }

    void AnswerLast(std::string body, int status = 200) { Answer(http->copies.size() - 1, std::move(body), status); }

    // Needs a last copy whose client has not hung up.
    void DropLast() {
        http->copies.back().transfer->state = HttpState::Error;
        Step();
    }

    // Empties the log as well, so the next call returns just what was added since.
    Texts TakeLog() { return std::exchange(log, {}); }

    const std::shared_ptr<ScriptedHttp> http = std::make_shared<ScriptedHttp>();
    std::shared_ptr<BetInteractor> bet;
    Texts log;
    std::vector<ReportErrorVO> reports;
};

}  // namespace plexo::test

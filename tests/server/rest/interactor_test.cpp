/*
 * Checks the promise that Call makes to its caller: a request ends in one of three ways, as a
 * result, an error or an abort, and the matching handler hears it. Most tests use the fixture's
 * bet interactor over a fake HTTP layer, where Step moves the request on and AnswerLast replies to
 * the newest copy. The others put small interactors on top: one passes on another's outcome, one
 * wraps a local service, and one listens to a signal.
 */
#include "server/rest/event_service.h"
#include "tests/server/rest/road_fixture.h"

namespace plexo::test {
namespace {

// Asks whether Call compiles with these arguments, so that a forbidden form can be asserted as
// false instead of breaking the build.
template <class Interactor, class... Arguments>
concept CanCall = requires(Interactor& interactor, Arguments... arguments) { interactor.Call(arguments...); };

class InteractorTest : public RoadTest {
public:
    void Call() {
        bet->Call(this, Request(), &InteractorTest::OnEnded, &InteractorTest::OnError, [&] { heard += "aborted "; });
        Step();
    }
    // Outcomes are appended with a trailing space, so the text shows their order as well as their
    // number.
    void OnEnded(Long balance) { heard += fmt::format("{} ", balance); }
    void OnError() { heard += "error "; }

    std::string heard;
};

TEST_F(InteractorTest, EachCallHearsExactlyOneOutcome) {
    Call();
    AnswerLast(R"({"balance": 1})");
    Call();
    AnswerLast(R"({"errorCode": "USR-0005"})");
    Call();
    bet->Abort();
    // This request goes out without Call. Its answer, 2, must not reach the handlers of the
    // aborted call, which is why 2 is missing from the text below.
    Send();
    AnswerLast(R"({"balance": 2})");
    EXPECT_EQ(heard, "1 error aborted ");
}

TEST_F(InteractorTest, ASecondRequestIsDroppedAndLeavesTheFirstAlone) {
    Call();
    Call();
    Send();
    ASSERT_EQ(http->copies.size(), 1u);
    AnswerLast(R"({"balance": 1})");
    // The second call hears its own abort at once, before the first one is answered. The plain
    // Send is dropped as well, which leaves a single copy.
    EXPECT_EQ(heard, "aborted 1 ");
    EXPECT_EQ(log, Texts{"ended 1"});
}

TEST_F(InteractorTest, EveryCallSaysHowAnAbortEndsAndAnErrorHandlerHearsItAsAnError) {
    const auto ended = [](Long) {};
    const auto failed = [](const ResponseErrorVo&) {};
    using Bet = std::remove_reference_t<decltype(*bet)>;
    using Ended = decltype(ended);
    using Failed = decltype(failed);
    static_assert(CanCall<Bet, InteractorTest*, decltype(Request()), Ended, Failed, Failed>);
    static_assert(!CanCall<Bet, InteractorTest*, decltype(Request()), Ended, Failed>, "an abort must not go unheard");

    std::vector<std::string> errors;
    const auto fail = [&](const ResponseErrorVo& error) { errors.push_back(error.message); };
    bet->Call(this, Request(), ended, fail, fail);
    // The interactor is busy, so this call is aborted straight away; Abort then ends the first.
    // Both arrive at the error handler with the same message.
    bet->Call(this, Request(), ended, fail, fail);
    Step();
    bet->Abort();
    EXPECT_EQ(errors, std::vector<std::string>(2, AbortedError().message)) << "the busy one and the one under way";
    EXPECT_TRUE(AbortedError().serverErrorCode.empty());
}

/// Passes a step's outcome on, as the facades of several requests do.
class FacadeInteractor final : public Interactor<BetRequestVo, Long> {
public:
    explicit FacadeInteractor(BetInteractor& step) : _step(step) {}
    void Interact(const BetRequestVo& request) override {
        // The facade itself owns the inner call, and the three handlers raise the step's outcome
        // as its own, so its caller sees one request.
        _step.Call(this, request, &FacadeInteractor::EndedHandler, &FacadeInteractor::RaiseError,
                   &FacadeInteractor::AbortedHandler);
    }

private:
    BetInteractor& _step;
};

// Whatever leaves the screen ends the flows that it aborts quietly; a screen that stays hears of its abort.
TEST_F(InteractorTest, AnAbortSaysWhyAndAFlowThatIsLeftEndsQuietly) {
    struct Case {
        AbortReason reason;
        Texts heard;
    };
    // Handlers that take an error are silent when the reason is Leaving, but those written for an
    // abort still run. The facade's caller follows the same rule, which shows that the reason
    // passes through the inner step.
    const Case cases[] = {
        {AbortReason::Stopped,
         {"error: The request was aborted", "given back", "Stopped", "error: The request was aborted"}},
        {AbortReason::Leaving, {"given back", "Leaving"}},
    };
    for (const auto& [reason, expected] : cases) {
        SCOPED_TRACE(EnumName(reason));
        Texts heard;
        const auto ended = [](Long) {};
        const auto fail = [&](const ResponseErrorVo& error) { heard.push_back("error: " + error.message); };
        const auto errorRoad = NewInteractor();
        const auto givesBack = NewInteractor();
        const auto asksWhy = NewInteractor();
        const auto step = NewInteractor();
        FacadeInteractor facade(*step);
        // Copies pile up over both cases, so the four new requests are counted from here.
        const std::size_t sent = http->copies.size();
        errorRoad->Call(this, Request(), ended, fail, fail);
        givesBack->Call(this, Request(), ended, fail, [&] { heard.push_back("given back"); });
        // An abort handler may take an error, nothing, or the reason; this one and the two calls
        // before it cover the three forms.
        asksWhy->Call(this, Request(), ended, fail, [&](AbortReason why) { heard.push_back(EnumName(why)); });
        facade.Call(this, Request(), ended, fail, fail);
        Step();
        ASSERT_EQ(http->copies.size(), sent + 4);
        Get<IRestServiceManager>().AbortAll(reason);
        EXPECT_EQ(heard, expected);
    }
}

TEST_F(InteractorTest, AHandlerMayMakeTheNextCallAndAFreedOwnerHearsNothing) {
    const auto next = [&] {
        // Runs inside the handler of the first call, so the interactor must already be free by
        // then; otherwise this call would be dropped as busy and heard as an error.
        bet->Call(this, Request(), &InteractorTest::OnEnded, &InteractorTest::OnError, &InteractorTest::OnError);
    };
    bet->Call(this, Request(), next, [] {}, [] {});
    Step();
    AnswerLast(R"({"balance": 1})");
    Step();
    AnswerLast(R"({"balance": 2})");

    auto owner = std::make_unique<Object>();
    bet->Call(owner.get(), Request(), [&] { heard += "freed"; }, [] {}, [] {});
    // The owner dies while its request is under way, so the answer finds nobody to tell and
    // "freed" must not appear.
    owner.reset();
    Step();
    AnswerLast("{}");
    EXPECT_EQ(heard, "2 ");
}

// Answers or throws before Send returns, with no network and no frame in between.
class EchoService final : public EventService<std::string, std::string> {
    void DoSend(const std::string& text) override {
        if (text.empty()) throw DataLayerException("nothing to say");
        OnEnded.Fire(text);
    }
};

class NumberInteractor final : public Interactor<std::string, Long> {
public:
    NumberInteractor() {
        // Linking in the constructor puts the service's outcome through the mapper for every later
        // call. stoi throws on "twelve", which has to end as an error just like the service's own
        // exception for empty text.
        Relay(_service, [](const std::string& text) { return Long(std::stoi(text)); });
    }
    void Interact(const std::string& text) override { _service.Send(text); }

private:
    EchoService _service;
};

TEST_F(InteractorTest, ALocalServiceAnswersInsideTheCallAndNeverThrows) {
    NumberInteractor number;
    // The closing "13" shows that the interactor still works after two failures in a row.
    for (const char* text : {"12", "", "twelve", "13"}) {
        number.Call(this, text, &InteractorTest::OnEnded, &InteractorTest::OnError, &InteractorTest::OnError);
    }
    EXPECT_EQ(heard, "12 error error 13 ");
    EXPECT_THROW(number.Abort(), DomainLayerException);
}

struct FailedSignal : Signal<Int> {};
Long Doubled(Int code) {
    return code * 2;
}

TEST_F(InteractorTest, AnErrorInteractorMapsWhatItsSignalAnnounces) {
    using Relay = ErrorInteractor<FailedSignal, Long, Doubled>;
    Container& scene = NewContainer();
    scene.Bind<Relay>();
    scene.Start();
    // The mapped value is what OnError carries here, so the number handler is attached to it: 21
    // goes in through the signal and Doubled makes it 42.
    scene.Resolve<Relay>().OnError.Add(this, &InteractorTest::OnEnded);
    Get<FailedSignal>().Fire(21);
    EXPECT_EQ(heard, "42 ");
}

}  // namespace
}  // namespace plexo::test

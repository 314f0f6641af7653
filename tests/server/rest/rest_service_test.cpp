#include "server/rest/rest_service.h"

#include "tests/server/rest/road_fixture.h"

namespace plexo::test {
namespace {

using testing::HasSubstr;
using RestServiceTest = RoadTest;

TEST_F(RestServiceTest, JudgesAnAnswerByItsErrorCodeAndItsShape) {
    const struct {
        const char* body;
        int status;
        Texts outcome;
    } cases[] = {
        {R"({"balance": 7})", 200, {"ended 7"}},
        {R"({"balance": 7})", 500, {"ended 7"}},
        {R"({"balance": 7, "nick": "errorCode"})", 200, {"ended 7"}},
        {"", 204, {"ended 0"}},
        {"ES", 200, {"ended 0"}},
        {"", 502, {"error [] 502"}},
        {"<html>Not Found</html>", 404, {"error [] 404"}},
        {R"({"balance": 12)", 200, {"error [] 200"}},
        {R"({"balance": })", 200, {"error [] -1"}},
        {R"({"balance": "much"})", 200, {"error [] -1"}},
        {R"({"balance": null})", 200, {"error [] -1"}},
        {R"({"errorCode": null})", 200, {"error [] 200"}},
        {R"({"errorCode": "USR-0005", "balance": []})", 400, {"error [USR-0005] 400"}},
        {R"(  {"errorCode": "AUT-0001"} )", 401, {"expired", "error [AUT-0001] 401"}},
        {R"({"errorCode": "ERR-0001"})", 500, {"internal", "error [ERR-0001] 500"}},
        {R"({"errorCode": "ERR-0100"})", 503, {"internal", "error [ERR-0100] 503"}},
        {R"({"errorCode": "MNT-0000"})", 503, {"maintenance", "error [MNT-0000] 503"}},
        {R"({"errorCode": " MNT-0000"})", 503, {"internal", "error [ MNT-0000] 503"}},
    };
    for (const auto& [body, status, outcome] : cases) {
        Send();
        AnswerLast(body, status);
        EXPECT_EQ(TakeLog(), outcome) << body;
    }
}

// Such a request is a mistake in the game, which no retry mends.
TEST_F(RestServiceTest, ARequestWithNoServerUrlFailsAtOnceAndIsReported) {
    for (const std::string url : {"", "lobby/rooms", "http:///bet", "ftp://game.test/bet"}) {
        bet->Interact({{HttpRequestMethod::Post, url}, 200});
        EXPECT_EQ(TakeLog(), Texts{"error [] -1"}) << url;
        ASSERT_EQ(reports.size(), 1u) << url;
        EXPECT_THAT(reports[0].message, HasSubstr("The Post request has no server URL"));
        reports.clear();
    }
    Run(30);
    EXPECT_EQ(log, Texts());
    EXPECT_TRUE(http->copies.empty());

    // Whatever names a server still goes to it.
    for (const std::string url :
         {"http://game.test/bet", "https://game.test:8443/api/bet?from=lobby", "HTTP://GAME.TEST/bet",
          "http://[::1]:8080/bet", "http://127.0.0.1:8080", "https://user@game.test/resources/Quelmora.zip#part"}) {
        bet->Interact({{HttpRequestMethod::Post, url}, 200});
        Step();
        ASSERT_FALSE(http->copies.empty()) << url;
        EXPECT_EQ(http->copies.back().request.url, url);
        AnswerLast(R"({"balance": 7})");
        EXPECT_EQ(TakeLog(), Texts{"ended 7"}) << url;
    }
    EXPECT_THAT(reports, testing::IsEmpty());
}

TEST_F(RestServiceTest, ASilentServerGetsCopiesUntilTheTimeOutEvenWhilePaused) {
    engine->Get<Clock>().SetTimeScale(0);
    bet->flags.showsLoadingCircle = true;
    Send();
    Run(0.9);
    EXPECT_EQ(log, Texts());
    Run(18.9);
    EXPECT_EQ(TakeLog(), (Texts{"circle", "retry", "retry", "retry"}));

    Run(30);
    EXPECT_EQ(log, (Texts{"timeout", "no circle", "error [There is no Internet connection available] -1"}));
    ASSERT_EQ(http->copies.size(), 4u);
    for (std::size_t i = 0; i < 4; ++i) {
        EXPECT_NEAR(http->copies[i].time, 5.0 * i, 0.2);
        EXPECT_EQ(http->copies[i].request.body, http->copies[0].request.body);
        EXPECT_FALSE(http->copies[i].transfer);
    }
}

TEST_F(RestServiceTest, FailedCopiesWaitTwiceAsLongEachTimeUntilTheRestartPopupShows) {
    bet->flags = {.showsDisconectionPopups = false, .retries = false};
    Send();
    for (const double wait : {0.5, 1.0, 2.0, 4.0, 8.0, 16.0}) {
        DropLast();
        const double droppedAt = http->now;
        Run(wait + 0.1);
        EXPECT_NEAR(http->copies.back().time - droppedAt, wait, 0.06);
    }

    Get<IRestServiceManager>().SetShowingRestartPopup(true);
    DropLast();
    Run(40);
    EXPECT_EQ(http->copies.size(), 7u);
    EXPECT_EQ(log, Texts());
}

constexpr std::string_view kRepeated[] = {"SLT-0003", "VBO-0004"};

TEST_F(RestServiceTest, TheAnswerToARepeatCountsOnlyWhenNoOtherCopyIsPending) {
    Get<SuccessRestSignal>().Add(this, [&] { EXPECT_FALSE(Get<IRestServiceManager>().IsSomethingRetrying()); });
    bet->flags.alreadyDone = kRepeated;
    Send();
    Run(10.5);
    Answer(2, R"({"errorCode": "SLT-0003"})", 400);
    EXPECT_TRUE(Get<IRestServiceManager>().IsSomethingRetrying());
    Answer(0, R"({"balance": 7})");
    Run(30);
    EXPECT_EQ(TakeLog(), (Texts{"retry", "retry", "ended 7"}));

    reports.clear();
    Send();
    AnswerLast(R"({"errorCode": "VBO-0004"})", 400);
    EXPECT_EQ(log, Texts{"error [VBO-0004] 400"});
    EXPECT_THAT(reports.at(0).message, HasSubstr("NOT retrying"));
    EXPECT_EQ(reports.at(1).exceptionType, "ServerAPIError");

    // A request that names no such code takes the answer as it comes.
    TakeLog();
    bet->flags.alreadyDone = {};
    Send();
    Run(5.5);
    Answer(http->copies.size() - 1, R"({"errorCode": "SLT-0003"})", 400);
    EXPECT_EQ(log, (Texts{"retry", "error [SLT-0003] 400"}));
}

// Only a JSON object's member "errorCode" tells that the server ran an earlier copy: an answer may carry the code in a
// text that players chose, and a text that is no object carries no code.
TEST_F(RestServiceTest, ARepeatIsKnownByTheErrorCodeMemberAlone) {
    const struct {
        const char* body;
        int status;
        bool repeat;
        const char* outcome;
    } cases[] = {
        {R"({"balance": 7, "gifts": [{"senderNick": "SLT-0003"}, {"senderNick": "VBO-0004"}]})", 200, false, "ended 7"},
        {R"({"errorCode": "SLT-0003"})", 400, true, "error [SLT-0003] 400 untold"},
        {R"({"answer": {"balance": 9}, "errorCode": "VBO-0004"})", 400, true, "ended 9"},
        {R"({"errorCode": " SLT-0003\n"})", 400, true, "error [ SLT-0003\n] 400 untold"},
        {R"({"answer": {"balance": 8}, "errorCode": "\tVBO-0004 "})", 400, true, "ended 8"},
        {R"({"errorCode": "USR-0005", "message": "SLT-0003"})", 400, false, "error [USR-0005] 400"},
        {R"({"errorCode": "SLT-00031"})", 400, false, "error [SLT-00031] 400"},
        {R"({"errorCode": 3, "note": "SLT-0003"})", 400, false, "error [3] 400"},
        {R"({"errorCode": null, "note": "SLT-0003"})", 400, false, "error [] 400"},
        {R"({"errorCode": ["SLT-0003"]})", 400, false, R"(error [["SLT-0003"]] 400)"},
        {R"({"errorCode": "SLT-0003")", 400, false, "error [] 400"},
        {"SLT-0003", 400, false, "error [] 400"},
    };
    for (const auto& [body, status, repeat, outcome] : cases) {
        SCOPED_TRACE(body);
        const auto request = NewInteractor({.alreadyDone = kRepeated});
        request->Interact(Request());
        Step();
        const std::size_t first = http->copies.size() - 1;
        Run(5.5);
        reports.clear();
        Answer(first + 1, body, status);
        if (repeat) {
            EXPECT_EQ(log, Texts{"retry"}) << "the first copy may still bring the answer";
            http->copies.at(first).transfer->state = HttpState::Error;
            Step();
        }
        EXPECT_EQ(TakeLog(), (Texts{"retry", outcome}));
        const auto told = std::ranges::count_if(
            reports, [](const ReportErrorVO& report) { return report.message.starts_with("Unexpected operation"); });
        EXPECT_EQ(told, repeat ? 1 : 0);
    }
}

// Whether the server may have run a request that failed: only the refusal of the one copy sent says that it did not.
TEST_F(RestServiceTest, AFailureTellsWhetherTheServerMayHaveRunTheRequest) {
    constexpr char kRefusal[] = R"({"errorCode": "GAM-0099"})";
    const struct {
        const char* name;
        std::function<void()> fail;
        bool mayHaveRun;
    } cases[] = {
        {"refused", [&] { AnswerLast(kRefusal, 400); }, false},
        {"refused once sent again",
         [&] {
             Run(5.5);
             AnswerLast(kRefusal, 400);
         },
         true},
        {"refused after a copy failed",
         [&] {
             DropLast();
             Run(0.6);
             AnswerLast(kRefusal, 400);
         },
         true},
        {"timed out", [&] { Run(21); }, true},
        {"cut off", [&] { AnswerLast(R"({"balance": 1)"); }, true},
        {"an error page", [&] { AnswerLast("<html>Bad Gateway</html>", 502); }, true},
        {"not to be mapped", [&] { AnswerLast(R"({"balance": "much"})"); }, true},
    };
    for (const auto& [name, fail, mayHaveRun] : cases) {
        SCOPED_TRACE(name);
        const auto request = NewInteractor();
        std::optional<bool> heard;
        request->OnError.Add(this, [&](const ResponseErrorVo& error) { heard = error.mayHaveRun; });
        request->Interact(Request());
        Step();
        fail();
        EXPECT_EQ(heard, mayHaveRun);
        TakeLog();
        reports.clear();
    }
}

// The copy that the server ran may never be heard of: its answer is lost, or comes after the time-out. The refusal of a
// later copy then stands for it, and carries what the server answered, if it tells.
TEST_F(RestServiceTest, WhenTheCopyThatTheServerRanIsNotHeardItsRefusalOfARepeatDecides) {
    constexpr char kBare[] = R"({"errorCode": "SLT-0003"})";
    constexpr char kTelling[] = R"({"errorCode": "SLT-0003", "answer": {"balance": 9}})";
    const struct {
        const char* name;
        const char* refusal;
        bool timesOut;
        Texts outcome;
    } cases[] = {
        {"lost, bare", kBare, false, {"retry", "error [SLT-0003] 400 untold"}},
        {"lost, telling", kTelling, false, {"retry", "ended 9"}},
        {"past the time-out, bare", kBare, true, {"retry", "retry", "retry", "error [SLT-0003] 400 untold"}},
        {"past the time-out, telling", kTelling, true, {"retry", "retry", "retry", "ended 9"}},
    };
    for (const auto& each : cases) {
        SCOPED_TRACE(each.name);
        const auto request = NewInteractor({.alreadyDone = kRepeated});
        std::optional<Long> heardAs;
        request->OnEnded.Add(this, [&](Long) { heardAs = Get<IRestServiceManager>().AnswerBeingRead(); });
        request->Interact(Request());
        Step();
        const std::size_t first = http->copies.size() - 1;
        // What it tells the server did when it ran an earlier copy, the first at the earliest.
        const Long earliest = Get<IRestServiceManager>().LastSent();
        Run(5.5);
        Answer(first + 1, each.refusal, 400);
        EXPECT_EQ(log, Texts{"retry"}) << "the first copy may still bring the answer";
        if (each.timesOut) {
            Run(15);
        } else {
            http->copies.at(first).transfer->state = HttpState::Error;
            Step();
        }
        EXPECT_EQ(TakeLog(), each.outcome);
        EXPECT_EQ(http->copies.size(), first + (each.timesOut ? 4 : 2)) << "no copy is sent after the refusal decides";
        if (each.outcome.back().starts_with("ended")) EXPECT_EQ(heardAs, earliest);
    }

    // With no copy sent again there was no repeat: the refusal is the player's own, whatever it tells, unless the
    // request names its run, which a request sent before it may have made.
    for (const bool namesItsRun : {false, true}) {
        SCOPED_TRACE(namesItsRun ? "named" : "unnamed");
        const auto request = NewInteractor({.alreadyDone = kRepeated, .namesItsRun = namesItsRun});
        request->Interact(Request());
        Step();
        AnswerLast(kTelling, 400);
        EXPECT_EQ(TakeLog(), Texts{namesItsRun ? "ended 9" : "error [SLT-0003] 400"});
        std::optional<bool> mayHaveRun;
        request->OnError.Add(this, [&](const ResponseErrorVo& error) { mayHaveRun = error.mayHaveRun; });
        request->Interact(Request());
        Step();
        AnswerLast(kBare, 400);
        // Bare, it may as well refuse a run that never was: only a copy sent again is surely a repeat. The run that it
        // names may still be one of before, whose balance the game has not heard.
        EXPECT_EQ(TakeLog(), Texts{"error [SLT-0003] 400"});
        EXPECT_EQ(mayHaveRun, namesItsRun);
    }
}

TEST_F(RestServiceTest, ALateAnswerDoesNotEndTheNextRequest) {
    bet->flags.isAbortable = false;
    Send();
    Run(5.5);
    Answer(1, R"({"balance": 1})");
    EXPECT_FALSE(Get<IRestServiceManager>().IsSomethingRetrying());
    Send();
    Answer(0, R"({"balance": 2})");
    Answer(2, R"({"balance": 3})");
    EXPECT_EQ(log, (Texts{"retry", "ended 1", "ended 3"}));
}

// What an answer says can be placed against what others said: its listeners hear the number of the copy that brought
// it, which follows the order in which the copies were sent, of one request or several, whatever the order of the
// answers. A request whose first copy was lost is answered to a copy sent after those of a later request.
TEST_F(RestServiceTest, AnAnswerIsHeardWithTheNumberOfItsCopy) {
    IRestServiceManager& requests = Get<IRestServiceManager>();
    const auto later = NewInteractor();
    std::vector<std::optional<Long>> heard;
    for (BetInteractor* each : {bet.get(), later.get()})
        each->OnEnded.Add(this, [&](Long) { heard.push_back(requests.AnswerBeingRead()); });

    const Long before = requests.LastSent();
    Send();
    Run(1);
    later->Interact(Request());
    Step();
    EXPECT_EQ(requests.LastSent(), before + 2);
    Run(4.2);
    EXPECT_EQ(requests.LastSent(), before + 3) << "a copy sent again has a number of its own";
    Answer(1, R"({"balance": 2})");
    Answer(2, R"({"balance": 1})");
    EXPECT_EQ(heard, (std::vector<std::optional<Long>>{before + 2, before + 3}));
    EXPECT_EQ(requests.AnswerBeingRead(), std::nullopt);

    // Nor does a listener that throws leave it behind.
    bet->OnEnded.Add(this, [](Long) { throw std::runtime_error("listener"); });
    Send();
    AnswerLast(R"({"balance": 3})");
    EXPECT_EQ(TakeLog(), (Texts{"retry", "ended 2", "ended 1", "ended 3", "popup"}));
    EXPECT_EQ(TakeFaults().size(), 1u);
    EXPECT_EQ(requests.AnswerBeingRead(), std::nullopt);
}

TEST_F(RestServiceTest, AbortAllSparesWhatIsNotAbortableAndReachesARequestBetweenAttempts) {
    const auto purchase = NewInteractor({.isAbortable = false, .retries = false});
    const auto waiting = NewInteractor();
    purchase->Interact(Request());
    Send();
    Run(5.5);
    waiting->Interact(Request());
    Step();
    DropLast();
    TakeLog();

    Get<IRestServiceManager>().AbortAll();
    Run(6);
    EXPECT_EQ(TakeLog(), (Texts{"aborted", "aborted"}));
    EXPECT_EQ(http->copies.size(), 4u);
    EXPECT_TRUE(http->copies[0].transfer);

    Get<IRestServiceManager>().AbortAllForce();
    Run(30);
    EXPECT_EQ(log, Texts{"aborted"});
    EXPECT_FALSE(http->copies[0].transfer);
}

TEST_F(RestServiceTest, ARequestOutlivesItsSenderAndStillHidesItsCircle) {
    bet->flags.showsLoadingCircle = true;
    bet->Interact(Request());
    bet.reset();
    Run(2);
    AnswerLast(R"({"errorCode": "AUT-0001"})");
    EXPECT_EQ(log, (Texts{"circle", "no circle", "expired"}));
}

TEST_F(RestServiceTest, AListenerThatThrowsOpensTheGeneralErrorPopupAndLogsTheUrlNotTheAnswer) {
    bet->OnEnded.Add(this, [] { throw std::runtime_error("no such symbol"); });
    Send();
    testing::internal::CaptureStderr();
    Log::SetLevel(LogLevel::Debug);
    AnswerLast(R"({"balance": 0, "password": "hunter2"})");
    Log::SetLevel(LogLevel::Off);
    const std::string written = testing::internal::GetCapturedStderr();

    EXPECT_EQ(log, (Texts{"ended 0", "popup"}));
    EXPECT_EQ(TakeFaults().size(), 1u);
    EXPECT_THAT(written, HasSubstr(kUrl));
    EXPECT_THAT(written, testing::Not(HasSubstr("hunter2")));
}

TEST_F(RestServiceTest, AnAnswerKeepsItsTextAndJoinsRepeatedHeaders) {
    const auto service = Project().Create<RestService>();
    RestAnswer answer;
    service->OnEnded.Add(this, [&](const RestAnswer& ended) { answer = ended; });
    service->Send({.url = kUrl});
    Step();
    Answer(0, " ES\n", 200, {{"Game-Session", "a"}, {"game-session", "b"}});

    EXPECT_EQ(answer.body, "ES");
    EXPECT_EQ(answer.Header("game-session"), "ab");
    EXPECT_THROW(answer.GameHeaders(), MapperException);
}

}  // namespace
}  // namespace plexo::test

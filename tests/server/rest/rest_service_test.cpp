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
        // The code is read without the white space about it, by the road as by the features.
        {R"({"errorCode": " MNT-0000"})", 503, {"maintenance", "error [MNT-0000] 503"}},
        {R"({"errorCode": "\tUSR-0013\n "})", 400, {"error [USR-0013] 400"}},
        {R"({"errorCode": " MNT-0001"})", 503, {"internal", "error [MNT-0001] 503"}},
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
    Get<SuccessRestSignal>().Add(this, [&] { EXPECT_FALSE(Get<IRestServiceManager>().IsSomethingReconnecting()); });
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

    // A request that names no such code takes it for a refusal like any other: no run untold.
    TakeLog();
    reports.clear();
    bet->flags.alreadyDone = {};
    Send();
    const std::size_t first = http->copies.size() - 1;
    Run(5.5);
    Answer(first + 1, R"({"errorCode": "SLT-0003"})", 400);
    http->copies.at(first).transfer->state = HttpState::Error;
    Step();
    EXPECT_EQ(log, (Texts{"retry", "error [SLT-0003] 400"}));
    EXPECT_FALSE(reports.at(0).message.starts_with("Unexpected operation"));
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
        {R"({"errorCode": " SLT-0003\n"})", 400, true, "error [SLT-0003] 400 untold"},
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
        // Only a good answer decides at once: the first copy may still bring the answer.
        if (repeat || !std::string_view(outcome).starts_with("ended")) {
            EXPECT_EQ(log, Texts{"retry"});
            http->copies.at(first).transfer->state = HttpState::Error;
            Step();
        }
        EXPECT_EQ(TakeLog(), (Texts{"retry", outcome}));
        const auto told = std::ranges::count_if(
            reports, [](const ReportErrorVO& report) { return report.message.starts_with("Unexpected operation"); });
        EXPECT_EQ(told, repeat ? 1 : 0);
    }
}

// Whether the server may have run a request that failed: only refusals heard on every copy sent say that it did not.
TEST_F(RestServiceTest, AFailureTellsWhetherTheServerMayHaveRunTheRequest) {
    constexpr char kRefusal[] = R"({"errorCode": "GAM-0099"})";
    const struct {
        const char* name;
        std::function<void()> fail;
        bool mayHaveRun;
    } cases[] = {
        {"refused", [&] { AnswerLast(kRefusal, 400); }, false},
        {"refused on both copies",
         [&] {
             Run(5.5);
             AnswerLast(kRefusal, 400);
             Answer(http->copies.size() - 2, kRefusal, 400);
         },
         false},
        {"refused once sent again, the first copy lost",
         [&] {
             Run(5.5);
             AnswerLast(kRefusal, 400);
             http->copies.at(http->copies.size() - 2).transfer->state = HttpState::Error;
             Step();
         },
         true},
        {"refused once sent again, the first copy pending at the time-out",
         [&] {
             Run(5.5);
             AnswerLast(kRefusal, 400);
             Run(15);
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
        {"past the time-out, bare",
         kBare,
         true,
         {"retry", "circle at once", "wait over", "error [SLT-0003] 400 untold"}},
        {"past the time-out, telling", kTelling, true, {"retry", "circle at once", "wait over", "ended 9"}},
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
        reports.clear();
        Answer(first + 1, each.refusal, 400);
        EXPECT_EQ(log, Texts{"retry"}) << "the first copy may still bring the answer";
        if (each.timesOut) {
            Run(15);
        } else {
            http->copies.at(first).transfer->state = HttpState::Error;
            Step();
        }
        EXPECT_EQ(TakeLog(), each.outcome);
        EXPECT_EQ(http->copies.size(), first + 2) << "no copy is sent after the refusal is heard";
        if (each.outcome.back().starts_with("ended")) EXPECT_EQ(heardAs, earliest);
        // Read as the answer or not, the refusal is reported once, as every answer with an error code is.
        const auto refusals = std::ranges::count_if(reports, [](const ReportErrorVO& report) {
            return report.exceptionType == "ServerAPIError" && report.message.find("SLT-0003") != std::string::npos;
        });
        EXPECT_EQ(refusals, 1);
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

// Over its copies, a good answer on any of them wins, and a refusal waits for those still pending. Refused as a repeat
// on every copy, the request never ran: the refusal is the one that it is, not a run untold, and what it tells of a run
// is not read, unless the request names its run, which one sent before may have made.
TEST_F(RestServiceTest, AGoodAnswerOnAnyCopyWinsAndARefusalHeardOnEveryCopyStands) {
    constexpr char kGood[] = R"({"balance": 7})";
    constexpr char kRefusal[] = R"({"errorCode": "GAM-0099"})";
    constexpr char kBare[] = R"({"errorCode": "SLT-0003"})";
    constexpr char kTelling[] = R"({"errorCode": "SLT-0003", "answer": {"balance": 9}})";
    /// What the first copy, sent at 0 s, and the second, at 5 s, are answered, in turn; null for a call that fails.
    struct Answered {
        std::size_t copy;
        const char* body;
    };
    const struct {
        const char* name;
        bool namesItsRun;
        std::vector<Answered> answers;
        bool timesOut;
        const char* outcome;
        bool mayHaveRun;
        bool asksTheBalance;
    } cases[] = {
        {"refused, then answered", false, {{1, kRefusal}, {0, kGood}}, false, "ended 7", false, false},
        {"answered after the refusal of a repeat", false, {{1, kBare}, {0, kGood}}, false, "ended 7", false, false},
        {"answered after a refusal of the first", false, {{0, kRefusal}, {1, kGood}}, false, "ended 7", false, false},
        {"refused on both", false, {{1, kRefusal}, {0, kRefusal}}, false, "error [GAM-0099] 400", false, false},
        {"refused as a repeat on both", false, {{1, kBare}, {0, kBare}}, false, "error [SLT-0003] 400", false, false},
        {"refused as a repeat on both, telling",
         false,
         {{1, kTelling}, {0, kTelling}},
         false,
         "error [SLT-0003] 400",
         false,
         false},
        {"naming its run, refused as a repeat on both",
         true,
         {{1, kBare}, {0, kBare}},
         false,
         "error [SLT-0003] 400",
         true,
         true},
        {"naming its run, refused as a repeat on both, telling",
         true,
         {{1, kBare}, {0, kTelling}},
         false,
         "ended 9",
         false,
         false},
        {"refused, the first lost", false, {{1, kRefusal}, {0, nullptr}}, false, "error [GAM-0099] 400", true, false},
        {"refused, the first pending at the time-out",
         false,
         {{1, kRefusal}},
         true,
         "error [GAM-0099] 400",
         true,
         false},
        {"refused as a repeat, the first unreadable",
         false,
         {{1, kBare}, {0, R"({"balance": 1)"}},
         false,
         "error [SLT-0003] 400 untold",
         true,
         true},
        {"refused as a repeat, the first cut off",
         false,
         {{0, R"({"balance": 1)"}, {1, kBare}},
         false,
         "error [SLT-0003] 400 untold",
         true,
         true},
    };
    bool asked = false;
    Get<RanUntoldSignal>().Add(this, [&] { asked = true; });
    for (const auto& each : cases) {
        SCOPED_TRACE(each.name);
        const auto request = NewInteractor({.alreadyDone = kRepeated, .namesItsRun = each.namesItsRun});
        std::optional<bool> mayHaveRun;
        request->OnError.Add(this, [&](const ResponseErrorVo& error) { mayHaveRun = error.mayHaveRun; });
        request->Interact(Request());
        Step();
        const std::size_t first = http->copies.size() - 1;
        Run(5.5);
        TakeLog();
        asked = false;
        for (std::size_t i = 0; i < each.answers.size(); ++i) {
            const auto& [copy, body] = each.answers[i];
            if (i + 1 < each.answers.size() || each.timesOut)
                EXPECT_EQ(log, Texts()) << "decided before answer " << i << "; the other copy is pending";
            if (body) {
                Answer(first + copy, body, std::string_view(body).starts_with(R"({"errorCode")") ? 400 : 200);
            } else {
                http->copies.at(first + copy).transfer->state = HttpState::Error;
                Step();
            }
        }
        if (each.timesOut) Run(15);
        ASSERT_FALSE(log.empty());
        EXPECT_EQ(log.back(), each.outcome);
        EXPECT_EQ(std::ranges::count(log, std::string("timeout")), 0) << "the server answered";
        if (!std::string_view(each.outcome).starts_with("ended")) EXPECT_EQ(mayHaveRun, each.mayHaveRun);
        EXPECT_EQ(asked, each.asksTheBalance);
        EXPECT_FALSE(Get<IRestServiceManager>().IsSomethingRetrying());
        TakeLog();
    }
}

// Once a copy's refusal is heard, the server is there: no copy more is sent, by the interval or after a failure, since
// it would only be told again what the server said. The copies out still decide: a late good answer among them wins,
// and the refusal stands once they are answered, or at the time-out where one stays silent. Meanwhile the request no
// longer counts as reconnecting, and one that shows the circle shows it again at once where the notice had hidden it;
// one that shows none shows it where the notice would have come, until it decides. A request that is never answered
// keeps its copies and its time-out.
TEST_F(RestServiceTest, ARefusalHeardSendsNoCopyMoreAndTheCopiesOutDecide) {
    constexpr char kGood[] = R"({"balance": 7})";
    constexpr char kRefusal[] = R"({"errorCode": "GAM-0099"})";
    constexpr char kBare[] = R"({"errorCode": "SLT-0003"})";
    /// At `at` seconds from the first copy, copy `copy` is answered `body`; null for a call that fails.
    struct Answered {
        double at;
        std::size_t copy;
        const char* body;
    };
    const struct {
        const char* name;
        std::vector<Answered> answers;
        std::size_t copies;
        const char* outcome;
        double decidedAt;
        bool mayHaveRun;
    } cases[] = {
        {"refused on every copy, each 8 s late",
         {{8, 0, kRefusal}, {13, 1, kRefusal}},
         2,
         "error [GAM-0099] 400",
         13,
         false},
        {"refused, then answered late", {{5.5, 1, kRefusal}, {12, 0, kGood}}, 2, "ended 7", 12, false},
        {"refused as a repeat, then answered late", {{5.5, 1, kBare}, {17, 0, kGood}}, 2, "ended 7", 17, false},
        {"refused, the first failing after", {{5.5, 1, kRefusal}, {9, 0, nullptr}}, 2, "error [GAM-0099] 400", 9, true},
        {"refused, the first silent", {{5.5, 1, kRefusal}}, 2, "error [GAM-0099] 400", 20, true},
        {"refused as a repeat, the first silent", {{5.5, 1, kBare}}, 2, "error [SLT-0003] 400 untold", 20, true},
        {"silent", {}, 4, "error [There is no Internet connection available] -1", 20, true},
        {"failing, then silent",
         {{1, 0, nullptr}},
         5,
         "error [There is no Internet connection available] -1",
         20,
         true},
    };
    IRestServiceManager& requests = Get<IRestServiceManager>();
    int answered = 0;
    Get<SuccessRestSignal>().Add(this, [&] { ++answered; });
    for (const bool circle : {true, false})
        for (const auto& each : cases) {
            SCOPED_TRACE(testing::Message() << each.name << (circle ? ", with its circle" : ", without a circle"));
            const auto request = NewInteractor({.showsLoadingCircle = circle, .alreadyDone = kRepeated});
            std::optional<double> decidedAt;
            std::optional<bool> mayHaveRun;
            request->OnEnded.Add(this, [&](Long) { decidedAt = http->now; });
            request->OnError.Add(this, [&](const ResponseErrorVo& error) {
                decidedAt = http->now;
                mayHaveRun = error.mayHaveRun;
            });
            const std::size_t first = http->copies.size();
            request->Interact(Request());
            Step();
            const double start = http->now;
            answered = 0;
            bool refusedYet = false;
            for (const auto& [at, copy, body] : each.answers) {
                Run(at - (http->now - start));
                if (body) {
                    Answer(first + copy, body, std::string_view(body).starts_with(R"({"errorCode")") ? 400 : 200);
                } else {
                    http->copies.at(first + copy).transfer->state = HttpState::Error;
                    Step();
                }
                if (decidedAt) break;
                refusedYet = refusedYet || body;
                if (!refusedYet) continue;
                EXPECT_TRUE(requests.IsSomethingRetrying()) << "a copy is out";
                EXPECT_FALSE(requests.IsSomethingReconnecting()) << "the server has answered";
                EXPECT_EQ(answered, 1) << "the notice that the game reconnects gives way";
                if (circle) EXPECT_EQ(log.back(), "circle at once") << "the request waits as for any answer";
                if (!circle) EXPECT_EQ(std::ranges::count(log, std::string("circle at once")), 0) << "not yet";
            }
            Run(30 - (http->now - start));
            EXPECT_EQ(http->copies.size() - first, each.copies);
            ASSERT_FALSE(log.empty());
            EXPECT_EQ(log.back(), each.outcome);
            EXPECT_EQ(std::ranges::count(log, std::string("retry")), each.copies - 1);
            // Every case but the unanswered ones waits 3 s or more for its copies out after the refusal, under a
            // circle.
            const bool refused = !each.answers.empty() && each.answers.front().body;
            EXPECT_EQ(std::ranges::count(log, std::string("circle at once")), refused ? 1 : 0);
            // A circle lowers its layer as it goes; the animation alone, which raised none, lowers none.
            if (circle) EXPECT_EQ(log.at(log.size() - 2), "no circle") << "it goes as the request decides";
            if (refused && !circle) EXPECT_EQ(log.at(log.size() - 2), "wait over") << "it goes as the request decides";
            if (!circle) EXPECT_EQ(std::ranges::count(log, std::string("no circle")), 0);
            if (!refused || circle) EXPECT_EQ(std::ranges::count(log, std::string("wait over")), 0);
            ASSERT_TRUE(decidedAt);
            EXPECT_NEAR(*decidedAt - start, each.decidedAt, 0.2);
            if (mayHaveRun) EXPECT_EQ(*mayHaveRun, each.mayHaveRun);
            EXPECT_FALSE(requests.IsSomethingRetrying());
            TakeLog();
            reports.clear();
        }
}

// As the notice would not, the circle of a wait after a refusal leaves the restart popup free to be tapped.
TEST_F(RestServiceTest, TheWaitAfterARefusalShowsNoCircleOverTheRestartPopup) {
    Send();
    Run(5.5);
    ASSERT_EQ(http->copies.size(), 2u);
    Get<IRestServiceManager>().SetShowingRestartPopup(true);
    Answer(1, R"({"errorCode": "GAM-0099"})", 400);
    Run(5);
    EXPECT_EQ(std::ranges::count(log, std::string("circle at once")), 0);
    Answer(0, R"({"errorCode": "GAM-0099"})", 400);
    EXPECT_EQ(log.back(), "error [GAM-0099] 400");
    EXPECT_EQ(std::ranges::count(log, std::string("no circle")), 0);
    EXPECT_EQ(std::ranges::count(log, std::string("wait over")), 0);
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

// The HTTP port, held to the same behaviour in process and over real sockets.

#include <gmock/gmock.h>

#include <thread>

#include "devserver/core/server.h"
#include "devserver/transport/in_process_client.h"
#include "devserver/transport/socket_server.h"
#include "platform/files/files.h"
#include "platform/files/temporary_folder.h"
#include "platform/http/curl_http_client.h"
#include "platform/zip/zip_archive.h"

namespace plexo::devserver {
namespace {

using namespace platform;

// The parameter of the Http tests: both ways of reaching the server must meet the same
// expectations.
enum class Transport { InProcess, Sockets };

// Answers with what the server understood of the request, parted by spaces. A missing query gives
// "-", while a missing version or body leaves nothing between its spaces. One header is added
// twice, to show that repeats survive the journey.
Response Echo(Call& call) {
    call.answerHeaders.Add("Game-Session", "a");
    call.answerHeaders.Add("Game-Session", "b");
    return {201, fmt::format("{} {} {} {} {}", HttpMethodName(call.request.method), call.Param(0),
                             call.Query("q").value_or("-"), call.Header("version"), call.request.body)};
}

class Http : public testing::TestWithParam<Transport> {
protected:
    Http() {
        ReplaceFile(folder / "big", big);
        server.Routing().Post("Echo", Echo).Public();
        server.Routing().Put("Echo", Echo).Public();
        server.Routing().Delete("Echo", Echo).Public();
        if (GetParam() == Transport::Sockets) {
            // Port 0 lets the system choose a free port, so the address must be read back from the
            // server.
            sockets.emplace(server, 0);
            base = sockets->Url();
            client = std::make_unique<CurlHttpClient>();
        } else {
            client = std::make_unique<InProcessClient>(server);
        }
    }

    // One step of the client's clock, 0.01 seconds on either transport. Over sockets the thread
    // also sleeps that long, so that real traffic keeps pace with the clock that timeouts are
    // measured by.
    void Frame() {
        if (sockets) std::this_thread::sleep_for(std::chrono::milliseconds(10));
        client->Poll(now += 0.01);
    }

    void Until(const std::function<bool()>& condition) {
        for (int frames = 0; !condition(); ++frames) {
            // 3000 frames are 30 seconds on the client's clock; after that the test fails instead
            // of hanging.
            if (frames == 3000) throw std::runtime_error("Waited in vain");
            Frame();
        }
    }

    // Keeps the handle while it polls, because a call whose handle is let go makes no callbacks.
    std::shared_ptr<HttpCall> Fetch(HttpRequest request, HttpCallbacks callbacks = {}) {
        const auto call = client->Send(std::move(request), std::move(callbacks));
        Until([&] { return call->IsDone(); });
        return call;
    }

    // Travels through the client under test, so it moves the clock on too. A failed assertion in
    // here returns from this helper, not from the test that called it.
    void Control(const std::string& line) {
        ASSERT_TRUE(Fetch({.method = HttpMethod::Post, .url = base + "/control", .body = line})->Succeeded());
    }

    HttpRequest Big() const { return {.url = base + "/resources/big"}; }

    // The zero bytes in the second half would expose any step that treats the body as a C string.
    const std::string big = std::string(300'000, 'a') + std::string(300'000, '\0');
    // The order of these members matters. The server is given the folder's path, so the folder
    // comes first, and destruction runs backwards: client, sockets, server, then folder.
    TemporaryFolder folder;
    Server server{{.resources = folder.Path()}};
    std::optional<SocketServer> sockets;
    std::string base = "http://127.0.0.1:1";
    std::unique_ptr<IHttpClient> client;
    double now = 1000;
};

TEST_P(Http, CarriesMethodsHeadersAndBodies) {
    // The escaped slash is decoded after the path is split, so "a/b" arrives as one parameter, and
    // the plus sign in the query becomes a space.
    const std::string url = base + "/api/Echo/a%2Fb?q=x+y";
    const auto post = Fetch({HttpMethod::Post, url, {{"Version", "1.2"}}, "ñ"});
    ASSERT_TRUE(post->Succeeded()) << post->ErrorText();
    EXPECT_EQ(post->Response()->status, 201);
    EXPECT_EQ(post->Response()->body, "POST a/b x y 1.2 ñ");
    EXPECT_THAT(std::vector(post->Response()->headers.begin(), post->Response()->headers.end()),
                testing::IsSupersetOf({HttpHeader{"game-session", "a"}, HttpHeader{"game-session", "b"}}));
    // The two spaces at the end surround the missing version, with an empty body after them.
    EXPECT_EQ(Fetch({HttpMethod::Put, url})->Response()->body, "PUT a/b x y  ");
    // A body given to a delete is not sent on.
    EXPECT_EQ(Fetch({HttpMethod::Delete, url, {}, "unsent"})->Response()->body, "DELETE a/b x y  ");

    const auto missing = Fetch({.url = base + "/resources/none"});
    // An HTTP error status is still a finished exchange; the error text is what reports it.
    EXPECT_EQ(missing->State(), HttpState::Finished);
    EXPECT_EQ(missing->ErrorText(), "HTTP 404 Not Found");
    Control("fail /resources status 502");
    EXPECT_EQ(Fetch(Big())->ErrorText(), "HTTP 502 Bad Gateway");
}

TEST_P(Http, RefusesOtherSchemesAndHeaderInjection) {
    // The file exists, so it is the scheme that gets refused.
    EXPECT_EQ(Fetch({.url = "file://" + (folder / "big").string()})->State(), HttpState::Error);
    // Sent as it stands, the line break in the value would start a second header.
    EXPECT_EQ(Fetch({.url = Big().url, .headers = {{"a", "b\r\nauthorization: x"}}})->State(), HttpState::Error);
}

TEST_P(Http, StreamsWithRisingProgress) {
    // At 2,000,000 bytes a second the 600,000 bytes take about 0.3 seconds, so they arrive over
    // many frames and not in one piece.
    Control("fail /resources rate 2000000");
    HttpRequest request = Big();
    request.fragmentSize = 16'384;
    std::string received;
    float progress = 0;
    const auto call = Fetch(request, {.onFragment = [&](HttpCall& self, std::string_view bytes) {
                                EXPECT_EQ(self.Response()->status, 200);
                                EXPECT_LE(bytes.size(), request.fragmentSize);
                                // The exchange stores the new progress and yields the previous
                                // one, so each fragment must raise it strictly.
                                EXPECT_GT(self.Progress(), std::exchange(progress, self.Progress()));
                                received += bytes;
                            }});
    EXPECT_TRUE(call->Succeeded());
    // Compared inside EXPECT_TRUE, so that a failure does not print 600,000 bytes.
    EXPECT_TRUE(received == big);
    // Bytes handed to the fragment callback are not also gathered in the response.
    EXPECT_EQ(call->Response()->body, "");
}

TEST_P(Http, AStalledStreamWaitsUntilAbortedAndCompletesAtTheNextPoll) {
    Control("fail /resources stall 150000");
    int completions = 0;
    const auto call = client->Send(Big(), {[&](HttpCall&) { ++completions; }});
    Until([&] { return call->ReceivedBytes() == 150'000; });
    for (int frame = 0; frame < 5; ++frame) Frame();
    EXPECT_EQ(call->State(), HttpState::Processing);
    // 150,000 of 600,000 bytes is exactly a quarter.
    EXPECT_EQ(call->Progress(), 0.25f);

    call->Abort();
    // Aborting changes the state at once, but the completion callback waits for the next poll; the
    // second frame shows that it does not run again.
    EXPECT_EQ(call->State(), HttpState::Aborted);
    EXPECT_EQ(completions, 0);
    Frame();
    Frame();
    EXPECT_EQ(completions, 1);
}

TEST_P(Http, SilenceTimesOutAndADelayDoesNot) {
    // The delay is used up by one request, which leaves the silence for the one after it.
    Control("fail /resources times 1 delay 0.3");
    Control("fail /resources silence");
    const auto start = std::chrono::steady_clock::now();
    const double startedAt = now;
    const auto late = Fetch(Big());
    // Aborting a finished call must not change its outcome.
    late->Abort();
    EXPECT_TRUE(late->Succeeded());
    const std::chrono::duration<double> real = std::chrono::steady_clock::now() - start;
    // Over sockets the server waits in real time, in process on the client's clock, so each is
    // measured by its own.
    EXPECT_GE(sockets ? real.count() : now - startedAt, 0.3);

    const double sentAt = now;
    const auto silent = Fetch({.url = Big().url, .timeoutSeconds = 0.25});
    EXPECT_EQ(silent->State(), HttpState::TimedOut);
    EXPECT_EQ(silent->Response(), nullptr);
    // With steps of 0.01 the limit of 0.25 is passed about one frame late, and the margin leaves
    // room for one frame either way.
    EXPECT_NEAR(now - sentAt, 0.26, 0.015);
}

TEST_P(Http, ADroppedConnectionIsAnError) {
    Control("fail /resources times 1 drop");
    Control("fail /resources cut 1000");
    const auto dropped = Fetch(Big());
    EXPECT_EQ(dropped->State(), HttpState::Error);
    // A connection dropped before any answer leaves no response, whereas one cut later still
    // counts the bytes that came.
    EXPECT_EQ(dropped->Response(), nullptr);
    const auto cut = Fetch(Big());
    EXPECT_EQ(cut->State(), HttpState::Error);
    EXPECT_EQ(cut->ReceivedBytes(), 1000);
}

TEST_P(Http, AnArchiveCanArriveWithABadCrc) {
    ReplaceFile(folder / "game.zip", MakeZip({{"a", big}}));
    Control("fail /resources/game badcrc");
    const auto call = Fetch({.url = base + "/resources/game.zip"});
    // The damage appears as a checksum error from the archive, not as a failed call.
    EXPECT_THROW(ZipArchive::OpenBytes(call->Response()->body).Read("a"), ZipCrcError);
}

TEST_P(Http, NoCallbackFollowsLettingGoOrShutdown) {
    const HttpCallbacks never{[](HttpCall&) { ADD_FAILURE(); }, [](HttpCall&, std::string_view) { ADD_FAILURE(); }};
    // The handle is discarded at once, so neither callback may run.
    std::ignore = client->Send(Big(), never);

    std::shared_ptr<HttpCall> released;
    // The first fragment drops the test's handle from inside its own callback. With fragments of
    // 10 bytes many more would follow, and each would fail here, since the exchange then yields
    // null.
    released = client->Send({.url = Big().url, .fragmentSize = 10}, {never.onDone, [&](HttpCall&, std::string_view) {
                                                                         EXPECT_TRUE(std::exchange(released, nullptr));
                                                                     }});
    Until([&] { return !released; });

    std::shared_ptr<HttpCall> afterwards;
    // An address that cannot be used makes the call fail, which runs this callback during a poll.
    // Shutting down there must abort the second call silently and still leave the client able to
    // send a new one.
    const auto first = client->Send({.url = "nowhere"}, {[&](HttpCall&) {
                                        client->Shutdown();
                                        afterwards = client->Send(Big());
                                    }});
    const auto second = client->Send(Big(), never);
    Until([&] { return afterwards && afterwards->IsDone(); });
    EXPECT_EQ(second->State(), HttpState::Aborted);
    EXPECT_TRUE(afterwards->Succeeded());

    const auto orphan = client->Send(Big(), never);
    // The handle outlives the client and must report the abort by itself.
    client.reset();
    EXPECT_EQ(orphan->State(), HttpState::Aborted);
}

TEST_P(Http, ACallbacksExceptionCostsNoOtherCallItsTurn) {
    bool served = false;
    const auto first = client->Send({.url = "nowhere"}, {[](HttpCall&) { throw std::logic_error("handler"); }});
    const auto second = client->Send({.url = "nowhere"}, {[&](HttpCall&) { served = true; }});
    // The exception leaves through Poll, and the second call must be served by the following frame
    // at the latest.
    EXPECT_THROW(Frame(), std::logic_error);
    Frame();
    EXPECT_TRUE(served);
}

TEST_P(Http, AnAnswerLongerThanItsRequestAllowsEndsAsAnError) {
    // One byte less than the answer, so the limit is tested at its edge; a limit equal to the size
    // is accepted further down.
    const std::uint64_t most = big.size() - 1;
    const auto whole = Fetch({.url = Big().url, .mostBodyBytes = most});
    EXPECT_EQ(whole->State(), HttpState::Error);
    EXPECT_EQ(whole->ErrorText(), TooLongText(most));
    // The declared length alone is enough to refuse the answer, before any of it is counted as
    // received.
    EXPECT_EQ(whole->ReceivedBytes(), 0);

    // Streamed at a pace, so that the answer is under way before it is found too long.
    Control("fail /resources times 1 rate 2000000");
    std::uint64_t streamed = 0;
    const auto stream = Fetch({.url = Big().url, .mostBodyBytes = most},
                              {.onFragment = [&](HttpCall&, std::string_view bytes) { streamed += bytes.size(); }});
    EXPECT_EQ(stream->ErrorText(), TooLongText(most));
    // The callback never gets more than the limit, even though the answer is refused.
    EXPECT_LE(streamed, most);
    EXPECT_TRUE(Fetch({.url = Big().url, .mostBodyBytes = big.size()})->Succeeded());

    // One that does not say how long it is, stopped as it grows.
    Control("fail /resources times 2 chunked rate 2000000");
    // Without a declared length, counting the bytes is the one way to notice the excess. The fault
    // covers two requests: this one and the one that just fits.
    const auto chunked = Fetch({.url = Big().url, .mostBodyBytes = most});
    EXPECT_EQ(chunked->ErrorText(), TooLongText(most));
    EXPECT_LE(chunked->ReceivedBytes(), most);
    const auto unsaid = Fetch({.url = Big().url, .mostBodyBytes = big.size()});
    ASSERT_TRUE(unsaid->Succeeded()) << unsaid->ErrorText();
    EXPECT_FALSE(unsaid->Response()->headers.Find("content-length"));
    EXPECT_TRUE(unsaid->Response()->body == big);
}

INSTANTIATE_TEST_SUITE_P(Over, Http, testing::Values(Transport::InProcess, Transport::Sockets),
                         [](const auto& info) { return info.param == Transport::Sockets ? "Sockets" : "InProcess"; });

/// Answers every request at once, whole, with what the test sets.
class CannedHttp final : public PolledHttpClient {
public:
    HttpResponse head{.status = 200};
    std::string body;

private:
    // The transfer comes back finished with its whole body, so the length checks that the base
    // class makes are all that is tested.
    std::unique_ptr<HttpTransfer> Begin(const HttpRequest&, const WebUrl&) override {
        auto transfer = std::make_unique<HttpTransfer>();
        transfer->head = head;
        transfer->arrived = body;
        transfer->state = HttpState::Finished;
        return transfer;
    }
    void Pump(double) override {}
};

TEST(HttpLength, AnAnswerMustBeAsLongAsItDeclaresAndNoLongerThanAllowed) {
    struct Case {
        std::optional<std::string> declared;
        std::string body;
        std::string error;
    };
    // An empty error means that the call must succeed. In the last case the declared 100 is over
    // the limit of 10 and the body is empty, yet the limit is reported and not the mismatch.
    const Case cases[] = {
        {"5", "half!", ""},
        {std::nullopt, "any length", ""},
        {"10", "half!", "The answer has 5 bytes, where it declared 10"},
        {"3", "half!", "The answer has 5 bytes, where it declared 3"},
        {std::nullopt, std::string(11, 'x'), TooLongText(10)},
        {"100", "", TooLongText(10)},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.body);
        CannedHttp client;
        client.body = test.body;
        if (test.declared) client.head.headers.Set("content-length", *test.declared);
        const auto call = client.Send({.url = "http://localhost/picture", .mostBodyBytes = 10});
        for (double now = 0; !call->IsDone(); now += 1) client.Poll(now);
        EXPECT_EQ(call->Succeeded(), test.error.empty());
        EXPECT_EQ(call->ErrorText(), test.error);
    }
}

TEST(SocketServer, RefusesATakenPort) {
    Server server;
    const SocketServer first(server, 0);
    // The port is whatever follows the last colon of the address.
    const int port = std::stoi(first.Url().substr(first.Url().rfind(':') + 1));
    EXPECT_THROW(SocketServer(server, port), std::runtime_error);
}

}  // namespace
}  // namespace plexo::devserver

// The whole game against a real RabbitMQ node.
#include <gmock/gmock.h>
#include <netinet/in.h>
#include <poll.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>

#include <csignal>
#include <fstream>
#include <map>
#include <optional>
#include <set>
#include <sstream>
#include <thread>

#include "app/host/game.h"
#include "app/system_actions.h"
#include "devserver/push/push_relay.h"
#include "devserver/transport/in_process_client.h"
#include "platform/ads/test_ads.h"
#include "platform/amqp/rabbit_factory.h"
#include "platform/base/log.h"
#include "platform/facebook/test_facebook.h"
#include "platform/files/files.h"
#include "platform/files/temporary_folder.h"
#include "platform/store/test_store.h"
#include "platform/text/strings.h"
#include "push/data/amqp_client.h"
#include "push/push_signals.h"

namespace plexo::test {
namespace {

using namespace std::chrono_literals;
using Kind = AmqpNotice::Kind;

bool IsFree(int port) {
    const int probe = socket(AF_INET, SOCK_STREAM, 0);
    const sockaddr_in address{AF_INET, htons(static_cast<std::uint16_t>(port)), {htonl(INADDR_LOOPBACK)}};
    const bool free = bind(probe, reinterpret_cast<const sockaddr*>(&address), sizeof address) == 0;
    close(probe);
    return free;
}

class RabbitNode {
public:
    RabbitNode() {
        // Below the ports that the system hands out, so that none is taken while the node is down.
        while (!IsFree(port) || !IsFree(port + 1) || !IsFree(port + 2)) port += 3;
        setenv("PLEXO_BROKER_PASSWORD", "test", 1);
        Start();
    }
    ~RabbitNode() { Stop(); }

    void Start() {
        std::string script = PLEXO_BROKER_SCRIPT, portText = std::to_string(port), folder = _folder.Path();
        char* const arguments[] = {script.data(), portText.data(), folder.data(), nullptr};
        ASSERT_EQ(posix_spawn(&_process, script.c_str(), nullptr, nullptr, arguments, environ), 0);
    }

    void Stop() const {
        kill(_process, SIGTERM);
        waitpid(_process, nullptr, 0);
    }

    AmqpSettings Settings() const {
        return {.host = "127.0.0.1", .amqpPort = port, .username = "plexo", .password = "test", .reconnectInterval = 1};
    }

    /// The established links that lead to it.
    int Links() const {
        const std::string remote = fmt::format("0100007F:{:04X} 01 ", port);
        return static_cast<int>(std::ranges::count_if(Split(ReadFile("/proc/net/tcp"), '\n'),
                                                      [&](const std::string& line) { return Contains(line, remote); }));
    }

    /// Its warnings and errors.
    std::string Log() const { return ReadFile(_folder.Path() / "log"); }

    /// While it lives the node takes connections and answers nothing.
    class Frozen {
    public:
        explicit Frozen(const RabbitNode& node) : _node(node) { _node.SignalAll(SIGSTOP); }
        Frozen(const Frozen&) = delete;
        Frozen& operator=(const Frozen&) = delete;
        ~Frozen() { _node.SignalAll(SIGCONT); }

    private:
        const RabbitNode& _node;
    };

    int port = 20000 + getpid() % 3000 * 3;

private:
    /// To the script and everything that it started.
    void SignalAll(int signal) const {
        std::multimap<pid_t, pid_t> children;
        for (const auto& entry : std::filesystem::directory_iterator("/proc")) {
            const std::string name = entry.path().filename();
            if (!std::ranges::all_of(name, [](char c) { return std::isdigit(static_cast<unsigned char>(c)); }))
                continue;
            std::ifstream stat(entry.path() / "stat");
            std::string line;
            if (!std::getline(stat, line) || line.rfind(')') == std::string::npos) continue;
            std::istringstream rest(line.substr(line.rfind(')') + 1));
            char state = 0;
            pid_t parent = 0;
            if (rest >> state >> parent) children.emplace(parent, std::stoi(name));
        }
        std::vector<pid_t> all{_process};
        for (std::size_t next = 0; next < all.size(); ++next) {
            for (auto [child, end] = children.equal_range(all[next]); child != end; ++child) {
                all.push_back(child->second);
            }
        }
        for (const pid_t process : all) kill(process, signal);
    }

    TemporaryFolder _folder;
    pid_t _process = 0;
};

bool Eventually(const std::function<bool()>& condition) {
    for (const auto end = std::chrono::steady_clock::now() + 120s; std::chrono::steady_clock::now() < end;) {
        if (condition()) return true;
        std::this_thread::sleep_for(10ms);
    }
    return false;
}

std::ptrdiff_t Threads() {
    return std::distance(std::filesystem::directory_iterator("/proc/self/task"), {});
}

/// The process's open files.
std::ptrdiff_t Descriptors() {
    return std::distance(std::filesystem::directory_iterator("/proc/self/fd"), {});
}

/// Declared first in a test, it waits at the test's end for the threads that the test started to end, among them those
/// of links that say goodbye or finish a wait on the network by themselves, so that none is counted in the next test.
class AllThreadsEnd {
public:
    AllThreadsEnd() = default;
    AllThreadsEnd(const AllThreadsEnd&) = delete;
    AllThreadsEnd& operator=(const AllThreadsEnd&) = delete;
    ~AllThreadsEnd() {
        EXPECT_TRUE(Eventually([this] { return Threads() <= _before; })) << "a thread outlived the test";
    }

private:
    const std::ptrdiff_t _before = Threads();
};

/// The most that the process has held, in kilobytes.
long PeakMemory() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return usage.ru_maxrss;
}

/// The whole game, and the development server that it plays against, with the node between them.
class RabbitGame {
public:
    explicit RabbitGame(const RabbitNode& node)
        : _server({.resources = _folders.packed.parent_path() / "server"}), _relay(_server, _rabbit, node.Settings()) {}

    void Launch() {
        _game = std::make_unique<Game>(
            LaunchOptions{.folders = _folders},
            Ports{_http, _device, _opener, _rabbit, _attribution, _analytics, _store, _facebook, _ads, _entropy});
        _game->GetEngine().Get<Loop>().OnFault.Add(_game.get(),
                                                   [](const std::string& fault) { ADD_FAILURE() << fault; });
        _game->Start();
    }
    void Step() { _game->Step(1.0 / 60); }
    void End() { _game.reset(); }

    Container& Project() { return _game->GetEngine().Get<Scenes>().Project().GetContainer(); }
    bool PlayUntil(const std::function<bool()>& condition) {
        return Eventually([&] {
            _relay.Pump();
            _game->Step(1.0 / 60);
            return condition();
        });
    }
    /// Until the game has subscribed to its queue again.
    void UntilSubscribed() {
        const Object listener;
        bool subscribed = false;
        Project().Resolve<push::AmqpClient>().OnSubscribed.Add(&listener, [&] { subscribed = true; });
        ASSERT_TRUE(PlayUntil([&] { return subscribed; }));
    }

    devserver::Server& Server() { return _server; }
    RabbitFactory& Rabbit() { return _rabbit; }

private:
    TemporaryFolder _data;
    Folders _folders = Folders::Under(_data.Path());
    RabbitFactory _rabbit;
    devserver::Server _server;
    devserver::PushRelay _relay;
    devserver::InProcessClient _http{_server};
    Device _device;
    RecordingUrlOpener _opener;
    RecordingAttribution _attribution;
    RecordingAnalytics _analytics;
    TestStore _store{_folders.data / "store.json"};
    TestFacebook _facebook{_data.Path() / "facebook.txt"};
    TestAds _ads;
    SeededEntropy _entropy{1};
    std::unique_ptr<Game> _game;
};

TEST(RabbitMq, PushesArriveAcrossARestartOfTheNodeAndOfTheGame) {
    const AllThreadsEnd allThreadsEnd;
    RabbitNode node;
    RabbitGame game(node);
    const std::ptrdiff_t threadsOfTheServer = Threads();
    game.Launch();

    const auto expectAPush = [&] {
        const Object listener;
        int heard = 0;
        game.Project().Resolve<push::MegapackNotification>().Add(&listener, [&] { ++heard; });
        game.UntilSubscribed();
        game.Server().Control("push refresh-megapacks");
        EXPECT_TRUE(game.PlayUntil([&] { return heard == 1; }));
        EXPECT_EQ(node.Links(), 2) << "the relay's and the game's";
    };

    expectAPush();
    game.Server().Control("delete-queue");
    expectAPush();
    node.Stop();
    node.Start();
    expectAPush();

    // The game lets go of the old link at once, and its thread says goodbye and ends by itself.
    game.Project().Resolve<RestartAppAction>().Fire();
    game.Step();
    EXPECT_TRUE(Eventually([&] { return Threads() == threadsOfTheServer; }));
    expectAPush();
    game.End();
    EXPECT_TRUE(Eventually([&] { return node.Links() == 1 && Threads() == threadsOfTheServer; }));
}

// As when the window closes: the game lets go of its link and then the factory goes, after which the process ends and
// cuts whatever link is still open.
TEST(RabbitMq, ALinkLetGoOfJustBeforeItsFactoryEndsHasSaidGoodbyeOnceTheFactoryIsGone) {
    const AllThreadsEnd allThreadsEnd;
    const RabbitNode node;
    auto rabbit = std::make_unique<RabbitFactory>();
    auto connection = rabbit->Create(node.Settings());
    connection->Connect();
    ASSERT_TRUE(Eventually([&] {
        const auto notices = connection->TakeNotices();
        return std::ranges::count(notices, Kind::Connected, &AmqpNotice::kind) > 0;
    }));
    ASSERT_EQ(node.Links(), 1);
    connection.reset();
    rabbit.reset();
    EXPECT_EQ(node.Links(), 0);
    std::this_thread::sleep_for(500ms);
    EXPECT_THAT(node.Log(), testing::Not(testing::HasSubstr("unexpectedly closed")));
}

TEST(RabbitMq, AtTheEndOfItsFactoryALinkWhoseBrokerDoesNotAnswerItsGoodbyeIsCutOffAfterASecond) {
    const AllThreadsEnd allThreadsEnd;
    const RabbitNode node;
    const std::ptrdiff_t threadsBefore = Threads();
    auto rabbit = std::make_unique<RabbitFactory>();
    auto connection = rabbit->Create(node.Settings());
    connection->Connect();
    ASSERT_TRUE(Eventually([&] {
        const auto notices = connection->TakeNotices();
        return std::ranges::count(notices, Kind::Connected, &AmqpNotice::kind) > 0;
    }));
    const RabbitNode::Frozen frozen(node);
    const auto start = std::chrono::steady_clock::now();
    connection.reset();
    rabbit.reset();
    EXPECT_LT(std::chrono::steady_clock::now() - start, 1500ms);
    // Rather than for the rest of the link's patience, three seconds from its goodbye.
    EXPECT_TRUE(Eventually([&] { return Threads() == threadsBefore; }));
    EXPECT_LT(std::chrono::steady_clock::now() - start, 2500ms) << "its thread ended late";
}

TEST(RabbitMq, AHugePushIsDroppedBeforeTheGameReadsItAndTheNextArrives) {
    const AllThreadsEnd allThreadsEnd;
    const RabbitNode node;
    RabbitGame game(node);
    game.Launch();
    const Object listener;
    int heard = 0;
    game.Project().Resolve<push::MegapackNotification>().Add(&listener, [&] { ++heard; });
    game.UntilSubscribed();
    const std::string queue = game.Project().Resolve<push::IMessageBrokerModel>().Configuration().value().queueName;

    // A push that would parse, of many small values, as the broker lets through: 64 MiB by default.
    std::string huge = R"({"type": "refresh-megapacks", "info": [0)";
    while (huge.size() < std::size_t{64} << 20) huge += ",0";
    huge += "]}";
    const std::size_t hugeBytes = huge.size();
    const long before = PeakMemory();
    const auto publisher = game.Rabbit().Create(node.Settings());
    publisher->Connect();
    testing::internal::CaptureStderr();
    Log::SetLevel(LogLevel::Error);
    // In this order on the queue.
    publisher->Publish("", queue, std::move(huge));
    publisher->Publish("", queue, R"({"type": "refresh-megapacks"})");
    EXPECT_TRUE(game.PlayUntil([&] { return heard > 0; }));
    const long most = PeakMemory();
    Log::SetLevel(LogLevel::Off);
    EXPECT_THAT(testing::internal::GetCapturedStderr(),
                testing::HasSubstr(fmt::format("A push message was dropped: The message is {} bytes long", hugeBytes)));
    EXPECT_EQ(heard, 1) << "the huge one was heard";
    // The publisher held two copies of it for a while; the game, none.
    EXPECT_LT(static_cast<std::size_t>(most - before) * 1024, 3 * hugeBytes);
    std::cout << fmt::format("A push of {} bytes: the process grew by {} kB at most\n", hugeBytes, most - before);
    EXPECT_EQ(node.Links(), 3) << "the relay's, the publisher's and the game's, the same as before";
}

TEST(RabbitMq, ExchangesRefusalsAndAWrongPassword) {
    const AllThreadsEnd allThreadsEnd;
    const RabbitNode node;
    RabbitFactory rabbit;
    std::vector<AmqpNotice> notices;
    const auto await = [&](IAmqpConnection& connection, Kind kind) {
        return Eventually([&] {
            std::ranges::move(connection.TakeNotices(), std::back_inserter(notices));
            const auto notice = std::ranges::find(notices, kind, &AmqpNotice::kind);
            if (notice == notices.end()) return false;
            notices.erase(notices.begin(), notice);
            return true;
        });
    };

    const auto connection = rabbit.Create(node.Settings());
    connection->Connect();
    ASSERT_TRUE(await(*connection, Kind::Connected));
    connection->Publish("nowhere", "key", "lost");
    ASSERT_TRUE(await(*connection, Kind::Error));
    connection->DeclareExchange("news", "topic", {});
    connection->Subscribe({.exchangeName = "news", .routingKey = "jackpot.*"});
    connection->Publish("news", "jackpot.won", "hello");
    ASSERT_TRUE(await(*connection, Kind::Message));
    EXPECT_EQ(notices.front().text, "hello");

    AmqpSettings settings = node.Settings();
    settings.password = "wrong";
    settings.reconnectRetryLimit = 0;
    const auto intruder = rabbit.Create(settings);
    intruder->Connect();
    EXPECT_TRUE(await(*intruder, Kind::Aborted));
    EXPECT_FALSE(intruder->IsConnected());
}

TEST(RabbitMq, ABodyLongerThanTheCeilingIsLeftUnreadAndTheLinkGoesOn) {
    const AllThreadsEnd allThreadsEnd;
    const RabbitNode node;
    RabbitFactory rabbit;
    AmqpSettings settings = node.Settings();
    // A few of the link's frames long, so that a body comes in pieces; and a link that the node gives up after two
    // seconds without a heartbeat.
    settings.mostBodyBytes = 300 << 10;
    settings.requestedHeartBeat = 1;
    const auto publisher = rabbit.Create(node.Settings());
    const auto listener = rabbit.Create(settings);
    std::vector<AmqpNotice> heard;
    const auto count = [&](Kind kind) { return std::ranges::count(heard, kind, &AmqpNotice::kind); };
    const auto until = [&](Kind kind, std::ptrdiff_t times) {
        return Eventually([&] {
            std::ranges::move(listener->TakeNotices(), std::back_inserter(heard));
            return count(kind) >= times;
        });
    };
    publisher->Connect();
    listener->Connect();
    for (const char* queue : {"one", "two"}) {
        publisher->DeclareQueue(queue, {});
        listener->Subscribe({.queueName = queue});
    }
    ASSERT_TRUE(until(Kind::Subscribed, 2));
    // Before, the node may not have been up.
    heard.clear();
    // Idle, the link answers the node's heartbeats by itself.
    std::this_thread::sleep_for(3500ms);

    std::string longest(settings.mostBodyBytes, ' ');
    for (std::size_t at = 0; at < longest.size(); ++at) longest[at] = static_cast<char>('a' + at * 7 % 26);
    publisher->Publish("", "one", longest);
    publisher->Publish("", "two", longest + "!");
    publisher->Publish("", "two", "after");
    ASSERT_TRUE(until(Kind::Message, 2));
    const auto from = [&](std::string_view queue) {
        std::vector<std::pair<Kind, std::string>> taken;
        for (const AmqpNotice& notice : heard) {
            if (notice.source.queueName == queue && (notice.kind == Kind::Message || notice.kind == Kind::Dropped))
                taken.emplace_back(notice.kind, notice.text);
        }
        return taken;
    };
    EXPECT_TRUE(from("one") == (std::vector{std::pair{Kind::Message, longest}}))
        << "a body at the ceiling arrives whole";
    EXPECT_THAT(from("two"),
                testing::ElementsAre(testing::Pair(Kind::Dropped, TooLongMessageText(longest.size() + 1, 300 << 10)),
                                     testing::Pair(Kind::Message, "after")));
    EXPECT_EQ(count(Kind::Disconnected) + count(Kind::Reconnecting) + count(Kind::Error), 0);
    EXPECT_TRUE(listener->IsConnected());
}

TEST(RabbitMq, ALinkThatLeavesAQueueOrTheNodeWhileLongPushesPourInHoldsNoneOfThem) {
    const AllThreadsEnd allThreadsEnd;
    const RabbitNode node;
    RabbitFactory rabbit;
    constexpr std::size_t kBody = 32 << 20;
    // Published by another process, so that only the listeners' memory counts here.
    const pid_t publishing = fork();
    if (publishing == 0) {
        RabbitFactory own;
        const auto publisher = own.Create(node.Settings());
        publisher->Connect();
        for (const char* queue : {"one", "two", "published"}) publisher->DeclareQueue(queue, {});
        for (const char* queue : {"one", "two"}) {
            for (int message = 0; message < 3; ++message) publisher->Publish("", queue, std::string(kBody, 'x'));
        }
        // Its commands run in order.
        publisher->Subscribe({.queueName = "published"});
        const bool published = Eventually([&] {
            const auto notices = publisher->TakeNotices();
            return std::ranges::count(notices, Kind::Subscribed, &AmqpNotice::kind) > 0;
        });
        _exit(published ? 0 : 1);
    }
    int status = 0;
    waitpid(publishing, &status, 0);
    ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);

    const long before = PeakMemory();
    const auto subscribed = [](IAmqpConnection& listener, const char* queue) {
        listener.Connect();
        listener.Subscribe({.queueName = queue});
        return Eventually([&] {
            const auto notices = listener.TakeNotices();
            return std::ranges::count(notices, Kind::Subscribed, &AmqpNotice::kind) > 0;
        });
    };
    // As soon as the node begins to pour in the queue's pushes, the listener leaves it, and then another leaves the
    // node.
    const auto leaving = rabbit.Create(node.Settings());
    ASSERT_TRUE(subscribed(*leaving, "one"));
    leaving->Unsubscribe({.queueName = "one"});
    EXPECT_TRUE(Eventually([&] {
        const auto notices = leaving->TakeNotices();
        return std::ranges::count(notices, Kind::Unsubscribed, &AmqpNotice::kind) > 0;
    }));
    auto closing = rabbit.Create(node.Settings());
    ASSERT_TRUE(subscribed(*closing, "two"));
    closing.reset();
    EXPECT_TRUE(Eventually([&] { return node.Links() == 1; })) << "the one that stays";
    std::cout << fmt::format("Leaving while {} bytes poured in: the process grew by {} kB at most\n", 6 * kBody,
                             PeakMemory() - before);
    EXPECT_LT(static_cast<std::size_t>(PeakMemory() - before) * 1024, kBody / 2);
    EXPECT_TRUE(leaving->IsConnected());
}

TEST(RabbitMq, AProcessForkedAfterLinksEndedLinksOfItsOwnAndLeavesTheParentsThreadsAlone) {
    const AllThreadsEnd allThreadsEnd;
    // Links that give up at their first failure, whose threads have ended by the fork: more than the system keeps
    // the stacks of for threads to come.
    const int closed = socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in address{AF_INET, 0, {htonl(INADDR_LOOPBACK)}};
    socklen_t length = sizeof address;
    ASSERT_EQ(bind(closed, reinterpret_cast<sockaddr*>(&address), length), 0);
    ASSERT_EQ(getsockname(closed, reinterpret_cast<sockaddr*>(&address), &length), 0);
    const AmqpSettings nowhere{.host = "127.0.0.1", .amqpPort = ntohs(address.sin_port), .reconnectRetryLimit = 0};
    RabbitFactory rabbit;
    std::vector<std::unique_ptr<IAmqpConnection>> ended;
    for (int link = 0; link < 8; ++link) ended.push_back(rabbit.Create(nowhere));
    for (const auto& link : ended) link->Connect();
    for (const auto& link : ended) {
        ASSERT_TRUE(
            Eventually([&] { return std::ranges::count(link->TakeNotices(), Kind::Aborted, &AmqpNotice::kind); }));
    }
    std::this_thread::sleep_for(200ms);

    const pid_t child = fork();
    if (child == 0) {
        RabbitFactory own;
        own.Create(nowhere)->Connect();
        _exit(0);
    }
    int status = 0;
    waitpid(child, &status, 0);
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "the child joined a thread that it never had";
    // The parent's own list is whole, and the thread that ended is joined as usual.
    const auto next = rabbit.Create(nowhere);
    next->Connect();
    EXPECT_TRUE(Eventually([&] { return std::ranges::count(next->TakeNotices(), Kind::Aborted, &AmqpNotice::kind); }));
    close(closed);
}

/// A listener on loopback that takes no connection: with `full`, its queue is full, so that the system leaves every
/// further connection to it pending; without, it takes the connection and then never answers the handshake.
class SilentListener {
public:
    explicit SilentListener(bool full) {
        sockaddr_in address{AF_INET, 0, {htonl(INADDR_LOOPBACK)}};
        auto* const raw = reinterpret_cast<sockaddr*>(&address);
        socklen_t length = sizeof address;
        if (bind(_listener, raw, length) != 0 || listen(_listener, full ? 0 : 8) != 0 ||
            getsockname(_listener, raw, &length) != 0) {
            return;
        }
        port = ntohs(address.sin_port);
        // However many the system queues beyond the number asked for, until one is left pending.
        for (int filled = 0; full && filled < 16; ++filled) {
            const int filler = _fillers.emplace_back(socket(AF_INET, SOCK_STREAM | SOCK_NONBLOCK, 0));
            const bool connecting = connect(filler, raw, length) == 0 || errno == EINPROGRESS;
            pollfd connected{.fd = filler, .events = POLLOUT};
            if (connecting && poll(&connected, 1, 200) == 0) return;
        }
        if (full) port = 0;
    }
    SilentListener(const SilentListener&) = delete;
    SilentListener& operator=(const SilentListener&) = delete;
    ~SilentListener() {
        for (const int filler : _fillers) close(filler);
        close(_listener);
    }

    AmqpSettings Settings() const { return {.host = "127.0.0.1", .amqpPort = port, .username = "plexo"}; }

    /// Lets its fillers go, takes every connection from then on, and gives what the first caller that is none of
    /// them says before it hangs up or falls quiet for a second: nothing when no caller came within `patience`.
    std::optional<std::string> HearTheNextCaller(std::chrono::milliseconds patience) {
        std::set<int> fillerPorts;
        for (const int filler : _fillers) {
            sockaddr_in address{};
            socklen_t length = sizeof address;
            if (getsockname(filler, reinterpret_cast<sockaddr*>(&address), &length) == 0)
                fillerPorts.insert(ntohs(address.sin_port));
            // One still connecting tries no more, and leaves the room in the queue to the caller.
            close(filler);
        }
        _fillers.clear();
        for (const auto end = std::chrono::steady_clock::now() + patience; std::chrono::steady_clock::now() < end;) {
            pollfd calling{.fd = _listener, .events = POLLIN};
            if (poll(&calling, 1, 20) <= 0) continue;
            sockaddr_in caller{};
            socklen_t length = sizeof caller;
            const int taken = accept(_listener, reinterpret_cast<sockaddr*>(&caller), &length);
            if (taken < 0) continue;
            if (fillerPorts.contains(ntohs(caller.sin_port))) {
                close(taken);
                continue;
            }
            std::string heard;
            char bytes[64];
            for (pollfd saying{.fd = taken, .events = POLLIN}; poll(&saying, 1, 1000) > 0;) {
                const ssize_t read = recv(taken, bytes, sizeof bytes, 0);
                if (read <= 0) break;
                heard.append(bytes, static_cast<std::size_t>(read));
            }
            close(taken);
            return heard;
        }
        return std::nullopt;
    }

    /// 0 when it could not be made so.
    int port = 0;

private:
    const int _listener = socket(AF_INET, SOCK_STREAM, 0);
    std::vector<int> _fillers;
};

TEST(RabbitMq, LettingGoOfALinkThatIsStillConnectingTakesNoTimeAndNeitherDoesTheEndOfItsFactory) {
    const AllThreadsEnd allThreadsEnd;
    for (const bool full : {true, false}) {
        SCOPED_TRACE(full ? "the connection pending" : "the handshake unanswered");
        const SilentListener listener(full);
        ASSERT_NE(listener.port, 0);
        const std::ptrdiff_t threadsBefore = Threads(), descriptorsBefore = Descriptors();
        auto rabbit = std::make_unique<RabbitFactory>();
        auto connection = rabbit->Create(listener.Settings());
        connection->Connect();
        std::this_thread::sleep_for(300ms);
        EXPECT_THAT(connection->TakeNotices(), testing::IsEmpty()) << "it is no longer waiting";
        auto start = std::chrono::steady_clock::now();
        connection.reset();
        // Waiting on the network would take the rest of the link's patience in connecting, seconds; letting go is a
        // moment's work, which even a machine too busy to be fair to the test does well within this.
        EXPECT_LT(std::chrono::steady_clock::now() - start, 1500ms);
        // At the game's quit: a link that is not up has no goodbye to wait for, which would take a second, and the
        // wait on the network is cut, so that the process's end, which waits for the link's thread, is not held up.
        // Each bound sits below the wait it catches, and far above a busy machine's moment.
        start = std::chrono::steady_clock::now();
        rabbit.reset();
        EXPECT_LT(std::chrono::steady_clock::now() - start, 1s) << "it waited for a goodbye";
        EXPECT_TRUE(Eventually([&] { return Threads() == threadsBefore; }));
        // Its patience, three seconds from its connect, would end it over two and a half seconds from here.
        EXPECT_LT(std::chrono::steady_clock::now() - start, 2s) << "its thread ended late";
        EXPECT_EQ(Descriptors(), descriptorsBefore);
    }
}

// A link let go of while its connect waits, whose connect then goes through, gives up before its login: the broker
// hears nothing from it.
TEST(RabbitMq, ALinkLetGoOfWhileItIsConnectingGivesUpBeforeItLogsIn) {
    const AllThreadsEnd allThreadsEnd;
    SilentListener listener(true);
    ASSERT_NE(listener.port, 0);
    RabbitFactory rabbit;
    auto connection = rabbit.Create(listener.Settings());
    connection->Connect();
    std::this_thread::sleep_for(300ms);
    ASSERT_THAT(connection->TakeNotices(), testing::IsEmpty()) << "it is no longer connecting";
    connection.reset();
    // The system lets the link in at its next try, a second after its first, well within its patience.
    const std::optional<std::string> heard = listener.HearTheNextCaller(2500ms);
    ASSERT_TRUE(heard) << "its connect never went through";
    EXPECT_EQ(*heard, "") << "it began to log in";
}

/// A port on loopback that refuses every connection: bound, so that no other takes it, and not listening.
class RefusingPort {
public:
    explicit RefusingPort(int family) : _socket(socket(family, SOCK_STREAM, 0)) {
        sockaddr_in6 address6{.sin6_family = AF_INET6, .sin6_addr = in6addr_loopback};
        sockaddr_in address4{AF_INET, 0, {htonl(INADDR_LOOPBACK)}};
        const bool six = family == AF_INET6;
        auto* const raw = six ? reinterpret_cast<sockaddr*>(&address6) : reinterpret_cast<sockaddr*>(&address4);
        socklen_t length = six ? sizeof address6 : sizeof address4;
        if (bind(_socket, raw, length) == 0 && getsockname(_socket, raw, &length) == 0)
            port = ntohs(six ? address6.sin6_port : address4.sin_port);
    }
    RefusingPort(const RefusingPort&) = delete;
    RefusingPort& operator=(const RefusingPort&) = delete;
    ~RefusingPort() { close(_socket); }

    /// 0 when it could not be made.
    int port = 0;

private:
    const int _socket;
};

TEST(RabbitMq, ALinkThatCannotConnectLeavesNoDescriptorOpenHoweverItsConnectsFail) {
    const AllThreadsEnd allThreadsEnd;
    const SilentListener silent(true);
    const RefusingPort refusing(AF_INET), refusingOverIpv6(AF_INET6);
    const struct {
        const char* what;
        std::string host;
        int port;
        std::uint32_t retries;
        const char* failure;
    } cases[] = {
        // Refused at once and tried again at once, so that a descriptor that each try left would add up.
        {"refused", "127.0.0.1", refusing.port, 20, "a socket error occurred"},
        {"refused over IPv6", "::1", refusingOverIpv6.port, 20, "a socket error occurred"},
        // Given up when its patience has run out.
        {"never answered", "127.0.0.1", silent.port, 0, "request timed out"},
    };
    RabbitFactory rabbit;
    for (const auto& [what, host, port, retries, failure] : cases) {
        SCOPED_TRACE(what);
        ASSERT_NE(port, 0);
        const std::ptrdiff_t threadsBefore = Threads(), descriptorsBefore = Descriptors();
        const auto connection = rabbit.Create({.host = host,
                                               .amqpPort = port,
                                               .username = "plexo",
                                               .reconnectInterval = 0,
                                               .reconnectRetryLimit = retries});
        connection->Connect();
        std::vector<AmqpNotice> notices;
        ASSERT_TRUE(Eventually([&] {
            std::ranges::move(connection->TakeNotices(), std::back_inserter(notices));
            return !notices.empty() && notices.back().kind == Kind::Aborted;
        }));
        ASSERT_TRUE(Eventually([&] { return Threads() == threadsBefore; }));
        EXPECT_EQ(Descriptors(), descriptorsBefore);
        std::vector<std::string> errors;
        for (const AmqpNotice& notice : notices) {
            if (notice.kind == Kind::Error) errors.push_back(notice.text);
        }
        EXPECT_EQ(errors, std::vector<std::string>(retries + 1, failure));
    }
}

TEST(RabbitMq, AProcessThatQuitsWhileItsLinkIsConnectingEndsAtOnce) {
    const AllThreadsEnd allThreadsEnd;
    const SilentListener listener(true);
    ASSERT_NE(listener.port, 0);
    int quitting[2];
    ASSERT_EQ(pipe(quitting), 0);
    const pid_t child = fork();
    if (child == 0) {
        close(quitting[0]);
        RabbitFactory rabbit;
        const auto connection = rabbit.Create(listener.Settings());
        connection->Connect();
        std::this_thread::sleep_for(300ms);
        const bool waiting = connection->TakeNotices().empty();
        if (write(quitting[1], &waiting, 1) != 1) _exit(1);
        // As the game's own end does: the links go, then the factory, then the process's end waits for their threads.
        std::exit(0);
    }
    close(quitting[1]);
    bool waiting = false;
    ASSERT_EQ(read(quitting[0], &waiting, 1), 1);
    const auto start = std::chrono::steady_clock::now();
    int status = 0;
    waitpid(child, &status, 0);
    const auto took = std::chrono::steady_clock::now() - start;
    close(quitting[0]);
    EXPECT_TRUE(waiting) << "the link was no longer connecting";
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
    // A goodbye waited for would take a second, the link's patience over two and a half more.
    EXPECT_LT(took, 1s);
    std::cout << fmt::format("Quitting while the link connected took {} ms\n",
                             std::chrono::duration_cast<std::chrono::milliseconds>(took).count());
}

}  // namespace
}  // namespace plexo::test

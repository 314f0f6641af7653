// The whole game against a real RabbitMQ node.
#include <gtest/gtest.h>
#include <netinet/in.h>
#include <spawn.h>
#include <sys/wait.h>

#include <csignal>
#include <thread>

#include "app/host/game.h"
#include "app/system_actions.h"
#include "devserver/push/push_relay.h"
#include "devserver/transport/in_process_client.h"
#include "platform/ads/test_ads.h"
#include "platform/amqp/rabbit_factory.h"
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

    int port = 20000 + getpid() % 3000 * 3;

private:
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

TEST(RabbitMq, PushesArriveAcrossARestartOfTheNodeAndOfTheGame) {
    RabbitNode node;
    const TemporaryFolder data;
    const Folders folders = Folders::Under(data.Path());
    RabbitFactory rabbit;
    devserver::Server server({.resources = folders.packed.parent_path() / "server"});
    devserver::PushRelay relay(server, rabbit, node.Settings());
    const std::ptrdiff_t threadsOfTheServer = Threads();

    devserver::InProcessClient http(server);
    Device device;
    RecordingUrlOpener opener;
    RecordingAttribution attribution;
    RecordingAnalytics analytics;
    TestStore store(folders.data / "store.json");
    TestFacebook facebook(data.Path() / "facebook.txt");
    TestAds ads;
    SeededEntropy entropy(1);
    auto game = std::make_unique<Game>(
        LaunchOptions{.folders = folders},
        Ports{http, device, opener, rabbit, attribution, analytics, store, facebook, ads, entropy});
    game->GetEngine().Get<Loop>().OnFault.Add(game.get(), [](const std::string& fault) { ADD_FAILURE() << fault; });
    game->Start();

    const auto project = [&]() -> Container& { return game->GetEngine().Get<Scenes>().Project().GetContainer(); };
    const auto playUntil = [&](const std::function<bool()>& condition) {
        return Eventually([&] {
            relay.Pump();
            game->Step(1.0 / 60);
            return condition();
        });
    };
    const auto expectAPush = [&] {
        const Object listener;
        bool subscribed = false;
        int heard = 0;
        project().Resolve<push::AmqpClient>().OnSubscribed.Add(&listener, [&] { subscribed = true; });
        project().Resolve<push::MegapackNotification>().Add(&listener, [&] { ++heard; });
        ASSERT_TRUE(playUntil([&] { return subscribed; }));
        server.Control("push refresh-megapacks");
        EXPECT_TRUE(playUntil([&] { return heard == 1; }));
        EXPECT_EQ(node.Links(), 2) << "the relay's and the game's";
    };

    expectAPush();
    server.Control("delete-queue");
    expectAPush();
    node.Stop();
    node.Start();
    expectAPush();

    // The game lets go of the old link at once, and its thread says goodbye and ends by itself.
    project().Resolve<RestartAppAction>().Fire();
    game->Step(1.0 / 60);
    EXPECT_TRUE(Eventually([&] { return Threads() == threadsOfTheServer; }));
    expectAPush();
    game.reset();
    EXPECT_TRUE(Eventually([&] { return node.Links() == 1 && Threads() == threadsOfTheServer; }));
}

TEST(RabbitMq, ExchangesRefusalsAndAWrongPassword) {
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

TEST(RabbitMq, LettingGoOfALinkThatIsStillConnectingTakesNoTime) {
    // A listener whose queue is full: the system leaves every further connection to it pending.
    const int listener = socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in address{AF_INET, 0, {htonl(INADDR_LOOPBACK)}};
    auto* const raw = reinterpret_cast<sockaddr*>(&address);
    socklen_t length = sizeof address;
    ASSERT_EQ(bind(listener, raw, length), 0);
    ASSERT_EQ(listen(listener, 0), 0);
    ASSERT_EQ(getsockname(listener, raw, &length), 0);
    const int filler = socket(AF_INET, SOCK_STREAM, 0);
    ASSERT_EQ(connect(filler, raw, length), 0);

    RabbitFactory rabbit;
    auto connection = rabbit.Create({.host = "127.0.0.1", .amqpPort = ntohs(address.sin_port), .username = "plexo"});
    connection->Connect();
    std::this_thread::sleep_for(300ms);
    const auto start = std::chrono::steady_clock::now();
    connection.reset();
    EXPECT_LT(std::chrono::steady_clock::now() - start, 50ms);
    close(filler);
    close(listener);
}

}  // namespace
}  // namespace plexo::test

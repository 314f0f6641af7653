/*
 * Starts the development server from its command line and runs it until a stop signal arrives.
 * Options are parsed first, then signals are blocked, the server and the optional push relay are
 * built, control commands run, and only then does the socket server open. The main thread
 * afterwards waits for a signal and pumps the relay between waits. An exception on the way out of
 * main is printed and gives exit code 1.
 */
#include <fmt/format.h>

#include <CLI/CLI.hpp>
#include <csignal>
#include <cstdio>
#include <random>

#include "devserver/core/server.h"
#include "devserver/push/push_relay.h"
#include "devserver/transport/socket_server.h"
#include "platform/amqp/rabbit_factory.h"
#include "platform/base/log.h"
#include "platform/files/folders.h"

namespace {

using namespace plexo;

/// Blocks the signals that end the program. Threads started afterwards leave them to sigwait.
sigset_t HoldStopSignals() {
    sigset_t signals;
    sigemptyset(&signals);
    for (const int signal : {SIGINT, SIGTERM, SIGHUP}) sigaddset(&signals, signal);
    pthread_sigmask(SIG_BLOCK, &signals, nullptr);
    return signals;
}

}  // namespace

int main(int argc, char** argv) try {
    const platform::Folders folders = platform::Folders::OfUser();
    devserver::ServerOptions options{
        .database = folders.data / platform::Folders::kServerDatabase,
        .resources = folders.packed.parent_path() / "server",
        .seed = std::random_device()(),
        .startTime = std::chrono::floor<std::chrono::milliseconds>(std::chrono::system_clock::now())};
    int port = 8642;
    std::vector<std::string> commands;
    platform::AmqpSettings broker{.host = "127.0.0.1", .amqpPort = 0, .username = "plexo", .reconnectInterval = 1};
    bool verbose = false;

    CLI::App app("Plexo's development server: the game API and the resource files, on loopback.");
    app.option_defaults()->always_capture_default();
    app.add_option("--port", port, "0 takes a free one")->check(CLI::Range(0, 65535));
    app.add_option("--broker-port", broker.amqpPort, "Of a node from scripts/broker; 0 sends no pushes")
        ->check(CLI::Range(0, 65535));
    app.add_option("--database", options.database, "The file that keeps the accounts; :memory: keeps none");
    app.add_option("--resources", options.resources, "The folder served under /resources");
    // The real default differs at each start, so the help shows "random" in its place.
    app.add_option("--seed", options.seed, "Makes the draws repeatable")->default_str("random");
    app.add_option("--control", commands, "A control command to carry out first; may be repeated");
    app.add_flag("--verbose", verbose, "Log every request");
    CLI11_PARSE(app, argc, argv);
    platform::Log::SetLevel(verbose ? platform::LogLevel::Info : platform::LogLevel::Warning);

    // Must precede the objects below. A thread started with these signals unblocked could receive
    // one, and its default action would end the process without running destructors.
    const sigset_t stopSignals = HoldStopSignals();
    devserver::Server server(options);
    platform::RabbitFactory rabbit;
    std::optional<devserver::PushRelay> relay;
    if (const char* password = std::getenv("PLEXO_BROKER_PASSWORD")) broker.password = password;
    if (broker.amqpPort != 0) relay.emplace(server, rabbit, broker);
    // Goes before the user's commands, so that `--control "event schedule off"` has the last word.
    server.Control("event schedule");
    for (const std::string& command : commands) server.Control(command);
    // Declared last and so destroyed first, while the server and the relay it is used with still
    // exist.
    devserver::SocketServer sockets(server, port);
    fmt::print("Listening on {}\n", sockets.Url());
    // Output to a pipe is buffered, and a script waiting for this line would not see it. With port
    // 0 it is how the chosen port becomes known.
    std::fflush(stdout);

    constexpr timespec kRelayInterval{.tv_nsec = 50'000'000};
    // Gives -1 when 50 ms pass without a signal, which makes about 20 pumps a second, and the
    // signal's positive number once one arrives, which ends the loop.
    while (sigtimedwait(&stopSignals, nullptr, &kRelayInterval) < 0) {
        if (relay) sockets.WithServer([&](devserver::Server&) { relay->Pump(); });
    }
    return 0;
} catch (const std::exception& error) {
    fmt::print(stderr, "plexo-devserver: {}\n", error.what());
    return 1;
}

/*
 * Starts the game on a desktop and keeps it running until its window is closed. The command line
 * is read first and settles the settings file, the data folder and the window's size. The platform
 * services are then built and handed to the Game, the window is opened, and whatever the game
 * should find at its start is delivered before Start. After that one loop pumps events, steps the
 * game and sleeps. An exception that gets out of this ends the program with a message and status
 * 1.
 */
#include <CLI/CLI.hpp>
#include <random>
#include <thread>

#include "app/configuration/deployment_settings.h"
#include "app/host/game.h"
#include "engine/audio/audio_output.h"
#include "engine/graphics/screen.h"
#include "engine/graphics/window.h"
#include "platform/ads/test_ads.h"
#include "platform/amqp/rabbit_factory.h"
#include "platform/base/memory.h"
#include "platform/facebook/test_facebook.h"
#include "platform/http/curl_http_client.h"
#include "platform/store/test_store.h"

namespace plexo {
namespace {

/// Steps the game at the window's frame rate, sleeping in between, until its window is closed.
void RunUntilQuit(Game& game, Window& window) {
    using SteadyClock = std::chrono::steady_clock;

    SteadyClock::time_point last = SteadyClock::now();
    SteadyClock::time_point next = last;
    while (!window.IsQuitRequested()) {
        window.PumpEvents();
        const SteadyClock::time_point now = SteadyClock::now();
        // The exchange yields the time of the previous round and stores the present one, so the
        // step gets the seconds since the last step began. The first one is close to zero.
        game.Step(std::chrono::duration<double>(now - std::exchange(last, now)).count());
        // Read anew in each round, so a changed frame rate takes effect at once. The division is
        // in whole nanoseconds, 16,666,666 for a rate of 60, and needs a rate above zero.
        const std::chrono::nanoseconds frame(1'000'000'000 / window.FrameRate());
        // A late frame is not made up for with a burst of early ones.
        next = std::max(next + frame, SteadyClock::now() - frame);
        // Returns at once for a time already past. At 60 frames a second, a step of 100 ms leaves
        // next about 16.7 ms behind the clock, so no more than one frame is ever owed.
        std::this_thread::sleep_until(next);
    }
}

int Main(int argc, char** argv) {
    // First of all, before SDL, the graphics driver or any worker starts a thread of its own.
    ShareTheWorkersHeap();
    LaunchOptions options{.seed = std::random_device()(), .startTime = std::chrono::system_clock::now()};
    std::optional<std::filesystem::path> dataFolder;
    std::optional<std::string> link;
    std::optional<std::string> pushToken;
    std::pair size{1280, 720};
    bool log = false;

    CLI::App cli("Plexo: slots and video bingo, for play money.");
    cli.add_option("link", link, "A link to open the game with");
    cli.add_option("--settings", options.settingsFile, "Deployment settings to use in place of the packed ones")
        ->check(CLI::ExistingFile);
    cli.add_option("--push-token", pushToken, "The device's token for notifications");
    cli.add_option("--data", dataFolder, "Where the player's data is kept");
    // The delimiter splits the one argument into the pair: 1024x768 gives 1024 as first and 768 as
    // second.
    cli.add_option("--size", size, "The window's size, as in 1024x768")->delimiter('x');
    cli.add_option("--scene", options.firstScene, "The scene to start in, for developers");
    cli.add_flag("--log", log, "Write the log to standard error");
    // The macro returns from Main by itself, with the parser's exit code, on a bad argument and
    // also after printing the help.
    CLI11_PARSE(cli, argc, argv);
    // Refused here, before there is a window to be left without a game.
    if (options.settingsFile) DeploymentSettings::ReadOverrides(*options.settingsFile);

    if (log) Log::SetLevel(LogLevel::Info);
    options.folders = dataFolder ? Folders::Under(*dataFolder) : Folders::OfUser();

    // The services are declared before the game that uses them, so they are destroyed after it.
    // Keep that order when adding one.
    CurlHttpClient http;
    Device device(ProbeDevice(options.folders.data));
    SystemUrlOpener urlOpener;
    RabbitFactory broker;
    RecordingAttribution attribution;
    RecordingAnalytics analytics;
    TestStore store(options.folders.data / Folders::kTestStore);
    TestFacebook facebook(options.folders.data / Folders::kTestFacebook);
    TestAds ads;
    SystemEntropy entropy;
    SecretServiceKeyring keyring;
    Game game(options,
              {http, device, urlOpener, broker, attribution, analytics, store, facebook, ads, entropy, &keyring});

    Engine& engine = game.GetEngine();
    // Set before the window is opened, so that it opens at the size asked for.
    engine.Get<Screen>().SetSize(size.first, size.second);
    Window& window = engine.Get<Window>();
    window.Open({.title = "Plexo"});
    // The density can be asked for only once the window is open, and is put into the device's data
    // before the game starts.
    if (const auto dpi = window.Dpi()) device.Edit().dpi = *dpi;
    // Without an audio device nothing is bound here and the start goes on.
    if (auto audio = OpenAudioDevice()) engine.Services().BindInstance(std::move(audio));
    if (link) engine.Get<DeepLinks>().Deliver(*link);
    if (pushToken) engine.Get<PushTokens>().Deliver(*pushToken);

    game.Start();
    RunUntilQuit(game, window);
    return 0;
}

}  // namespace
}  // namespace plexo

// By the time the handler runs, unwinding has already destroyed the game and its services, so only
// the message and the exit status are left to deal with.
int main(int argc, char** argv) try { return plexo::Main(argc, argv); } catch (const std::exception& error) {
    fmt::print(stderr, "plexo: {}\n", error.what());
    return 1;
}

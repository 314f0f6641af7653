#pragma once

#include <functional>

#include "app/host/game.h"
#include "devserver/core/server.h"
#include "devserver/push/memory_broker.h"
#include "devserver/push/push_relay.h"
#include "devserver/transport/in_process_client.h"
#include "platform/ads/test_ads.h"
#include "platform/facebook/test_facebook.h"
#include "platform/store/test_store.h"
#include "tools/play/driver/screen_reader.h"

namespace plexo::play {

/// Something asked of the game could not be done, or did not happen in time.
struct PlayError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

/// The game cannot be played with one of the options that the driver was given, whatever it is asked.
struct OptionError : PlayError {
    OptionError(std::string option, const std::string& why) : PlayError(why), option(std::move(option)) {}

    /// As the command line gives it, such as "--scene".
    std::string option;
};

struct DriverOptions {
    int width = 1280;
    int height = 720;
    /// The system's language, in two letters.
    std::string language = "en";
    /// Keeps the player's data and the server's accounts. Without it, all is gone with the driver.
    std::filesystem::path data;
    std::string firstScene = "Splash";
    /// Starts as a player who has seen every tutorial, hint and first-time popup (see FirstTimeFlags), has played
    /// today's daily bonus, has answered the consent popups and is not reminded to connect.
    bool seasoned = false;
    /// Each frame first waits for the work handed to Background, reading, hashing and writing files, and for the
    /// preferences' writes, so that it is done in a set number of frames and a run repeats exactly, however busy the
    /// disk is. Off, it runs alongside the frames, as in the game.
    bool awaitBackground = true;
    /// Configurations played with values of their own, built in or in a package that opens later (a game's): each
    /// one's name, and what changes in it, as AssetSource::Amend takes it.
    std::map<std::string, Json> configurations;
    /// Keeps the key of the protected store; without one, the key is a file beside it. It must outlive the driver.
    IKeyring* keyring = nullptr;
};

/// Plays the whole game headless, on a virtual clock, against a development server in the same process.
///
/// The game is launched by the first call that needs it, so options, the device and the server can be prepared
/// before. A target is what ScreenReader finds: a node's name or path, a visible text, or a point "@x,y".
class Driver : public Object {
public:
    static constexpr double kFrame = 1.0 / 60;
    static constexpr double kPatience = 60;

    explicit Driver(DriverOptions options = {});
    ~Driver() override;

    DriverOptions& Options() { return _options; }
    DeviceFacts& DeviceSettings() { return _device.Edit(); }
    devserver::Server& Server() { return *_server; }
    devserver::MemoryBroker& Broker() { return _broker; }
    const std::vector<std::string>& OpenedUrls() const { return _urlOpener.Opened(); }
    RecordingAttribution& Attribution() { return _attribution; }
    const RecordingAnalytics& Analytics() const { return _analytics; }
    TestStore& Store() { return _store; }
    TestFacebook& Facebook() { return _facebook; }
    TestAds& Ads() { return _ads; }
    const std::filesystem::path& DataFolder() const { return _folder; }

    Game& GetGame();
    /// The container of the active scene, which sees the project's too.
    Container& SceneContainer();
    template <class T>
    T& Get() {
        return SceneContainer().Resolve<T>();
    }
    Json Preferences() { return GetGame().Preferences().Values(); }

    void Step(int frames = 1);
    /// Runs after each frame that Step plays, in this launch and the next, until another takes its place.
    void AfterEachFrame(std::function<void()> work) { _afterEachFrame = std::move(work); }
    void Wait(double seconds);
    /// Steps until the condition holds; `what` is for the error when it never does.
    void Until(const std::function<bool()>& condition, std::string_view what, double seconds = kPatience);
    void Until(std::string_view target, double seconds = kPatience);
    void UntilGone(std::string_view target, double seconds = kPatience);
    /// Until a tap would reach the target.
    void UntilReady(std::string_view target, double seconds = kPatience);

    bool Sees(std::string_view target) { return Read().Sees(target); }
    bool CanTap(std::string_view target) { return Read().Reach(target).point.has_value(); }
    /// The visible texts at and below a node, joined by blanks.
    std::string TextOf(std::string_view target);
    Node& Find(std::string_view target);
    std::string Tree() { return Read().Outline(); }
    std::vector<ScreenReader::Control> Controls() { return Read().Controls(); }
    void Shot(const std::filesystem::path& file);

    /// These go through real hit-testing. A target that is covered or disabled is an error.
    void Tap(std::string_view target) { Hold(target, 0.05); }
    void TapWhenReady(std::string_view target, double seconds = kPatience);
    void Hold(std::string_view target, double seconds);
    /// By so many pixels, y down as in a picture.
    void Drag(std::string_view target, Vec2 by, double seconds = 0.3);
    void Type(std::string text);
    void Press(Key key);

    /// As the player resizes the window: the screen takes the size between two frames, and a frame follows.
    void Resize(int width, int height);
    void OpenLink(std::string url);
    void SendToBackground(double seconds);
    /// Quits. The next call launches the game again, with the same data and server.
    void Quit();
    /// Instantiates a template of an open package in the active scene, to look at it.
    Node& Show(std::string_view templateName);

    /// What the loop has caught since the last call.
    std::vector<std::string> TakeFaults() { return std::exchange(_faults, {}); }

    /// Carries out one line of scripts/play and returns what it prints. "help" lists the commands.
    std::string Execute(std::string_view line);

private:
    ScreenReader Read() { return ScreenReader(GetGame().GetEngine()); }
    Vec2 PointOf(std::string_view target, bool mustReact);
    /// With awaitBackground, the wait that comes before each frame.
    void AwaitWork();
    void Settle();
    void Season(Engine& engine);

    DriverOptions _options;
    std::filesystem::path _folder;
    std::unique_ptr<devserver::Server> _server;
    devserver::MemoryBroker _broker{[this] { return static_cast<double>(ToUnixMilliseconds(_server->Now())) / 1000; }};
    std::unique_ptr<devserver::PushRelay> _relay;
    Device _device;
    RecordingUrlOpener _urlOpener;
    RecordingAttribution _attribution;
    RecordingAnalytics _analytics;
    TestStore _store{Folders::Under(_folder).data / Folders::kTestStore};
    TestFacebook _facebook{Folders::Under(_folder).data / Folders::kTestFacebook};
    TestAds _ads;
    // A run repeats exactly, ids included.
    SeededEntropy _entropy{1};
    std::unique_ptr<devserver::InProcessClient> _http;
    std::unique_ptr<Game> _game;
    std::vector<std::string> _faults;
    std::function<void()> _afterEachFrame;
};

/// Lets a feature name the stored flags that a seasoned player has set, from a source file of its own in this folder:
///
///     const FirstTimeFlags kGiftFlags{"hasSeenGiftHelp"};
class FirstTimeFlags {
public:
    FirstTimeFlags(std::initializer_list<const char*> keys) { All().insert(All().end(), keys); }

private:
    friend class Driver;

    static std::vector<const char*>& All();
};

}  // namespace plexo::play

/*
 * Plays the game in this process against a development server and turns requests about targets
 * into pointer and key events. GetGame is the gate to the game: the first call, or the first after
 * Quit, launches it, and later ones return the same game. Step plays the ordinary frames, and the
 * waiting and input methods are built on it; SendToBackground adds one long frame of its own.
 * Server, broker, data folder and recordings belong to the driver and outlast a Quit, so a new
 * launch goes on from them.
 */
#include "tools/play/driver/driver.h"

#include <unistd.h>

#include "account/facebook/facebook_model.h"
#include "engine/graphics/window.h"
#include "engine/scene/scenes.h"
#include "platform/files/files.h"

namespace plexo::play {
namespace {

namespace fs = std::filesystem;

fs::path MakeTemporaryFolder() {
    // mkdtemp writes the folder's real name over the X's in this string, which is why it is
    // returned afterwards.
    std::string pattern = fs::temp_directory_path() / "plexo-play-XXXXXX";
    if (!mkdtemp(pattern.data())) throw PlayError("Cannot make a folder like " + pattern);
    return pattern;
}

int FramesIn(double seconds) {
    // Rounds to the nearest frame: 0.05 s is 3 frames, and less than half a frame is none.
    return static_cast<int>(std::lround(seconds / Driver::kFrame));
}

}  // namespace

// The list is a local static because FirstTimeFlags objects in several source files add to it
// before main, in no fixed order among the files. It is made when the first of them asks.
std::vector<const char*>& FirstTimeFlags::All() {
    static std::vector<const char*> all;
    return all;
}

// Sets up the server and its push relay but launches no game. `_folder` must be declared before
// `_store` and `_facebook`, whose paths are built from it.
Driver::Driver(DriverOptions options)
    : _options(std::move(options)), _folder(_options.data.empty() ? MakeTemporaryFolder() : _options.data) {
    // One that the player names and that is not there yet is made for them alone, as the game makes it.
    MakeFolders(_folder);
    _server = std::make_unique<devserver::Server>(
        devserver::ServerOptions{.database = _options.data.empty() ? fs::path() : _folder / Folders::kServerDatabase,
                                 .resources = Folders::Under(_folder).packed.parent_path() / "server"});
    _relay = std::make_unique<devserver::PushRelay>(*_server, _broker, AmqpSettings{.host = "memory"});
    // Makes `server drop-link` a command of Execute, to try how the game takes a lost connection.
    _server->Routing().Control("drop-link", [this](devserver::Server&, devserver::Arguments&) {
        _broker.DropLinks();
        return Json();
    });
}

Driver::~Driver() {
    // The game ends before its folder is removed. The error code keeps a failed removal from
    // throwing out of the destructor, and a folder named in the options is left alone.
    Quit();
    std::error_code ignored;
    if (_options.data.empty()) fs::remove_all(_folder, ignored);
}

Game& Driver::GetGame() {
    if (_game) return *_game;

    _device.Edit().language = _options.language;
    _http = std::make_unique<devserver::InProcessClient>(*_server);
    // The game starts at the server's time, so that both agree on the date. The ports are passed
    // by reference from members of the driver, so the client must exist first.
    _game = std::make_unique<Game>(
        LaunchOptions{
            .folders = Folders::Under(_folder), .firstScene = _options.firstScene, .startTime = _server->Now()},
        Ports{*_http, _device, _urlOpener, _broker, _attribution, _analytics, _store, _facebook, _ads, _entropy,
              _options.keyring});
    // Amended configurations, screen size, listeners and seasoning are all in place before Start,
    // so that start-up already runs with them.
    Engine& engine = _game->GetEngine();
    for (const auto& [name, patch] : _options.configurations)
        engine.Get<AssetLibrary>().Amend(kConfigurationKind, name, patch);
    engine.Get<Screen>().SetSize(_options.width, _options.height);
    engine.Get<Loop>().OnFault.Add(this, [this](const std::string& fault) { _faults.push_back(fault); });
    engine.Get<Loop>().On(Phase::Receive).Add(this, [this] { _relay->Pump(); });
    if (_options.seasoned) Season(engine);
    _game->Start();
    // The others are in packages that only start-up opens, and a scene that no package holds would load as nothing.
    if (!engine.Get<AssetLibrary>().FindBuiltIn<Scene>(_options.firstScene)) {
        // The names are copied out before Quit destroys the library that gives them. Quitting also
        // keeps a later call from returning this game as if it had launched well.
        const std::vector<std::string> builtIn = engine.Get<AssetLibrary>().BuiltInNames(Scene::kKind);
        Quit();
        throw OptionError("--scene",
                          fmt::format("The game starts only in a scene that is built in, and {} is not: {}. Splash "
                                      "starts it as a player would, and a room is reached from there.",
                                      _options.firstScene, fmt::join(builtIn, ", ")));
    }
    return *_game;
}

void Driver::Season(Engine& engine) {
    IPreferences& preferences = engine.Get<IPreferences>();
    for (const char* flag : FirstTimeFlags::All()) {
        // A flag already stored in a kept data folder keeps its value.
        if (!preferences.HasKey(flag)) preferences.SetInt(flag, 1);
    }
    _server->Control(R"(shared dailyBonus {"playedToday": true})");
    _server->Control(
        R"(shared gdpr {"tarvoPolicy": true, "commercialMailingPolicy": false, "thirdPartyPolicy": false})");
    // The game stores nothing that keeps the reminder away, and a restart makes the model anew.
    Scenes& scenes = engine.Get<Scenes>();
    scenes.OnLoaded.Add(this, [&scenes] {
        scenes.Project().GetContainer().Resolve<account::IFacebookModel>().SetRemindPopupHasBeenShown(true);
    });
}

void Driver::Quit() {
    // The game goes first, since it was given a reference to the client. With no game running,
    // this does nothing.
    _game.reset();
    _http.reset();
}

Container& Driver::SceneContainer() {
    Scenes& scenes = GetGame().GetEngine().Get<Scenes>();
    // Until a scene is active, the project's container answers.
    return (scenes.Active() ? *scenes.Active() : scenes.Project()).GetContainer();
}

void Driver::AwaitWork() {
    if (!_options.awaitBackground) return;
    GetGame().GetEngine().Get<Background>().Finish();
    GetGame().Preferences().AwaitWrites();
}

void Driver::Step(int frames) {
    for (int i = 0; i < frames; ++i) {
        // GetGame is asked anew for each frame, so if the work after a frame quits the game, the
        // next frame launches it again.
        AwaitWork();
        GetGame().Step(kFrame);
        if (_afterEachFrame) _afterEachFrame();
    }
}

void Driver::Wait(double seconds) {
    Step(FramesIn(seconds));
}

void Driver::Until(const std::function<bool()>& condition, std::string_view what, double seconds) {
    // Reading the screen costs more than a frame does, and nothing meant for the eye is gone this soon.
    constexpr int kStride = 3;
    // The condition is tested before any frame is played, so one that already holds costs no time.
    // It is tested before the limit too, so it may still come true on the last look.
    for (int frame = 0; !condition(); frame += kStride) {
        // The limit counts frames, not real time: 60 s are 3600 frames. With strides of 3, a wait
        // can run up to two frames over.
        if (frame >= FramesIn(seconds)) {
            throw PlayError(fmt::format("Waited {} s in vain for {}. The screen says: {}{}", seconds, what,
                                        Read().AllText(),
                                        _faults.empty() ? "" : "\nThe loop caught: " + _faults.front()));
        }
        Step(kStride);
    }
}

void Driver::Until(std::string_view target, double seconds) {
    Until([&] { return Sees(target); }, fmt::format("'{}'", target), seconds);
}

void Driver::UntilGone(std::string_view target, double seconds) {
    Until([&] { return !Sees(target); }, fmt::format("'{}' to go", target), seconds);
}

void Driver::UntilReady(std::string_view target, double seconds) {
    try {
        Until([&] { return CanTap(target); }, fmt::format("'{}' to take a tap", target), seconds);
    } catch (const PlayError& error) {
        // Puts the reason the target cannot be tapped, as the screen stands now, before the
        // message about the wait.
        throw PlayError(Read().Reach(target).problem + ". " + error.what());
    }
}

Node& Driver::Find(std::string_view target) {
    const std::vector<Node*> nodes = Read().Find(target);
    if (nodes.empty()) throw PlayError(fmt::format("'{}' is not on the screen", target));
    // The first match wins when several nodes fit. The reference is good only while the game keeps
    // the node, so look it up again after playing frames.
    return *nodes.front();
}

std::string Driver::TextOf(std::string_view target) {
    const Node& node = Find(target);
    return Read().TextOf(node);
}

void Driver::Shot(const fs::path& file) {
    ReplaceFile(fs::absolute(file), GetGame().GetEngine().Get<Window>().Capture().EncodePng(), FileAccess::Everyone);
}

Vec2 Driver::PointOf(std::string_view target, bool mustReact) {
    const ScreenReader::Reached reached = Read().Reach(target, mustReact);
    if (!reached.point) throw PlayError(reached.problem);
    return *reached.point;
}

void Driver::Settle() {
    // Frames are played until the queue of events is empty, then one more, so that the screen read
    // next shows what the last event did.
    const Input& input = GetGame().GetEngine().Get<Input>();
    while (input.HasPendingEvents()) Step();
    Step();
}

void Driver::TapWhenReady(std::string_view target, double seconds) {
    UntilReady(target, seconds);
    // A button that is still flying in would slip from under the finger.
    std::optional<Vec2> last;
    // Looks up to ten times, three frames apart, and stops once the target has moved by less than
    // 2 since the look before. One that still moves after these 30 frames, half a second, is
    // tapped all the same.
    for (int tries = 0; tries < 10; ++tries) {
        const std::optional<Vec2> point = Read().Reach(target).point;
        if (point && last && (*point - *last).Length() < 2) break;
        last = point;
        Step(3);
    }
    Tap(target);
}

void Driver::Hold(std::string_view target, double seconds) {
    // The point is found once. The finger stays there for the whole hold, even if the target moves
    // away.
    const Vec2 point = PointOf(target, true);
    Input& input = GetGame().GetEngine().Get<Input>();
    input.PointerDown(point, 0);
    Wait(seconds);
    input.PointerUp(point, 0);
    Settle();
}

void Driver::Drag(std::string_view target, Vec2 by, double seconds) {
    // Unlike Hold, this does not ask for a target that reacts, since a drag may begin on something
    // that takes no tap.
    const Vec2 from = PointOf(target, false);
    // `by` has y down, as in a picture, while input has y up: a drag by 0, 100 lowers y by 100.
    const Vec2 to = from + Vec2{by.x, -by.y};
    Input& input = GetGame().GetEngine().Get<Input>();
    input.PointerDown(from, 0);
    // At least one, so that a drag of no duration still moves. The usual 0.3 s make 18 moves, the
    // ninth of them halfway.
    const int frames = std::max(FramesIn(seconds), 1);
    for (int frame = 1; frame <= frames; ++frame) {
        // The frame comes before the move, so the press is played on its own first. The frame
        // after the loop does the same for the last move before the release.
        Step();
        input.PointerMove(Lerp(from, to, static_cast<float>(frame) / static_cast<float>(frames)), 0);
    }
    Step();
    input.PointerUp(to, 0);
    Settle();
}

void Driver::Type(std::string text) {
    GetGame().GetEngine().Get<Input>().TypeText(std::move(text));
    Settle();
}

void Driver::Press(Key key) {
    GetGame().GetEngine().Get<Input>().PressKey(key);
    Settle();
}

void Driver::Resize(int width, int height) {
    // A window is made no smaller than that, and a larger picture than the largest would not be taken.
    constexpr int kLargest = 8192;
    // A driver started smaller than the smallest window may still go back to its own size: one
    // started 400 wide may be resized to 400.
    const int narrowest = std::min(kSmallestWindowWidth, _options.width);
    const int lowest = std::min(kSmallestWindowHeight, _options.height);
    if (width < narrowest || height < lowest || width > kLargest || height > kLargest) {
        throw PlayError(fmt::format("A window is resized from {}x{} to {}x{}, not to {}x{}", narrowest, lowest,
                                    kLargest, kLargest, width, height));
    }
    Engine& engine = GetGame().GetEngine();
    engine.Get<Loop>().Guard([&] { engine.Get<Screen>().SetSize(width, height); });
    // A frame is played so that whoever looks next finds the screen at its new size.
    Step();
}

// Plays no frame, so what the link leads to is seen only after a Step, Wait or Until.
void Driver::OpenLink(std::string url) {
    Engine& engine = GetGame().GetEngine();
    engine.Get<Loop>().Guard([&] { engine.Get<DeepLinks>().Deliver(std::move(url)); });
}

void Driver::SendToBackground(double seconds) {
    Loop& loop = GetGame().GetEngine().Get<Loop>();
    // Focus goes before the pause and comes back after it, so the two calls on return mirror
    // these.
    loop.FireGuarded(loop.OnFocus, false);
    loop.FireGuarded(loop.OnPause, true);
    // The long frame is a frame like any other: it waits for the work given so far, or where its result lands would
    // depend on how busy the machine is.
    AwaitWork();
    // The whole absence is one frame: 300 s are a single step of 300, not 18000 frames. It
    // bypasses Step, so the work set by AfterEachFrame does not run for it.
    GetGame().Step(seconds);
    loop.FireGuarded(loop.OnPause, false);
    loop.FireGuarded(loop.OnFocus, true);
    Step();
}

Node& Driver::Show(std::string_view templateName) {
    // Only packages open at this moment are searched, so a room's template may need the room to be
    // entered first.
    const Asset<Template> source = GetGame().GetEngine().Get<AssetLibrary>().Find<Template>(templateName);
    if (!source) throw PlayError(fmt::format("No open package holds the template '{}'", templateName));
    return Instantiate(SceneContainer(), *source);
}

}  // namespace plexo::play

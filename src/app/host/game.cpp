#include "app/host/game.h"

#include <unordered_set>

#include "foundation/global_constants.h"
#include "marketing/marketing_tracker_callbacks.h"

namespace plexo::app {
namespace {

/// The keys that the game writes under names it knows before any content is read, which a damaged file keeps first.
bool IsGameKey(std::string_view key) {
    namespace Keys = GlobalConstants::PlayerPrefsKeys;
    static const std::unordered_set<std::string_view> kKeys(std::begin(Keys::kAll), std::end(Keys::kAll));
    // The saved bets of each kind of room, and the versions of the installed packages.
    return kKeys.contains(key) || key.ends_with(GlobalConstants::kBetSuffix) ||
           key.ends_with(GlobalConstants::AssetBundles::kVersionText);
}

}  // namespace

Game::Game(const LaunchOptions& options, const Ports& ports)
    : _options(options),
      _preferences(options.folders.data / Folders::kPreferences, &IsGameKey),
      _protectedStore(options.folders.data / Folders::kProtected, ports.keyring),
      _engine({options.seed, options.startTime}) {
    // The player's data, the sealed secrets above all, is nobody else's business: each folder is closed as it is made,
    // each file as it is written, and at every start whatever an older build or the umask left open.
    for (const std::string& trouble : options.folders.CloseWhatTheGameKeeps()) Log::Warning("{}", trouble);
    Container& services = _engine.Services();
    services.BindReference(_options);
    services.BindReference(_options.folders);
    services.BindReference<IPreferences>(_preferences);
    services.BindReference<IProtectedStore>(_protectedStore);
    services.BindReference(ports.http);
    services.BindReference(ports.device);
    services.BindReference(ports.urlOpener);
    services.BindReference(ports.broker);
    services.BindReference(ports.attribution);
    services.BindReference(ports.analytics);
    services.BindReference(ports.store);
    services.BindReference(ports.facebook);
    services.BindReference(ports.ads);
    services.BindReference(ports.entropy);
    services.Bind<DeepLinks>();
    services.Bind<PushTokens>();
    services.Bind<marketing::MarketingTrackerCallbacks>();

    Loop& loop = _engine.Get<Loop>();
    loop.On(Phase::Receive).Add(this, [&http = ports.http, &clock = _engine.Get<Clock>()] {
        http.Poll(clock.RealTime());
    });
    loop.On(Phase::Receive).Add(this, [&facebook = ports.facebook] { facebook.Poll(); });
    // A restart ends in a scene load, so this covers it too.
    _engine.Get<Scenes>().OnLoaded.Add(this, &Game::SavePreferences);
}

void Game::SavePreferences() {
    try {
        _preferences.Save();
    } catch (const PreferencesError& error) {
        // Each save tries again what failed. A file that cannot be written fails at every pause and scene load, and
        // once said is enough: the game plays on either way.
        if (!std::exchange(_saveFailureSaid, true)) Log::Error("The preferences were not saved: {}", error.what());
    }
}

void Game::Start() {
    _engine.Start();
    // At the frame's end, when the game has had its own say on going to the background.
    Loop& loop = _engine.Get<Loop>();
    loop.OnPause.Add(this, [this, &loop] { loop.WindDown([this] { SavePreferences(); }); });
    _engine.Get<Scenes>().Load(_options.firstScene);
}

}  // namespace plexo::app

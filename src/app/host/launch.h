#pragma once

#include <chrono>
#include <filesystem>
#include <optional>

#include "platform/files/folders.h"
#include "plexo.h"

namespace plexo::app {

/// How this run was started. It is bound above the project, so it is the same after a restart.
struct LaunchOptions {
    Folders folders;
    /// Deployment settings to use in place of the packed ones.
    std::optional<std::filesystem::path> settingsFile;
    std::string firstScene = "Splash";
    std::uint64_t seed = 1;
    std::chrono::system_clock::time_point startTime;
};

/// Texts that the system hands to the game, at launch or while it runs. The latest waits until somebody listens.
class SystemMessages : public Object {
public:
    void Deliver(std::string text) {
        if (_onDelivered.HasListeners()) return _onDelivered.Fire(std::move(text));
        _unheard = std::move(text);
    }

    void Listen(const Object* owner, std::function<void(const std::string&)> listener) {
        _onDelivered.RemoveAll(owner);
        _onDelivered.Add(owner, std::move(listener));
        if (auto text = std::exchange(_unheard, std::nullopt)) Deliver(std::move(*text));
    }

private:
    Event<std::string> _onDelivered;
    std::optional<std::string> _unheard;
};

struct DeepLinks final : SystemMessages {};
/// The address at which the device receives notifications.
struct PushTokens final : SystemMessages {};

}  // namespace plexo::app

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

/// Links that open the game: the one it was launched with, and any that arrive while it runs.
class DeepLinks final : public Object {
public:
    void Open(std::string url) {
        if (OnOpened.HasListeners()) return OnOpened.Fire(std::move(url));
        _unheard = std::move(url);
    }

    /// The last link that came while nobody listened, once.
    std::optional<std::string> TakeUnheard() { return std::exchange(_unheard, std::nullopt); }

    Event<std::string> OnOpened;

private:
    std::optional<std::string> _unheard;
};

}  // namespace plexo::app

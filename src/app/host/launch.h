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
    SystemMessages() = default;
    /// Anyone may hand the game a text, so one longer than `longest` bytes is logged and dropped.
    SystemMessages(std::string_view kind, std::size_t longest) : _kind(kind), _longest(longest) {}

    void Deliver(std::string text) {
        if (text.size() > _longest) {
            return Log::Warning("A {} of {} bytes is longer than the {} taken, and is ignored", _kind, text.size(),
                                _longest);
        }
        if (_onDelivered.HasListeners()) return _onDelivered.Fire(std::move(text));
        _unheard = std::move(text);
    }

    void Listen(const Object* owner, std::function<void(const std::string&)> listener) {
        _onDelivered.RemoveAll(owner);
        _onDelivered.Add(owner, std::move(listener));
        if (auto text = std::exchange(_unheard, std::nullopt)) Deliver(std::move(*text));
    }

private:
    std::string_view _kind = "text";
    std::size_t _longest = std::numeric_limits<std::size_t>::max();
    Event<std::string> _onDelivered;
    std::optional<std::string> _unheard;
};

struct DeepLinks final : SystemMessages {
    /// Longer than any link that a campaign makes, and than most servers take.
    static constexpr std::size_t kLongest = 8192;
    DeepLinks() : SystemMessages("link", kLongest) {}
};
/// The address at which the device receives notifications.
struct PushTokens final : SystemMessages {};

}  // namespace plexo::app

#pragma once

#include <chrono>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>

namespace plexo::platform {

/// No keyring answered: there is none, it is locked and nobody unlocks it, or it took too long.
struct KeyringUnavailable : std::runtime_error {
    using std::runtime_error::runtime_error;
};

/// Where the desktop keeps its user's secrets, each under an account name of ours. Texts, not raw bytes.
class IKeyring {
public:
    virtual ~IKeyring() = default;

    /// Nothing when it holds no secret for the account. Throws KeyringUnavailable.
    virtual std::optional<std::string> Find(std::string_view account) = 0;
    /// Throws KeyringUnavailable.
    virtual void Keep(std::string_view account, std::string_view label, std::string_view secret) = 0;
};

/// The Secret Service of the desktop session's bus. A call that has no answer within `patience` is given up, so that a
/// keyring waiting for its user never holds up the thread that asked.
class SecretServiceKeyring final : public IKeyring {
public:
    explicit SecretServiceKeyring(std::chrono::milliseconds patience = std::chrono::seconds(3)) : _patience(patience) {}

    std::optional<std::string> Find(std::string_view account) override;
    void Keep(std::string_view account, std::string_view label, std::string_view secret) override;

private:
    std::chrono::milliseconds _patience;
};

}  // namespace plexo::platform

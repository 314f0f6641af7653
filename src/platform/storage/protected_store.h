#pragma once

#include <filesystem>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>

#include "platform/storage/keyring.h"

namespace plexo::platform {

struct ProtectedStoreError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

/// For secrets, such as an access token. Changes are written at once, and throw when they cannot be: a secret too
/// large to be read back throws ProtectedStoreError.
class IProtectedStore {
public:
    virtual ~IProtectedStore() = default;

    /// Nothing when there is no such secret, or it has been tampered with.
    virtual std::optional<std::string> Get(std::string_view name) const = 0;
    virtual void Set(std::string_view name, std::string_view secret) = 0;
    virtual void Delete(std::string_view name) = 0;
};

/// A sealed file for each secret, under a key made for this installation and kept in the desktop's keyring. Where no
/// keyring answers, the key is a file beside the sealed ones, and the log says so once; what a start seals under it is
/// sealed anew under the keyring's key once that answers again. Only the user can read either.
class FileProtectedStore final : public IProtectedStore {
public:
    /// Without a keyring, the key is always a file.
    explicit FileProtectedStore(std::filesystem::path folder, IKeyring* keyring = nullptr);

    std::optional<std::string> Get(std::string_view name) const override;
    void Set(std::string_view name, std::string_view secret) override;
    void Delete(std::string_view name) override;

private:
    /// Empty when there is none and `make` is false.
    std::string Key(bool make) const;
    std::optional<std::string> KeyFromKeyring(bool make) const;
    std::string KeyFromFile(bool make) const;
    void TakeInKeyFile(const std::string& key) const;
    std::filesystem::path KeyFile() const { return _folder / "installation.key"; }
    std::filesystem::path SecretFile(std::string_view name) const;

    std::filesystem::path _folder;
    IKeyring* _keyring;
    mutable std::optional<std::string> _key;
    /// The key file's, while values that it sealed could not yet be sealed anew under the keyring's key.
    mutable std::optional<std::string> _formerKey;
    mutable bool _keyringAnswers = true;
};

}  // namespace plexo::platform

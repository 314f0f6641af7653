#include "platform/storage/protected_store.h"

#include "platform/base/log.h"
#include "platform/crypto/crypto.h"
#include "platform/files/files.h"
#include "platform/text/encoding.h"

namespace plexo::platform {

namespace {

constexpr char kKeyLabel[] = "Plexo: the key of the player's protected data";

}  // namespace

FileProtectedStore::FileProtectedStore(std::filesystem::path folder, IKeyring* keyring)
    : _folder(std::move(folder)), _keyring(keyring) {}

std::optional<std::string> FileProtectedStore::Get(std::string_view name) const {
    const std::optional<std::string> sealed = TryReadFile(SecretFile(name));
    if (!sealed) return std::nullopt;
    try {
        return OpenAesGcm(*sealed, Key(false));
    } catch (const CryptoError& error) {
        Log::Warning("Cannot open the protected value {}: {}", name, error.what());
        return std::nullopt;
    }
}

void FileProtectedStore::Set(std::string_view name, std::string_view secret) {
    MakeOwnerOnlyFolder(_folder);
    // Whatever stands where the files go and is no file, a folder say, would refuse every secret from then on.
    SetAsideUnlessFile(SecretFile(name));
    ReplaceFile(SecretFile(name), SealAesGcm(secret, Key(true)), FileAccess::OwnerOnly);
}

std::string FileProtectedStore::Key(bool make) const {
    if (_key) return *_key;
    std::optional<std::string> key = KeyFromKeyring(make);
    if (!key) key = KeyFromFile(make);
    if (!key->empty()) _key = key;
    return *key;
}

std::optional<std::string> FileProtectedStore::KeyFromKeyring(bool make) const {
    if (!_keyring || !_keyringAnswers) return std::nullopt;
    // The folder tells one installation from another on the same desktop.
    const std::string account = std::filesystem::absolute(_folder).lexically_normal().string();
    try {
        if (const auto kept = _keyring->Find(account)) {
            if (auto key = Base64Decode(*kept); key && key->size() == kAesKeySize) {
                // A key file made meanwhile, by a start that found no keyring, opens nothing that this key seals: it
                // would only lie there in the clear.
                std::error_code ignored;
                std::filesystem::remove(KeyFile(), ignored);
                return key;
            }
            Log::Warning("The keyring holds no usable key for the protected store; it is made anew");
        }
        // An installation from before the keyring brings its key file along.
        std::string key = TryReadFile(KeyFile()).value_or("");
        if (key.size() != kAesKeySize) {
            if (!make) return "";
            key = SecureRandomBytes(kAesKeySize);
        }
        _keyring->Keep(account, kKeyLabel, Base64Encode(key));
        std::filesystem::remove(KeyFile());
        return key;
    } catch (const KeyringUnavailable& error) {
        Log::Warning("No keyring answers ({}): the protected store keeps its key in a file beside the sealed values",
                     error.what());
        _keyringAnswers = false;
        return std::nullopt;
    }
}

std::string FileProtectedStore::KeyFromFile(bool make) const {
    std::string key = TryReadFile(KeyFile()).value_or("");
    if (key.size() != kAesKeySize && make) {
        key = SecureRandomBytes(kAesKeySize);
        MakeOwnerOnlyFolder(_folder);
        SetAsideUnlessFile(KeyFile());
        ReplaceFile(KeyFile(), key, FileAccess::OwnerOnly);
    }
    return key.size() == kAesKeySize ? key : "";
}

void FileProtectedStore::Delete(std::string_view name) {
    std::filesystem::remove(SecretFile(name));
}

std::filesystem::path FileProtectedStore::SecretFile(std::string_view name) const {
    return _folder / (PercentEncode(name) + ".sealed");
}

}  // namespace plexo::platform

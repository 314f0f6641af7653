#include "platform/storage/protected_store.h"

#include "platform/base/log.h"
#include "platform/crypto/crypto.h"
#include "platform/files/files.h"
#include "platform/text/encoding.h"

namespace plexo::platform {

namespace {

constexpr char kKeyLabel[] = "Plexo: the key of the player's protected data";
// A sealed access token is a few hundred bytes, and a key is kAesKeySize: a larger file is none that the game wrote.
constexpr std::uint64_t kMostSealedBytes = 64 << 10;

/// By what the file says of its size, before anything is read.
bool IsLargerThan(const std::filesystem::path& file, std::uint64_t mostBytes) {
    std::error_code error;
    const std::uintmax_t size = std::filesystem::file_size(file, error);
    return !error && size > mostBytes;
}

std::optional<std::string> TryOpen(std::string_view sealed, const std::string& key) {
    try {
        return OpenAesGcm(sealed, key);
    } catch (const CryptoError&) {
        return std::nullopt;
    }
}

}  // namespace

FileProtectedStore::FileProtectedStore(std::filesystem::path folder, IKeyring* keyring)
    : _folder(std::move(folder)), _keyring(keyring) {}

std::optional<std::string> FileProtectedStore::Get(std::string_view name) const {
    // Nothing is asked of the keyring for a value that is not there, and its first answer may seal the file anew.
    std::error_code ignored;
    if (!std::filesystem::is_regular_file(SecretFile(name), ignored)) return std::nullopt;
    if (IsLargerThan(SecretFile(name), kMostSealedBytes)) {
        Log::Warning("The protected value {} is larger than any that is sealed, and is set aside unread", name);
        SetAside(SecretFile(name));
        return std::nullopt;
    }
    const std::string key = Key(false);
    const std::optional<std::string> sealed = TryReadFile(SecretFile(name), kMostSealedBytes);
    if (!sealed) return std::nullopt;
    try {
        return OpenAesGcm(*sealed, key);
    } catch (const CryptoError& error) {
        if (_formerKey) {
            if (auto opened = TryOpen(*sealed, *_formerKey)) return opened;
        }
        Log::Warning("Cannot open the protected value {}: {}", name,
                     key.empty() ? "its key is not available" : error.what());
        return std::nullopt;
    }
}

void FileProtectedStore::Set(std::string_view name, std::string_view secret) {
    // What Get would set aside unread is refused here, and the value held before stays.
    const auto refuse = [&] {
        throw ProtectedStoreError(fmt::format("The protected value {} is larger than any that is read back", name));
    };
    if (secret.size() > kMostSealedBytes) refuse();
    MakeOwnerOnlyFolder(_folder);
    // Whatever stands where the files go and is no file, a folder say, would refuse every secret from then on.
    SetAsideUnlessFile(SecretFile(name));
    const std::string sealed = SealAesGcm(secret, Key(true));
    if (sealed.size() > kMostSealedBytes) refuse();
    ReplaceFile(SecretFile(name), sealed, FileAccess::OwnerOnly);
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
                TakeInKeyFile(*key);
                return key;
            }
            Log::Warning("The keyring holds no usable key for the protected store; it is made anew");
        }
        // An installation from before the keyring brings its key file along. One that cannot be read just now stays
        // beside the new key, and a later start takes it in as one made meanwhile.
        std::string key = TryReadFile(KeyFile(), kAesKeySize).value_or("");
        if (key.size() != kAesKeySize) {
            if (!make) return "";
            key = SecureRandomBytes(kAesKeySize);
        }
        _keyring->Keep(account, kKeyLabel, Base64Encode(key));
        TakeInKeyFile(key);
        return key;
    } catch (const KeyringUnavailable& error) {
        Log::Warning("No keyring answers ({}): the protected store keeps its key in a file beside the sealed values",
                     error.what());
        _keyringAnswers = false;
        return std::nullopt;
    }
}

// A key file made meanwhile, by a start that found no keyring, is the key of whatever that start sealed. Those values
// are sealed anew under the keyring's key, and then the file goes, since it would only lie there in the clear. While
// the file, the folder or any sealed value cannot be read, or one cannot be written, the file stays for a later start,
// and meanwhile its key opens what it sealed. Nor does a file that cannot be removed stop anything: what it sealed
// opens under the keyring's key by then.
void FileProtectedStore::TakeInKeyFile(const std::string& key) const {
    namespace fs = std::filesystem;
    std::error_code ignored;
    std::optional<std::string> fileKey;
    // One larger than a key is no key.
    if (fs::is_regular_file(fs::status(KeyFile(), ignored)) && !IsLargerThan(KeyFile(), kAesKeySize)) {
        fileKey = TryReadFile(KeyFile(), kAesKeySize);
        if (!fileKey) return Log::Warning("The key file of the protected store cannot be read, and it stays for now");
    }
    if (fileKey && fileKey->size() == kAesKeySize && *fileKey != key) {
        bool allMoved = true;
        std::error_code listing;
        fs::directory_iterator entry(_folder, listing);
        for (const fs::directory_iterator end; !listing && entry != end; entry.increment(listing)) {
            if (entry->path().extension() != ".sealed" || !entry->is_regular_file(ignored) ||
                IsLargerThan(entry->path(), kMostSealedBytes))
                continue;
            const std::optional<std::string> sealed = TryReadFile(entry->path(), kMostSealedBytes);
            if (!sealed) {
                Log::Warning("The protected value {} cannot be read, and stays under the key file for now",
                             entry->path().filename().string());
                allMoved = false;
                continue;
            }
            if (TryOpen(*sealed, key)) continue;
            const std::optional<std::string> secret = TryOpen(*sealed, *fileKey);
            if (!secret) continue;
            try {
                ReplaceFile(entry->path(), SealAesGcm(*secret, key), FileAccess::OwnerOnly);
            } catch (const FileError& failure) {
                Log::Warning("A protected value stays under the key file for now: {}", failure.what());
                allMoved = false;
            }
        }
        if (listing) {
            Log::Warning("The protected store's folder cannot be read ({}), and its key file stays for now",
                         listing.message());
            allMoved = false;
        }
        if (!allMoved) {
            _formerKey = fileKey;
            return;
        }
    }
    std::error_code removal;
    if (!fs::remove(KeyFile(), removal) && removal) {
        Log::Warning("The key file of the protected store cannot be removed ({}), and it stays for now",
                     removal.message());
    }
}

std::string FileProtectedStore::KeyFromFile(bool make) const {
    std::string key = TryReadFile(KeyFile(), kAesKeySize).value_or("");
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

#include "platform/storage/protected_store.h"

#include "platform/base/log.h"
#include "platform/crypto/crypto.h"
#include "platform/files/files.h"
#include "platform/text/encoding.h"

namespace plexo::platform {

std::optional<std::string> FileProtectedStore::Get(std::string_view name) const {
    const std::optional<std::string> sealed = TryReadFile(SecretFile(name));
    if (!sealed) return std::nullopt;
    try {
        return OpenAesGcm(*sealed, TryReadFile(KeyFile()).value_or(""));
    } catch (const CryptoError& error) {
        Log::Warning("Cannot open the protected value {}: {}", name, error.what());
        return std::nullopt;
    }
}

void FileProtectedStore::Set(std::string_view name, std::string_view secret) {
    std::string key = TryReadFile(KeyFile()).value_or("");
    if (key.size() != kAesKeySize) {
        key = SecureRandomBytes(kAesKeySize);
        ReplaceFile(KeyFile(), key, FileAccess::OwnerOnly);
    }
    ReplaceFile(SecretFile(name), SealAesGcm(secret, key), FileAccess::OwnerOnly);
}

void FileProtectedStore::Delete(std::string_view name) {
    std::filesystem::remove(SecretFile(name));
}

std::filesystem::path FileProtectedStore::SecretFile(std::string_view name) const {
    return _folder / (PercentEncode(name) + ".sealed");
}

}  // namespace plexo::platform

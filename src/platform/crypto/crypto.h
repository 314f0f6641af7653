#pragma once

#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>

// Texts here hold raw bytes. Every failure, a key or IV of the wrong length included, is a CryptoError.
namespace plexo::platform {

struct CryptoError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

inline constexpr std::size_t kAesKeySize = 32;
inline constexpr std::size_t kAesBlockSize = 16;

std::string Sha256(std::string_view bytes);

/// SHA-256 of bytes that come in pieces, such as a file read a part at a time.
class Sha256Stream {
public:
    Sha256Stream();
    Sha256Stream(const Sha256Stream&) = delete;
    Sha256Stream& operator=(const Sha256Stream&) = delete;
    ~Sha256Stream();

    void Add(std::string_view bytes);
    /// The digest of all that was added; once.
    std::string Finish();

private:
    struct State;
    std::unique_ptr<State> _state;
};

/// From the system's secure source: for keys and identities, never for play.
std::string SecureRandomBytes(std::size_t count);

/// AES-256-CBC with PKCS #7 padding.
std::string EncryptAesCbc(std::string_view plain, std::string_view key, std::string_view iv);
std::string DecryptAesCbc(std::string_view cipher, std::string_view key, std::string_view iv);

/// AES-256-GCM. The result holds a fresh nonce, the cipher bytes and the tag.
std::string SealAesGcm(std::string_view plain, std::string_view key);
/// Throws for another key or any changed byte.
std::string OpenAesGcm(std::string_view sealed, std::string_view key);

}  // namespace plexo::platform

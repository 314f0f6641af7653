/*
 * Wraps OpenSSL's digests, random bytes and AES ciphers, turning its failure codes into
 * exceptions. Each encryption or decryption makes a Cipher of its own, which sets the key and IV,
 * runs once over the whole input and frees its context. Sealed data is laid out as nonce, cipher
 * bytes and tag, and opening it cuts the pieces out by the same sizes.
 */
#include "platform/crypto/crypto.h"

#include <openssl/evp.h>
#include <openssl/rand.h>

#include <memory>

#include "platform/base/numbers.h"

namespace plexo::platform {
namespace {

constexpr std::size_t kNonceSize = 12;
constexpr std::size_t kTagSize = 16;

const unsigned char* In(std::string_view bytes) {
    return reinterpret_cast<const unsigned char*>(bytes.data());
}

// The string must already have its full size, as OpenSSL writes straight into its buffer.
unsigned char* Out(std::string& bytes) {
    return reinterpret_cast<unsigned char*>(bytes.data());
}

void Require(bool succeeded, const char* message) {
    if (!succeeded) throw CryptoError(message);
}

// The values are passed on as OpenSSL's own flag, where 0 decrypts and 1 encrypts, so the order
// matters.
enum Direction { Decrypt, Encrypt };

class Cipher {
public:
    Cipher(const EVP_CIPHER* kind, Direction direction, std::string_view key, std::string_view iv) {
        Require(key.size() == kAesKeySize, "The key must be 32 bytes long");
        // The length OpenSSL reports is an int, so the comparison is made safe for mixed signs. It
        // reads as many bytes as the cipher needs, whatever the view holds.
        Require(std::cmp_equal(iv.size(), EVP_CIPHER_get_iv_length(kind)), "The IV has the wrong length");
        Require(_context && EVP_CipherInit_ex(_context.get(), kind, nullptr, In(key), In(iv), direction) == 1,
                "The cipher is not available");
    }

    std::string Run(std::string_view input) {
        // Padding can add up to a whole block: 16 bytes encrypted with CBC become 32. GCM keeps
        // the length.
        std::string output(input.size() + kAesBlockSize, '\0');
        int body = 0;
        int tail = 0;
        // The final step checks the padding or, when opening GCM data, the tag. On failure this
        // throws, so what was decrypted until then never reaches the caller.
        Require(EVP_CipherUpdate(_context.get(), Out(output), &body, In(input), CheckedCast<int>(input.size())) == 1 &&
                    EVP_CipherFinal_ex(_context.get(), Out(output) + body, &tail) == 1,
                "The key is wrong or the data damaged");
        output.resize(static_cast<std::size_t>(body) + static_cast<std::size_t>(tail));
        return output;
    }

    // Only after Run, since the final step is what completes the tag.
    std::string Tag() { return ExchangeTag(EVP_CTRL_GCM_GET_TAG, std::string(kTagSize, '\0')); }
    // Must come before Run, whose final step compares the tag.
    void ExpectTag(std::string_view tag) { ExchangeTag(EVP_CTRL_GCM_SET_TAG, std::string(tag)); }

private:
    // Serves both directions: the buffer is filled when getting and read when setting. It is a
    // copy because OpenSSL asks for a pointer that is not const.
    std::string ExchangeTag(int operation, std::string tag) {
        Require(EVP_CIPHER_CTX_ctrl(_context.get(), operation, kTagSize, tag.data()) == 1, "The cipher has no tag");
        return tag;
    }

    std::unique_ptr<EVP_CIPHER_CTX, decltype(&EVP_CIPHER_CTX_free)> _context{EVP_CIPHER_CTX_new(), EVP_CIPHER_CTX_free};
};

}  // namespace

std::string Sha256(std::string_view bytes) {
    std::string digest(32, '\0');
    Require(EVP_Digest(bytes.data(), bytes.size(), Out(digest), nullptr, EVP_sha256(), nullptr) == 1,
            "SHA-256 is not available");
    return digest;
}

// Defined here to keep OpenSSL out of the header.
struct Sha256Stream::State {
    std::unique_ptr<EVP_MD_CTX, decltype(&EVP_MD_CTX_free)> context{EVP_MD_CTX_new(), EVP_MD_CTX_free};
};

Sha256Stream::Sha256Stream() : _state(std::make_unique<State>()) {
    Require(_state->context && EVP_DigestInit_ex(_state->context.get(), EVP_sha256(), nullptr) == 1,
            "SHA-256 is not available");
}

// Here because State has to be complete where it is deleted.
Sha256Stream::~Sha256Stream() = default;

void Sha256Stream::Add(std::string_view bytes) {
    Require(EVP_DigestUpdate(_state->context.get(), bytes.data(), bytes.size()) == 1, "SHA-256 is not available");
}

std::string Sha256Stream::Finish() {
    std::string digest(32, '\0');
    // This ends the digest, so nothing can be added afterwards.
    Require(EVP_DigestFinal_ex(_state->context.get(), Out(digest), nullptr) == 1, "SHA-256 is not available");
    return digest;
}

std::string SecureRandomBytes(std::size_t count) {
    std::string bytes(count, '\0');
    Require(RAND_bytes(Out(bytes), CheckedCast<int>(count)) == 1, "The system has no randomness to give");
    return bytes;
}

std::string EncryptAesCbc(std::string_view plain, std::string_view key, std::string_view iv) {
    return Cipher(EVP_aes_256_cbc(), Encrypt, key, iv).Run(plain);
}

std::string DecryptAesCbc(std::string_view cipher, std::string_view key, std::string_view iv) {
    return Cipher(EVP_aes_256_cbc(), Decrypt, key, iv).Run(cipher);
}

std::string SealAesGcm(std::string_view plain, std::string_view key) {
    std::string sealed = SecureRandomBytes(kNonceSize);
    // At this point the text holds just the nonce, which serves as the IV; the cipher bytes and
    // the tag are appended later. Five plain bytes thus give 12 + 5 + 16 = 33.
    Cipher cipher(EVP_aes_256_gcm(), Encrypt, key, sealed);
    sealed += cipher.Run(plain);
    return sealed + cipher.Tag();
}

std::string OpenAesGcm(std::string_view sealed, std::string_view key) {
    // Keeps the subtractions below from wrapping around. Exactly 28 bytes is allowed and stands
    // for an empty text.
    Require(sealed.size() >= kNonceSize + kTagSize, "The sealed data is cut short");
    Cipher cipher(EVP_aes_256_gcm(), Decrypt, key, sealed.substr(0, kNonceSize));
    cipher.ExpectTag(sealed.substr(sealed.size() - kTagSize));
    return cipher.Run(sealed.substr(kNonceSize, sealed.size() - kNonceSize - kTagSize));
}

}  // namespace plexo::platform

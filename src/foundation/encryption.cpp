/*
 * Encrypts and decrypts short texts with AES-CBC, carrying the cipher text as Base64. Text is
 * reduced to ASCII on the way in and again on the way out, so only ASCII survives a round trip.
 * EncryptForSupport is EncryptString with a key derived from a pass phrase.
 */
#include "foundation/encryption.h"

#include "platform/crypto/crypto.h"
#include "platform/text/encoding.h"
#include "platform/text/strings.h"
#include "plexo.h"

namespace plexo::foundation {
namespace {

std::string ToAscii(std::string_view text) {
    std::string ascii;
    // Decoding first gives one "?" for each character and not for each byte: "añb" becomes "a?b".
    for (const char32_t character : DecodeUtf8(text)) ascii += character < 128 ? static_cast<char>(character) : '?';
    return ascii;
}

}  // namespace

std::string Encryption::EncryptString(std::string_view plainText, std::string_view key, std::string_view iv) {
    // substr only shortens: a key of fewer than kAesKeySize bytes is passed on at its own length.
    return Base64Encode(EncryptAesCbc(ToAscii(plainText), key.substr(0, kAesKeySize), iv));
}

std::string Encryption::DecryptString(std::string_view cipherText, std::string_view key, std::string_view iv) {
    const std::optional<std::string> cipher = Base64Decode(cipherText);
    // Text that is not Base64 is refused before the cipher runs, with the same error type that
    // callers already handle.
    if (!cipher) throw CryptoError("The cipher text is not Base64");
    return ToAscii(DecryptAesCbc(*cipher, key.substr(0, kAesKeySize), iv));
}

std::string Encryption::EncryptForSupport(std::string_view plainText, std::string_view passPhrase) {
    return EncryptString(plainText, Sha256(ToAscii(passPhrase)), std::string(kAesBlockSize, '\0'));
}

}  // namespace plexo::foundation

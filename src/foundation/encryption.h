#pragma once

#include <string>
#include <string_view>

namespace plexo::foundation::Encryption {

/// AES-256-CBC of the text as ASCII, any other character being "?", in Base64. A key is cut to its first 32 bytes.
/// Both throw CryptoError.
std::string EncryptString(std::string_view plainText, std::string_view key, std::string_view iv);
std::string DecryptString(std::string_view cipherText, std::string_view key, std::string_view iv);

/// As the support site reads it: the key is the digest of the deployment's pass phrase, and the IV is all zeros.
std::string EncryptForSupport(std::string_view plainText, std::string_view passPhrase);

}  // namespace plexo::foundation::Encryption

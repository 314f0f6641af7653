/*
 * Supplies bytes either from the system's secure source or from a seeded sequence that repeats for
 * the same state and calls.
 */
#include "platform/crypto/entropy.h"

#include "platform/crypto/crypto.h"

namespace plexo::platform {

std::string SystemEntropy::Bytes(std::size_t count) {
    return SecureRandomBytes(count);
}

std::string SeededEntropy::Bytes(std::size_t count) {
    std::string bytes;
    bytes.reserve(count);
    while (bytes.size() < count) {
        // SplitMix64: each step mixes a counter into a well spread word.
        std::uint64_t word = _state += 0x9E37'79B9'7F4A'7C15;
        word = (word ^ (word >> 30)) * 0xBF58'476D'1CE4'E5B9;
        word = (word ^ (word >> 27)) * 0x94D0'49BB'1331'11EB;
        word ^= word >> 31;
        // Lowest byte first. Ten bytes take two words, and the six left over are dropped, not kept
        // for the next call.
        for (int i = 0; i < 8 && bytes.size() < count; ++i, word >>= 8) bytes += static_cast<char>(word & 0xFF);
    }
    return bytes;
}

}  // namespace plexo::platform

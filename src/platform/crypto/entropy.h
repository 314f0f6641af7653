#pragma once

#include <cstdint>
#include <string>

namespace plexo::platform {

/// Where identities draw their bits, apart from the game's chance: they must not repeat across installations, nor move
/// when the play draws more or less. Texts hold raw bytes.
class IEntropy {
public:
    virtual ~IEntropy() = default;

    virtual std::string Bytes(std::size_t count) = 0;
};

/// The system's secure source.
class SystemEntropy final : public IEntropy {
public:
    std::string Bytes(std::size_t count) override;
};

/// The same bytes after the same seed, so that a test or a headless run repeats exactly. Never for a player.
class SeededEntropy final : public IEntropy {
public:
    explicit SeededEntropy(std::uint64_t seed) : _state(seed) {}

    std::string Bytes(std::size_t count) override;

private:
    std::uint64_t _state;
};

}  // namespace plexo::platform

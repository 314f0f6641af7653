#pragma once

#include "foundation/scene_name.h"
#include "platform/crypto/entropy.h"
#include "plexo.h"

namespace plexo::marketing {

/// The ids by which events are grouped.
class SessionDataManager final : public Object {
public:
    struct SceneSession {
        std::string id;
        SceneName scene;
    };

    static constexpr char kIdNotInitialized[] = "-1";

    std::string sessionId = kIdNotInitialized;
    std::string playId = kIdNotInitialized;
    std::optional<SceneSession> world;
    std::optional<SceneSession> game;
    /// False for the whole of the first run after installation.
    bool firstSessionMade = false;

    void GenerateNewSessionId() { sessionId = NewId(); }
    void GenerateNewPlayId() { playId = NewId(); }
    SceneSession NewSession(SceneName scene) { return {NewId(), scene}; }

    /// Each service numbers its events apart, from 1.
    Int GetMarketingEventSequence() { return ++_marketingEvents; }
    Int GetDataEventSequence() { return ++_dataEvents; }

private:
    /// A version 4 UUID, from the system's secure source: the game's seeded chance would repeat across installations.
    std::string NewId() {
        const std::string bytes = _entropy->Bytes(16);
        std::uint64_t high = 0;
        std::uint64_t low = 0;
        for (std::size_t i = 0; i < 8; ++i) {
            high = high << 8 | static_cast<unsigned char>(bytes.at(i));
            low = low << 8 | static_cast<unsigned char>(bytes.at(8 + i));
        }
        return fmt::format("{:08x}-{:04x}-4{:03x}-{:04x}-{:012x}", high >> 32, high >> 16 & 0xFFFF, high & 0xFFF,
                           (low >> 48 & 0x3FFF) | 0x8000, low & 0xFFFF'FFFF'FFFF);
    }

    Inject<IEntropy> _entropy;
    Int _marketingEvents = 0;
    Int _dataEvents = 0;
};

}  // namespace plexo::marketing

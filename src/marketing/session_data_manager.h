#pragma once

#include "engine/core/random.h"
#include "foundation/scene_name.h"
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
    /// A version 4 UUID.
    std::string NewId() {
        const std::uint64_t high = _random->Next();
        const std::uint64_t low = _random->Next();
        return fmt::format("{:08x}-{:04x}-4{:03x}-{:04x}-{:012x}", high >> 32, high >> 16 & 0xFFFF, high & 0xFFF,
                           (low >> 48 & 0x3FFF) | 0x8000, low & 0xFFFF'FFFF'FFFF);
    }

    Inject<Random> _random;
    Int _marketingEvents = 0;
    Int _dataEvents = 0;
};

}  // namespace plexo::marketing

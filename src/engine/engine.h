#pragma once

#include "engine/content/assets.h"
#include "engine/core/background.h"
#include "engine/core/clock.h"
#include "engine/core/container.h"
#include "engine/core/loop.h"
#include "engine/core/random.h"
#include "engine/core/routine.h"
#include "engine/scene/scenes.h"
#include "engine/scene/tree.h"

namespace plexo::engine {

struct EngineOptions {
    std::uint64_t seed = 1;
    Clock::WallTime startTime;
};

/// One running instance of the engine; nothing outlives it. The host makes it, binds the platform's ports in
/// Services, starts it, loads a first scene and then steps it.
class Engine final {
public:
    explicit Engine(const EngineOptions& options);
    ~Engine();

    /// The container above the project's. What is bound here survives a restart.
    Container& Services() { return _services; }
    template <class T>
    T& Get() {
        return _services.Resolve<T>();
    }

    void Start() { _services.Start(); }
    /// Runs one frame, `seconds` after the last.
    void Step(double seconds);

private:
    // In this order: each may use those above it until it is gone itself.
    Loop _loop;
    Background _background{_loop};
    Clock _clock;
    Random _random;
    AssetLibrary _assets;
    Container _services{_loop};
    Routines _routines{_loop, _clock};
    Tree _tree{_loop, _routines, _services};
    Scenes _scenes{_loop, _tree, _assets};
};

}  // namespace plexo::engine

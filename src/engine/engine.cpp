#include "engine/engine.h"

#include "engine/animation/clip_player.h"
#include "engine/graphics/stage.h"
#include "engine/packages/packages.h"
#include "engine/ui/install.h"

namespace plexo::engine {

Engine::Engine(const EngineOptions& options) : _clock(options.startTime), _random(options.seed) {
    _services.BindReference(_loop);
    _services.BindReference(_background);
    _services.BindReference(_clock);
    _services.BindReference(_random);
    _services.BindReference(_assets);
    _services.BindReference(_routines);
    _services.BindReference(_tree);
    _services.BindReference(_scenes);
    _services.BindValue(ContextRoot{_tree.Root()});
    InstallGraphics(_services);
    InstallAnimation(_services);
    InstallPackages(_services);
    InstallUi(_services);
}

Engine::~Engine() {
    _scenes.DestroyProject();
    for (const Handle<Node>& node : _tree.Root().Children()) node->Destroy();
    _loop.Collect();
    _services.Dispose();
    _loop.Collect();
    // What is let go of from here on is freed at once, while the members above it are still there.
    _loop.Close();
}

void Engine::Step(double seconds) {
    _clock.Advance(seconds);
    _loop.RunFrame();
}

}  // namespace plexo::engine

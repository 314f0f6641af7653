/*
 * Binds the touch clock, the interpreter, the input manager and the raycaster in one container, so
 * that they can be injected.
 */
#include "engine/scene/installer.h"
#include "managers/input/raycaster.h"

namespace plexo::managers {

class InputInstaller final : public Installer {
public:
    void InstallBindings(Container& container) override {
        container.Bind<LastTouchClock>();
        container.Bind<InputInterpreter>();
        container.Bind<InputManager>();
        container.Bind<Raycaster>();
    }
};
PLEXO_COMPONENT(InputInstaller);

}  // namespace plexo::managers

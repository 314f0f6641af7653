/*
 * Binds the routine, task and pause managers to their interfaces through a scene component, so
 * that other classes can have them injected without knowing the implementations.
 */
#include "engine/scene/installer.h"
#include "managers/routines/coroutine_manager.h"
#include "managers/scenes/pause_manager.h"
#include "managers/scenes/task_manager.h"

namespace plexo::managers {

class TimeInstaller final : public Installer {
public:
    void InstallBindings(Container& container) override {
        container.Bind<CoroutineManager, ICoroutineManager>();
        container.Bind<TaskManager, ITaskManager>();
        container.Bind<PauseManager, IPauseManager>();
    }
};
PLEXO_COMPONENT(TimeInstaller);

}  // namespace plexo::managers

/*
 * Turns two triggers into changes of scene: a fired LoadSceneAction, and the start-up step
 * LoadSceneWithLoading. Both controllers block input through DisableUiAction, hand the change to
 * IScenesManager and then report the destination to marketing. The first takes the language from
 * the user settings and goes under the overlay; the second passes on the data that it is given and
 * goes through a loader scene.
 */
#include "managers/scenes/scenes_installer.h"

#include "app/startup/steps.h"
#include "engine/scene/installer.h"
#include "lobby/settings/user_settings_model.h"
#include "managers/scenes/scenes_manager_impl.h"
#include "marketing/marketing_signals.h"

namespace plexo::managers {
namespace {

constexpr bool kLoaderVisible = true;

class LoadSceneController final {
public:
    void Execute(SceneName scene) {
        // Before the block, which is the last word: what is aborted may give back the input that it held.
        _abortServices->Fire(ServiceManagerAction::AbortAll);
        _disableUi->Fire(kLoaderVisible);
        // This returns once the change's routine has been started, so the marketing event below
        // goes out while the scene is still to be loaded.
        _scenes->LoadSceneWithGameObjectTransition(scene, _settings->Language());
        _sendGoToScene->Fire(scene);
    }

private:
    Inject<IScenesManager> _scenes;
    Inject<lobby::IUserSettingsModel> _settings;
    Inject<DisableUiAction> _disableUi;
    Inject<AbortAllServicesAction> _abortServices;
    Inject<marketing::SendGoToSceneEventAction> _sendGoToScene;
};

/// It ends at once: the rest of start-up runs behind the loader scene.
class LoadSceneWithLoadingController final : public SequentialController<LoadScenesData> {
public:
    void Execute(const LoadScenesData& data) override {
        _disableUi->Fire(kLoaderVisible);
        _scenes->LoadScene(data);
        _sendGoToScene->Fire(data.targetSceneName);
        EndedHandler();
    }

private:
    Inject<IScenesManager> _scenes;
    Inject<DisableUiAction> _disableUi;
    Inject<marketing::SendGoToSceneEventAction> _sendGoToScene;
};

}  // namespace

void InstallScenes(Container& container) {
    container.Bind<ScenesManager, IScenesManager>();
    container.BindHandler<LoadSceneAction, LoadSceneController>();
    BindStep<LoadSceneWithLoadingController>(container, StartupStep::LoadSceneWithLoading);
}

class ScenesInstaller final : public Installer {
public:
    void InstallBindings(Container& container) override { InstallScenes(container); }
};
PLEXO_COMPONENT(ScenesInstaller);

}  // namespace plexo::managers

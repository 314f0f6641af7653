#include "app/popups/popup_signals.h"
#include "engine/ui/button.h"
#include "events/presentation/event_signals.h"
#include "foundation/scenes_properties.h"
#include "managers/scenes/pause_manager.h"
#include "managers/scenes/scene_signals.h"
#include "managers/scenes/scenes_manager.h"
#include "managers/scenes/task_manager.h"

namespace plexo::app {

/// Leaves a game room for the world it belongs to. It works once.
class BackButtonView final : public Component {
public:
    void Describe(Fields& fields) override { fields.Required("backButton", _backButton); }

private:
    void Start() override {
        _sceneType = _scenesConfiguration->GetScenePropertiesByName(_scenesManager->GetTargetScene()).type;
        _backButton->OnClick.Add(this, &BackButtonView::OnBackButtonPressed);
    }

    void OnBackButtonPressed() {
        if (_sceneType == SceneType::SlotsGame) return BackToWorlds(SceneName::SlotsWorld);
        if (_sceneType == SceneType::VideobingoGame) return BackToWorlds(SceneName::VideoBingoWorld);
        Log::Error("Clicked Back button in {} scene", EnumName(_sceneType));
    }

    void BackToWorlds(SceneName world) {
        _backButton->SetInteractable(false);
        _cleanAllPopupsAction->Fire();
        _pauseGameAction->Fire(PauseAgent::BACK_BUTTON);
        _eventLogoutAction->Fire();
        _taskManager->ExecuteTaskInmediately(SignalContainer(_loadSceneAction, world));
    }

    Inject<ScenesPropertiesConfiguration> _scenesConfiguration;
    Inject<IScenesManager> _scenesManager;
    Inject<ITaskManager> _taskManager;
    Inject<LoadSceneAction> _loadSceneAction;
    Inject<events::EventLogoutAction> _eventLogoutAction;
    Inject<PauseGameAction> _pauseGameAction;
    Inject<CleanAllPopupsAction> _cleanAllPopupsAction;
    Handle<Button> _backButton;
    SceneType _sceneType = SceneType::Transition;
};
PLEXO_COMPONENT(BackButtonView);

}  // namespace plexo::app

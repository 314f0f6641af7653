/*
 * Leaves a game room in a fixed order: popups are cleared, the game is paused, the event logout is
 * fired, and then the world scene is loaded through the task manager. Slots rooms return to the
 * slots world, and every other scene type to the video bingo world.
 */
#pragma once

#include "app/popups/popup_signals.h"
#include "events/presentation/event_signals.h"
#include "foundation/scenes_properties.h"
#include "managers/scenes/pause_manager.h"
#include "managers/scenes/scene_signals.h"
#include "managers/scenes/scenes_manager.h"
#include "managers/scenes/task_manager.h"

namespace plexo::app {

/// The way from a game room to the world it belongs to. Hold it as a member.
class RoomExit final {
public:
    SceneType CurrentSceneType() const {
        return _sceneProperties->GetScenePropertiesByName(_scenes->GetTargetScene()).type;
    }

    void BackToWorld() const {
        // Read before any signal goes out, so a handler that changes the target scene cannot alter
        // the destination.
        const bool isSlots = CurrentSceneType() == SceneType::SlotsGame;
        _cleanAllPopups->Fire();
        _pauseGame->Fire(PauseAgent::BACK_BUTTON);
        _eventLogout->Fire();
        _tasks->ExecuteTaskInmediately(
            SignalContainer(_loadScene, isSlots ? SceneName::SlotsWorld : SceneName::VideoBingoWorld));
    }

private:
    Inject<ScenesPropertiesConfiguration> _sceneProperties;
    Inject<IScenesManager> _scenes;
    Inject<ITaskManager> _tasks;
    Inject<LoadSceneAction> _loadScene;
    Inject<events::EventLogoutAction> _eventLogout;
    Inject<PauseGameAction> _pauseGame;
    Inject<CleanAllPopupsAction> _cleanAllPopups;
};

}  // namespace plexo::app

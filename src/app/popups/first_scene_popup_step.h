#pragma once

#include "app/application_model.h"
#include "app/sequences/sequential_controller.h"
#include "foundation/scenes_properties.h"
#include "managers/scenes/scenes_manager.h"

namespace plexo::app {

/// The base of the first-scene steps that show something on arrival, but not on each return to the lobby.
class AbstractPopupFirstSceneController : public SequentialController<> {
protected:
    bool IsInitializingTheGame() const {
        if (_application->IsRestarting()) return false;
        const std::optional<LoadScenesData>& change = _scenes->GetLoadScenesData();
        if (!change) return true;

        using enum SceneType;
        const SceneType from = _sceneProperties->GetScenePropertiesByName(change->previousSceneName).type;
        return from != SlotsWorld && from != VideobingoWorld && from != SlotsGame && from != VideobingoGame;
    }

    Inject<IApplicationModel> _application;

private:
    Inject<IScenesManager> _scenes;
    Inject<ScenesPropertiesConfiguration> _sceneProperties;
};

}  // namespace plexo::app

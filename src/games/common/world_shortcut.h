#pragma once

#include "app/popups/popup_signals.h"
#include "events/presentation/event_signals.h"
#include "lobby/worlds/world_signals.h"
#include "managers/scenes/pause_manager.h"

namespace plexo::games {

/// The way from a room straight to the other kind of game's world. Hold it as a member.
class WorldShortcut final {
public:
    void LeaveFor(SceneName world) const {
        _cleanAllPopups->Fire();
        _eventLogout->Fire();
        _pauseGame->Fire(PauseAgent::GO_TO_WORLD_BUTTON);
        _sounds->Stop(SoundType::Music, true);
        _goToWorld->Fire(world);
    }

private:
    Inject<ISoundManagerForViews> _sounds;
    Inject<CleanAllPopupsAction> _cleanAllPopups;
    Inject<events::EventLogoutAction> _eventLogout;
    Inject<PauseGameAction> _pauseGame;
    Inject<lobby::GoToWorldAction> _goToWorld;
};

}  // namespace plexo::games

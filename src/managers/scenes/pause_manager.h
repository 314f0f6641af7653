#pragma once

#include "engine/core/clock.h"
#include "managers/sound/sound.h"

namespace plexo::managers {

enum class PauseAgent {
    SKYLUNE_ANIMATION,
    END_EVENT_POPUP,
    WINDOW,
    GO_TO_WORLD_BUTTON,
    SETTINGS,
    BACK_BUTTON,
    PINORA,
    HELP,
};

/// Only a game room handles these two; anywhere else they change nothing.
struct PauseGameAction : Signal<PauseAgent> {};
struct ResumeGameAction : Signal<PauseAgent> {};

/// For a game room's installer.
void BindPauseControllers(Container& room);

/// Owns the time scale. Game time and sounds stand still until every agent that paused has resumed.
class IPauseManager {
public:
    virtual void PauseGame(PauseAgent agent) = 0;
    virtual void ResumeGame(PauseAgent agent) = 0;
    virtual void ForceResume() = 0;

protected:
    ~IPauseManager() = default;
};

class PauseManager final : public Object, public IPauseManager {
public:
    void PauseGame(PauseAgent agent) override;
    void ResumeGame(PauseAgent agent) override;
    void ForceResume() override;

private:
    Inject<Clock> _clock;
    Inject<ISoundManagerForViews> _sounds;
    std::vector<PauseAgent> _agents;
};

}  // namespace plexo::managers

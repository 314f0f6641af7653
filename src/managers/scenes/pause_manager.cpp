/*
 * Keeps a list of the agents that paused: the first one in stops the time scale and the master
 * sound, the last one out restores both. Two small controllers pass a room's pause and resume
 * actions on to the same interface.
 */
#include "managers/scenes/pause_manager.h"

namespace plexo::managers {
namespace {

class PauseGameController final : public Object {
public:
    void Execute(PauseAgent agent) { _pause->PauseGame(agent); }

private:
    Inject<IPauseManager> _pause;
};

class ResumeGameController final : public Object {
public:
    void Execute(PauseAgent agent) { _pause->ResumeGame(agent); }

private:
    Inject<IPauseManager> _pause;
};

}  // namespace

void BindPauseControllers(Container& room) {
    room.BindHandler<PauseGameAction, PauseGameController>();
    room.BindHandler<ResumeGameAction, ResumeGameController>();
}

void PauseManager::PauseGame(PauseAgent agent) {
    // An agent is listed once at most, so a single resume undoes its pause.
    if (std::ranges::count(_agents, agent)) {
        Log::Warning("PAUSE MANAGER: {} is trying to pause the game but already paused the game", EnumName(agent));
        return;
    }
    _agents.push_back(agent);
    if (_agents.size() > 1) return;
    _clock->SetTimeScale(0);
    _sounds->Pause(SoundType::Master);
}

void PauseManager::ResumeGame(PauseAgent agent) {
    // If WINDOW and HELP have paused, resuming HELP leaves one agent and time stays at 0; resuming
    // WINDOW then empties the list.
    if (std::erase(_agents, agent) == 0) {
        Log::Warning("PAUSE MANAGER: {} is trying to resume the game but he didn't call pause", EnumName(agent));
    } else if (_agents.empty()) {
        ForceResume();
    }
}

void PauseManager::ForceResume() {
    // Agents dropped here get only the warning if they resume later.
    _agents.clear();
    _clock->SetTimeScale(1);
    _sounds->Resume(SoundType::Master);
}

}  // namespace plexo::managers

#pragma once

#include "managers/scenes/load_scenes_data.h"
#include "plexo.h"

namespace plexo::managers {

/// Owns every change of scene. Input is blocked from a change's start to its end, and a change asked for meanwhile is
/// dropped. No wait has a time-out.
class IScenesManager {
public:
    /// Through a loader scene, with the target held back behind it until its data is ready.
    virtual void LoadScene(const LoadScenesData& data) = 0;
    /// Directly, under the loading overlay.
    virtual void LoadSceneWithGameObjectTransition(SceneName scene, LanguageType language) = 0;
    /// Abandons any running change.
    virtual void LoadMaintenanceScene(LanguageType language) = 0;
    /// False when a load has to end first; RestartAppAction is then fired again after it.
    virtual bool RestartToSplashScene() = 0;

    // What a running change waits for. All four are cleared when the next one starts.
    virtual void SetTransitionDataReady() = 0;
    virtual void SetTransitionAnimationReady() = 0;
    virtual void SetDataReady() = 0;
    virtual void SetAnimationReady() = 0;

    /// How far start-up has come, from 0 to 1.
    virtual void SetLoadingPercentage(float percentage) = 0;

    virtual SceneName GetCurrentScene() const = 0;
    virtual SceneName GetTargetScene() const = 0;
    /// From the start of a change until it has ended and given the input back.
    virtual bool IsChanging() const = 0;
    /// The latest change; nothing before the first.
    virtual const std::optional<LoadScenesData>& GetLoadScenesData() const = 0;

    /// A launch that is parked while its game downloads. The next change forgets it.
    virtual const std::optional<LoadScenesData>& CachedGameToLoad() const = 0;
    virtual void SetCachedGameToLoad(std::optional<LoadScenesData> launch) = 0;

    /// A change has ended; raised after TransitionSceneFullyUnloadedNotification.
    Event<> OnSceneLoaded;

protected:
    ~IScenesManager() = default;
};

}  // namespace plexo::managers

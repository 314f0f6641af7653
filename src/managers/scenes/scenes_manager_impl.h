/*
 * Holds the state behind IScenesManager: which scene is current, which is the target, what the
 * running change still waits for, and the handle of its routine. The public calls either start a
 * change or set a flag; the private routines, spread over many frames, read those flags and move
 * the state on. _change doubles as the lock: while it has a value, LoadScene and
 * LoadSceneWithGameObjectTransition do nothing.
 */
#pragma once

#include "app/system_actions.h"
#include "app/ui_blocker/ui_blocker_model.h"
#include "engine/scene/scenes.h"
#include "managers/assetbundles/asset_bundle_manager.h"
#include "managers/assetbundles/resources_manager.h"
#include "managers/routines/coroutine_manager.h"
#include "managers/scenes/pause_manager.h"
#include "managers/scenes/scene_signals.h"
#include "managers/scenes/scenes_manager.h"
#include "rewards/moffi/domain/moffi_bonus_model.h"

namespace plexo::managers {

class ScenesManager final : public Object, public IScenesManager {
public:
    void LoadScene(const LoadScenesData& data) override;
    void LoadSceneWithGameObjectTransition(SceneName scene, LanguageType language) override;
    void LoadMaintenanceScene(LanguageType language) override;
    bool RestartToSplashScene() override;

    void SetTransitionDataReady() override { _ready.transitionData = true; }
    void SetTransitionAnimationReady() override { _ready.transitionAnimation = true; }
    void SetDataReady() override { _ready.data = true; }
    void SetAnimationReady() override { _ready.animation = true; }
    // Only stored. It reaches the bar the next time a running change calls ShowProgress, and it is
    // not cleared when a change begins.
    void SetLoadingPercentage(float percentage) override { _loadingPercentage = percentage; }

    SceneName GetCurrentScene() const override { return _currentScene; }
    SceneName GetTargetScene() const override { return _targetScene; }
    bool IsChanging() const override { return _change.has_value(); }
    const std::optional<LoadScenesData>& GetLoadScenesData() const override { return _loadScenesData; }
    const std::optional<LoadScenesData>& CachedGameToLoad() const override { return _cachedGameToLoad; }
    void SetCachedGameToLoad(std::optional<LoadScenesData> launch) override { _cachedGameToLoad = launch; }

private:
    // A change through a loader waits for all four, in the order in which they are declared. One
    // under the overlay waits for animation and then data, and the maintenance scene for data
    // alone.
    struct Readiness {
        bool transitionData = false;
        bool transitionAnimation = false;
        bool data = false;
        bool animation = false;
    };

    // The caller must first have seen that no change runs, or have stopped the one that does; this
    // overwrites _change without looking.
    void BeginChange(LoadScenesData data, Routine change);
    /// Whatever the change throws ends it as a scene that cannot load does.
    Routine EndingInAnyCase(Routine change);
    // The routines take their data by value: they outlive the call that starts them, and a
    // reference would point to the caller's finished local.
    Routine ChangeThroughLoader(LoadScenesData data);
    Routine ChangeUnderOverlay(LoadScenesData data);
    Routine ChangeDirectly(LoadScenesData data);

    Routine WaitForLoader(bool Readiness::* flag);
    Routine WaitForTargetData();
    Routine ActivateTarget();
    Routine WaitToFreeUpMemory();
    /// On the bar, with the target scene's load that far along.
    void ShowProgress(float loadProgress);

    void EndChange();
    // Logs the error, gives the input back and shows the general error popup. The scene names are
    // left as the change had set them.
    void FailChange(const std::string& error);
    void EnableUi();

    void RestartAfterLoad();
    Routine DelayedRestart();

    Inject<Scenes> _scenes;
    Inject<ICoroutineManager> _coroutines;
    Inject<IAssetBundleManager> _assetBundles;
    Inject<IResourcesManager> _resources;
    Inject<IPauseManager> _pause;
    Inject<IUiBlockerModel> _uiBlocker;
    InjectOptional<rewards::IMoffiBonusModel> _moffiBonus;
    Inject<StartLoadingSceneNotification> _startLoading;
    Inject<LoadingPercentageUpdatedNotification> _percentageUpdated;
    Inject<TargetSceneIsLoadedNotification> _targetLoaded;
    Inject<TransitionSceneFullyUnloadedNotification> _transitionUnloaded;
    Inject<RestartAppAction> _restartApp;
    Inject<ShowGeneralErrorPopupAction> _showGeneralError;

    std::optional<LoadScenesData> _loadScenesData;
    // Dropped by BeginChange, whichever kind of change it is.
    std::optional<LoadScenesData> _cachedGameToLoad;
    SceneName _currentScene = SceneName::Splash;
    SceneName _targetScene = SceneName::Splash;
    Readiness _ready;
    float _loadingPercentage = 0;
    /// It stays when the routine is stopped from outside, which is what makes the maintenance scene final.
    std::optional<RoutineHandle> _change;
    // Kept after the change has ended, so that a restart can tell whether a load is still under
    // way. Null until the first target load.
    std::shared_ptr<SceneLoad> _targetLoad;
};

}  // namespace plexo::managers

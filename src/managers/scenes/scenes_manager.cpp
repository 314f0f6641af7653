/*
 * Runs each change of scene as one routine, started by BeginChange and wrapped by EndingInAnyCase.
 * ChangeThroughLoader loads the target additively behind a loader scene, while ChangeUnderOverlay
 * waits for the overlay and then shares ChangeDirectly with the maintenance scene. The routines
 * poll the readiness flags that other code sets through the interface. They finish in EndChange or
 * FailChange, and both go through EnableUi, which gives the input back and lets the next change
 * start.
 */
#include "managers/scenes/scenes_manager_impl.h"

namespace plexo::managers {
namespace {

// How the loading bar is shared.
constexpr float kStartUpShare = 70;
// The two shares add up to 100. With start-up at 0.5 and the scene's load at 0.9, ShowProgress
// fires 30 * 0.9 + 70 * 0.5 = 62.
constexpr float kSceneLoadShare = 30;

}  // namespace

void ScenesManager::LoadScene(const LoadScenesData& data) {
    if (!_change) BeginChange(data, ChangeThroughLoader(data));
}

void ScenesManager::LoadSceneWithGameObjectTransition(SceneName scene, LanguageType language) {
    const LoadScenesData data{_currentScene, SceneName::Transition, scene, language};
    if (!_change) BeginChange(data, ChangeUnderOverlay(data));
}

void ScenesManager::LoadMaintenanceScene(LanguageType language) {
    // The stopped routine never reaches EnableUi, so _change is still set here; that is why this
    // method skips the check that the other two make, and BeginChange overwrites the handle.
    if (_change) _change->Stop();
    // A load that stayed held would hold the next one up.
    if (_targetLoad) _targetLoad->SetAllowActivation(true);
    const LoadScenesData data{_currentScene, SceneName::Transition, SceneName::Maintenance, language};
    BeginChange(data, ChangeDirectly(data));
}

bool ScenesManager::RestartToSplashScene() {
    _pause->ForceResume();
    if (!_targetLoad || _targetLoad->IsDone()) {
        _scenes->Load(EnumName(SceneName::Splash));
        return true;
    }
    // A held load does not complete until it is let go, and the restart hangs on its completion.
    _targetLoad->SetAllowActivation(true);
    // However often it is asked for meanwhile, there is one restart.
    _targetLoad->OnCompleted.Remove(this, &ScenesManager::RestartAfterLoad);
    _targetLoad->OnCompleted.Add(this, &ScenesManager::RestartAfterLoad);
    return false;
}

void ScenesManager::BeginChange(LoadScenesData data, Routine change) {
    _loadScenesData = data;
    // Cleared before the routine starts, so that a flag left from the last change cannot end a
    // wait of this one. A flag set before this point is lost.
    _ready = {};
    _cachedGameToLoad.reset();
    _uiBlocker->SetEnabled(true);
    _change = _coroutines->StartCoroutine(this, EndingInAnyCase(std::move(change)));
}

Routine ScenesManager::EndingInAnyCase(Routine change) {
    std::string problem;
    try {
        co_await std::move(change);
        co_return;
    } catch (const std::exception& error) {
        problem = error.what();
    } catch (...) {
        problem = "an exception of an unknown type";
    }
    FailChange(problem);
}

Routine ScenesManager::ChangeThroughLoader(LoadScenesData data) {
    _startLoading->Fire(false);
    // Only the target changes here. _currentScene keeps naming the scene being left until
    // ActivateTarget, so the two differ while the loader is shown.
    _targetScene = data.targetSceneName;
    _assetBundles->UnloadSceneAssetBundles(_currentScene);
    co_await Wait::EndOfFrame();
    co_await Wait::EndOfFrame();

    const std::string loader = EnumName(data.transitionSceneName);
    _assetBundles->LoadSceneAssetBundlesToScene(data.transitionSceneName, data.language);
    co_await Wait::EndOfFrame();
    const std::shared_ptr<SceneLoad> loaderLoad = _scenes->Load(loader);
    co_await Wait::For(loaderLoad);
    if (loaderLoad->Error()) co_return FailChange(*loaderLoad->Error());
    co_await WaitToFreeUpMemory();
    co_await WaitForLoader(&Readiness::transitionData);
    co_await WaitForLoader(&Readiness::transitionAnimation);

    _assetBundles->LoadSceneAssetBundlesToScene(data.targetSceneName, data.language);
    _targetLoad = _scenes->Load(EnumName(data.targetSceneName), LoadMode::Additive);
    // Keeps the loaded target from activating while the loader still covers the wait for its data;
    // ActivateTarget lets it go.
    _targetLoad->SetAllowActivation(false);
    co_await WaitForTargetData();
    co_await ActivateTarget();
    if (_targetLoad->Error()) co_return FailChange(*_targetLoad->Error());
    co_await Wait::EndOfFrame();

    ShowProgress(1);
    _targetLoaded->Fire();
    while (!_ready.animation) co_await Wait::NextFrame();

    // Full whatever start-up has reported: ShowProgress would stop short of 100 if
    // _loadingPercentage were still below 1.
    _percentageUpdated->Fire(kStartUpShare + kSceneLoadShare);
    co_await Wait::For(_scenes->Unload(loader));
    _assetBundles->UnloadSceneAssetBundles(data.transitionSceneName);
    co_await WaitToFreeUpMemory();
    EndChange();
}

Routine ScenesManager::ChangeUnderOverlay(LoadScenesData data) {
    co_await Wait::EndOfFrame();
    // The overlay has to report its animation ready before ChangeDirectly starts to take the old
    // scene away.
    _startLoading->Fire(true);
    while (!_ready.animation) co_await Wait::NextFrame();
    co_await ChangeDirectly(data);
}

Routine ScenesManager::ChangeDirectly(LoadScenesData data) {
    _assetBundles->UnloadSceneAssetBundles(_currentScene);
    // Unlike the change through a loader, this one moves both names before the load begins, so
    // GetCurrentScene already gives the new scene while it loads.
    _targetScene = _currentScene = data.targetSceneName;
    co_await Wait::EndOfFrame();
    _assetBundles->LoadSceneAssetBundlesToScene(_targetScene, data.language);
    co_await Wait::EndOfFrame();

    _targetLoad = _scenes->Load(EnumName(_targetScene));
    co_await Wait::For(_targetLoad);
    // Comes before the error check, so that the game is resumed whether or not the scene could be
    // loaded.
    _pause->ForceResume();
    if (_targetLoad->Error()) co_return FailChange(*_targetLoad->Error());
    co_await WaitToFreeUpMemory();

    _targetLoaded->Fire();
    while (!_ready.data) co_await Wait::NextFrame();
    // One frame for the views to take the data, and one for their layout.
    co_await Wait::EndOfFrame();
    co_await Wait::EndOfFrame();
    EndChange();
}

// Polls one flag, chosen by member pointer, and refreshes the bar each frame. The load counts as 0
// here because the target's load has not begun, so the bar shows start-up's share alone.
Routine ScenesManager::WaitForLoader(bool Readiness::* flag) {
    while (!(_ready.*flag)) {
        co_await Wait::NextFrame();
        ShowProgress(0);
    }
    co_await Wait::NextFrame();
}

Routine ScenesManager::WaitForTargetData() {
    // A failed load ends the wait too, as its data might never be reported. ActivateTarget then
    // returns at once, and ChangeThroughLoader reports the error.
    while (!_ready.data && !_targetLoad->Error()) {
        co_await Wait::NextFrame();
        ShowProgress(_targetLoad->Progress());
    }
    co_await Wait::NextFrame();
}

Routine ScenesManager::ActivateTarget() {
    if (_targetLoad->Error()) co_return;
    // The handler reads _currentScene when the load completes, not now, so it activates the new
    // scene that the next line stores.
    _targetLoad->OnCompleted.Add(this, [this] { _scenes->SetActive(EnumName(_currentScene)); });
    _currentScene = _targetScene;
    while (!_targetLoad->IsDone()) {
        const float progress = _targetLoad->Progress();
        ShowProgress(progress);
        // The load is let go only once it has reached the held mark; until then the loop just
        // shows its progress.
        if (progress == SceneLoad::kHeldProgress) {
            _targetLoad->SetAllowActivation(true);
            ShowProgress(progress);
        }
        co_await Wait::NextFrame();
    }
    co_await Wait::NextFrame();
}

Routine ScenesManager::WaitToFreeUpMemory() {
    co_await _resources->UnloadUnusedAssetsCoroutineFromSceneLoad();
    co_await Wait::EndOfFrame();
}

void ScenesManager::ShowProgress(float loadProgress) {
    _percentageUpdated->Fire(kSceneLoadShare * loadProgress + kStartUpShare * _loadingPercentage);
}

void ScenesManager::EndChange() {
    // Input is back and IsChanging is false before OnSceneLoaded is raised, so a listener may ask
    // for the next scene at once. FailChange does not raise that event.
    EnableUi();
    OnSceneLoaded.Fire();
}

void ScenesManager::FailChange(const std::string& error) {
    Log::Error("The scene could not be loaded: {}", error);
    EnableUi();
    _showGeneralError->Fire();
}

void ScenesManager::EnableUi() {
    if (_moffiBonus) _moffiBonus->SetHasPendingNotification(false);
    _uiBlocker->SetEnabled(false);
    // Reset before the signal: a handler that asks for another change would otherwise have it
    // dropped. The signal goes out after a failed change as well.
    _change.reset();
    _transitionUnloaded->Fire();
}

// Unstoppable, because a restart begins by stopping the routine manager's routines.
void ScenesManager::RestartAfterLoad() {
    _coroutines->StartCoroutineUnstoppable(this, DelayedRestart());
}

Routine ScenesManager::DelayedRestart() {
    co_await Wait::EndOfFrame();
    _restartApp->Fire();
}

}  // namespace plexo::managers

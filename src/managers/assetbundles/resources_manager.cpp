/*
 * Frees unused assets on request, at intervals or when the system runs low on memory, and then has
 * the freed memory returned. Requests lead to one shared pass at the end of the frame, whose
 * handle, _pass, keeps a second from starting beside it. A low-memory warning bypasses the pass
 * and releases at once.
 */
#include "managers/assetbundles/resources_manager.h"

#include "app/application_model.h"
#include "engine/core/clock.h"
#include "engine/core/loop.h"
#include "engine/scene/installer.h"
#include "managers/routines/coroutine_manager.h"
#include "platform/base/memory.h"

namespace plexo::managers {

class ResourcesManager final : public Object, public IResourcesManager, public IInitializable {
public:
    void Initialize() override {
        _loop->OnLowMemory.Add(this, &ResourcesManager::LowMemoryWarning);
        // Counts as a pass, so the first timed one comes no sooner than a full interval after
        // start-up.
        _lastTimeUnloadDone = _clock->RealTime();
    }

    void UnloadUnusedAssetsFromDynamicInstantiation() override {
        if (!_pass) _pass = _coroutines->StartCoroutine(this, DoUnloadUnusedAssets());
    }

    void TryUnloadUnusedAssets() override {
        const float interval = _application->Configuration().general.minTimeUnloadingUnusedAssets;
        // The interval must be exceeded: with 60 seconds set, a call at exactly 60 does nothing.
        if (_clock->RealTime() - _lastTimeUnloadDone <= interval) return;
        Log::Info("Unloading Unused Assets");
        UnloadUnusedAssetsFromDynamicInstantiation();
    }

    Routine UnloadUnusedAssetsCoroutineFromSceneLoad() override {
        UnloadUnusedAssetsFromDynamicInstantiation();
        // This may be a pass that an earlier caller started; its end serves both.
        co_await Wait::For(_pass);
    }

private:
    Routine DoUnloadUnusedAssets() {
        // By then the views destroyed in the frame of the request have let go of their assets.
        co_await Wait::EndOfFrame();
        _assets->ReleaseUnused();
        // Set when the pass has released, not when it was asked for. A low-memory release leaves
        // it alone and so doesn't put off the next timed pass.
        _lastTimeUnloadDone = _clock->RealTime();
        ReturnFreedMemorySoon();
    }

    void LowMemoryWarning() {
        Log::Warning("Low Memory Warning --> Unloading unused assets");
        _assets->ReleaseUnused();
        ReturnFreedMemorySoon();
    }

    void ReturnFreedMemorySoon() {
        // A pass and a warning in the same frame share one return.
        if (!_return) _return = _coroutines->StartCoroutine(this, ReturnFreedMemoryAfterDrawing());
    }

    /// The textures of the pictures released go when the next frame is drawn.
    Routine ReturnFreedMemoryAfterDrawing() {
        co_await Wait::EndOfFrame();
        ReturnFreedMemory();
    }

    Inject<ICoroutineManager> _coroutines;
    Inject<IApplicationModel> _application;
    Inject<AssetLibrary> _assets;
    Inject<Clock> _clock;
    Inject<Loop> _loop;
    RoutineHandle _pass;
    RoutineHandle _return;
    double _lastTimeUnloadDone = 0;
};

class ResourcesInstaller final : public Installer {
public:
    void InstallBindings(Container& container) override { container.Bind<ResourcesManager, IResourcesManager>(); }
};
PLEXO_COMPONENT(ResourcesInstaller);

}  // namespace plexo::managers

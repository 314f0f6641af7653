/*
 * Drives the scene manager through whole scene changes and checks the order of bundle calls,
 * notifications and events. One fake answers for four services and logs the calls that matter
 * here; the fixture's subscriptions write into the same log, so a single list shows how calls and
 * signals interleave. Settle runs a second and takes the log away, so an expectation covers what
 * was written since the previous one. A change stops at a stage until its ready flag is raised,
 * and the tests use this to look at it half done.
 */
#include <gmock/gmock.h>

#include "foundation/culture.h"
#include "lobby/settings/settings_bindings.h"
#include "managers/scenes/scenes_installer.h"
#include "managers/scenes/scenes_manager_impl.h"
#include "tests/support/engine_test.h"

namespace plexo::test {
namespace {

using enum SceneName;
using testing::Contains;
using testing::ElementsAre;

/// The manager's neighbours, writing down what they are asked.
struct Neighbours final : IAssetBundleManager, IResourcesManager, IPauseManager, IUiBlockerModel {
    void LoadSceneAssetBundlesToScene(SceneName scene, LanguageType language) override {
        // An empty optional equals no scene, so nothing throws until a test sets one. The throw
        // comes before the log entry, so a refused scene leaves no "open" line.
        if (scene == unknown) throw std::out_of_range("No properties for the scene " + EnumName(scene));
        log.push_back(fmt::format("open {} {}", EnumName(scene), EnumName(language)));
    }
    void UnloadSceneAssetBundles(SceneName scene) override { log.push_back("close " + EnumName(scene)); }
    // Takes until the end of a frame instead of finishing at once, and leaves nothing in the log.
    Routine UnloadUnusedAssetsCoroutineFromSceneLoad() override { co_await Wait::EndOfFrame(); }
    void ForceResume() override { log.push_back("resume"); }
    // The blocker is kept as state and not logged: tests ask whether it is on at a given stage,
    // not when it was switched.
    bool IsEnabled() const override { return blocked; }
    void SetEnabled(bool enabled) override { blocked = enabled; }

    // The overrides from here on return neutral values and log nothing, so calls to them cannot
    // disturb an exact list of entries.
    void RemoveGameAssetBundles(SceneName) override {}
    void UnloadAllAssetBundles() override {}
    bool LoadAssetBundlesToCommonPackage(ModuleType, LanguageType) override { return true; }
    void AddAssetBundlesToCommonPackage(ModuleType, std::shared_ptr<Package>) override {}
    void UnloadOnDemandAssetBundles(ModuleType, std::string_view) override {}
    std::vector<std::string> GetZipNames() const override { return {}; }
    std::vector<std::string> MissingFiles(SceneName) const override { return {}; }
    Source FindSource(AssetBundleTypes, std::optional<ModuleType>, std::string_view, std::string_view) const override {
        return nullptr;
    }
    void CompleteLater(std::shared_ptr<AsyncOperation>, std::function<void()>) override {}
    void UnloadUnusedAssetsFromDynamicInstantiation() override {}
    void TryUnloadUnusedAssets() override {}
    bool ChargingAnimationEnabled() const override { return false; }
    void SetChargingAnimationEnabled(bool) override {}
    void PauseGame(PauseAgent) override {}
    void ResumeGame(PauseAgent) override {}

    std::vector<std::string> log;
    bool blocked = false;
    /// Whose packages cannot be told.
    std::optional<SceneName> unknown;
};

class ScenesManagerTest : public EngineTest {
protected:
    ScenesManagerTest() {
        // VantorelLoader and Vantorel get no asset, and the test of scenes that cannot load
        // depends on that.
        for (const SceneName scene : {Splash, LoaderPlexo, SlotsWorld, VideoBingoWorld, Maintenance}) {
            assets->Add("scene", EnumName(scene), "{}");
        }
        Project().BindInstance<IAssetBundleManager, IResourcesManager, IPauseManager, IUiBlockerModel>(neighbours);
        Project().Bind<CoroutineManager, ICoroutineManager>();
        container.Bind<Culture>();
        lobby::BindUserSettings(container);
        InstallScenes(container);
        container.Start();
        // Splash is loaded straight through the engine, not through the manager, and three frames
        // pass before the listeners below are added. They hear only what a test sets off.
        engine->Get<Scenes>().Load("Splash");
        Step(3);

        Get<StartLoadingSceneNotification>().Add(this, [this](bool overlay) { Note(overlay ? "overlay" : "start"); });
        // Overwritten rather than logged, so progress reports do not mix with the ordered entries.
        Get<LoadingPercentageUpdatedNotification>().Add(this, [this](float shown) { percentage = shown; });
        Get<TargetSceneIsLoadedNotification>().Add(this, [this] { Note("loaded"); });
        Get<TransitionSceneFullyUnloadedNotification>().Add(this, [this] { Note("finished"); });
        Get<ShowGeneralErrorPopupAction>().Add(this, [this] { Note("popup"); });
        Get<RestartAppAction>().Add(this, [this] { Note("restart"); });
        // The manager's own event marks success: a failed change still gives "finished" but not
        // "event".
        Manager().OnSceneLoaded.Add(this, [this] { Note("event"); });
    }

    template <class T>
    T& Get() {
        return container.Resolve<T>();
    }
    IScenesManager& Manager() { return Get<IScenesManager>(); }
    void Note(std::string what) { neighbours->log.push_back(std::move(what)); }

    /// What happens in the next second.
    std::vector<std::string> Settle() {
        // Entries written before this call, for instance during LoadScene itself, are still in the
        // log and are returned too.
        Run(1);
        return std::exchange(neighbours->log, {});
    }

    std::vector<SceneName> Loaded() {
        std::vector<SceneName> scenes = EnumValues<SceneName>();
        // Filtering the full list of enum values gives their order, not the order in which the
        // scenes were loaded.
        std::erase_if(scenes, [this](SceneName scene) { return !engine->Get<Scenes>().Find(EnumName(scene)); });
        return scenes;
    }

    // Raises both transition flags but neither the data nor the animation flag, so a change that
    // goes well stays held with the loader in and the target's bundles opened.
    std::vector<std::string> HoldBehindLoader(SceneName target, SceneName loader = LoaderPlexo) {
        Manager().LoadScene({Splash, loader, target, LanguageType::es_ES});
        Manager().SetTransitionDataReady();
        Manager().SetTransitionAnimationReady();
        return Settle();
    }

    const std::shared_ptr<Neighbours> neighbours = std::make_shared<Neighbours>();
    Container& container = NewContainer();
    float percentage = 0;
};

TEST_F(ScenesManagerTest, AChangeThroughALoaderWaitsForEachFlagInTurn) {
    IScenesManager& manager = Manager();
    // Leftovers from before the change: LoadScene drops the cached game, and the data flag raised
    // here does not count, since it has to be raised again further down.
    manager.SetCachedGameToLoad(LoadScenesData());
    manager.SetDataReady();
    manager.LoadScene({Splash, LoaderPlexo, SlotsWorld, LanguageType::es_ES});
    // Half of the loading does not show as 50: the figure is 35 at this stage, then 62, 65 and 100
    // as the later stages pass.
    manager.SetLoadingPercentage(0.5f);
    EXPECT_FALSE(manager.CachedGameToLoad());
    EXPECT_THAT(Settle(), ElementsAre("start", "close Splash", "open LoaderPlexo es_ES"));
    EXPECT_FLOAT_EQ(percentage, 35);

    // A request made while a change is running is ignored: the target is still SlotsWorld
    // afterwards.
    manager.LoadSceneWithGameObjectTransition(VideoBingoWorld, LanguageType::en_US);
    manager.SetTransitionDataReady();
    EXPECT_THAT(Settle(), ElementsAre());
    // The transition's data flag alone moved nothing; the target's bundles open once its animation
    // flag is up as well.
    manager.SetTransitionAnimationReady();
    EXPECT_THAT(Settle(), ElementsAre("open SlotsWorld es_ES"));
    EXPECT_FLOAT_EQ(percentage, 62);
    EXPECT_THAT(Loaded(), ElementsAre(LoaderPlexo));
    // Splash has already left the engine, yet it still counts as the current scene at this stage.
    EXPECT_EQ(manager.GetCurrentScene(), Splash);
    EXPECT_EQ(manager.GetTargetScene(), SlotsWorld);

    // The data flag lets the target in beside the loader and makes it active. The blocker stays
    // on, as the animation flag is still down.
    manager.SetDataReady();
    EXPECT_THAT(Settle(), ElementsAre("loaded"));
    EXPECT_FLOAT_EQ(percentage, 65);
    EXPECT_THAT(Loaded(), ElementsAre(LoaderPlexo, SlotsWorld));
    EXPECT_EQ(engine->Get<Scenes>().Active()->Name(), "SlotsWorld");
    EXPECT_TRUE(neighbours->blocked);

    // The last flag takes the loader away, and the closing notification comes before the manager's
    // event.
    manager.SetAnimationReady();
    EXPECT_THAT(Settle(), ElementsAre("close LoaderPlexo", "finished", "event"));
    EXPECT_FLOAT_EQ(percentage, 100);
    EXPECT_THAT(Loaded(), ElementsAre(SlotsWorld));
    EXPECT_FALSE(neighbours->blocked);
}

TEST_F(ScenesManagerTest, GoingToAWorldWaitsForTheOverlayAndThenForTheData) {
    Get<AbortAllServicesAction>().Add(this, [this](ServiceManagerAction action) { Note(EnumName(action)); });
    // The action names a scene but no language, so the en_US seen below is filled in on the
    // receiving side. Services are told to abort before the overlay is announced.
    Get<LoadSceneAction>().Fire(VideoBingoWorld);
    EXPECT_THAT(Settle(), ElementsAre("AbortAll", "overlay"));

    // Without a loader the roles differ: the animation flag swaps the scenes, and the data flag
    // then ends the change.
    Manager().SetAnimationReady();
    EXPECT_THAT(Settle(), ElementsAre("close Splash", "open VideoBingoWorld en_US", "resume", "loaded"));
    EXPECT_THAT(Loaded(), ElementsAre(VideoBingoWorld));
    EXPECT_TRUE(neighbours->blocked);

    Manager().SetDataReady();
    EXPECT_THAT(Settle(), ElementsAre("finished", "event"));
    EXPECT_EQ(Manager().GetLoadScenesData()->previousSceneName, Splash);
    EXPECT_FALSE(neighbours->blocked);
}

TEST_F(ScenesManagerTest, ASceneThatCannotLoadEndsTheChangeInTheErrorPopup) {
    const auto expectFailed = [this](const std::vector<std::string>& heard) {
        EXPECT_THAT(heard, testing::AllOf(Contains("finished"), Contains("popup"), testing::Not(Contains("event"))));
        EXPECT_FALSE(neighbours->blocked);
    };
    // The missing scene is the loader here, then a target behind a loader, then the target of a
    // direct change. Running them in a row also shows that a failed change does not hold up the
    // next.
    expectFailed(HoldBehindLoader(SlotsWorld, VantorelLoader));
    expectFailed(HoldBehindLoader(Vantorel));
    Manager().LoadSceneWithGameObjectTransition(Vantorel, LanguageType::en_US);
    Manager().SetAnimationReady();
    expectFailed(Settle());
}

TEST_F(ScenesManagerTest, AChangeThatThrowsEndsInTheErrorPopupAndTheNextChangeRuns) {
    const auto expectFailed = [this](const std::vector<std::string>& heard) {
        EXPECT_THAT(heard, testing::AllOf(Contains("finished"), Contains("popup"), testing::Not(Contains("event"))));
        EXPECT_FALSE(neighbours->blocked);
    };
    // Here the bundle call itself throws: first for the loader, then for a target behind a loader
    // that opens, then for a direct target.
    neighbours->unknown = LoaderPlexo;
    expectFailed(HoldBehindLoader(SlotsWorld));
    neighbours->unknown = VideoBingoWorld;
    expectFailed(HoldBehindLoader(VideoBingoWorld));
    Manager().LoadSceneWithGameObjectTransition(VideoBingoWorld, LanguageType::en_US);
    Manager().SetAnimationReady();
    expectFailed(Settle());

    neighbours->unknown.reset();
    Manager().LoadSceneWithGameObjectTransition(SlotsWorld, LanguageType::en_US);
    // Both flags go up before a frame has run, and they still count when the change reaches the
    // stages that wait for them.
    Manager().SetAnimationReady();
    Manager().SetDataReady();
    EXPECT_THAT(Settle(), Contains("event"));
    EXPECT_THAT(Loaded(), ElementsAre(SlotsWorld));
}

TEST_F(ScenesManagerTest, MaintenanceReplacesAHeldChange) {
    HoldBehindLoader(SlotsWorld);
    // No further flag is raised: maintenance does not wait for the held change, and neither
    // SlotsWorld nor its loader remains.
    Manager().LoadMaintenanceScene(LanguageType::en_US);
    Settle();
    EXPECT_THAT(Loaded(), ElementsAre(Maintenance));

    Get<ICoroutineManager>().StopAllCoroutines();
    // Once maintenance is in, a new request leaves no entry at all, even after the coroutines were
    // stopped.
    EXPECT_THAT(HoldBehindLoader(SlotsWorld), ElementsAre());
}

TEST_F(ScenesManagerTest, ARestartWaitsForAHeldLoad) {
    HoldBehindLoader(SlotsWorld);
    // Ends the routine that was running the change, while the load of SlotsWorld is still held.
    Get<ICoroutineManager>().StopAllCoroutines();
    EXPECT_FALSE(Manager().RestartToSplashScene());
    EXPECT_FALSE(Manager().RestartToSplashScene());
    // Each refused call resumes the game, but the two together lead to one restart, sent once the
    // held load is out of the way.
    EXPECT_THAT(Settle(), ElementsAre("resume", "resume", "restart"));

    EXPECT_TRUE(Manager().RestartToSplashScene());
    Settle();
    EXPECT_THAT(Loaded(), ElementsAre(Splash));
}

}  // namespace
}  // namespace plexo::test

/*
 * Checks that the loading overlay names its sounds to the content check, and that a sound no
 * package holds neither plays nor stops a change of scene from ending. The fixture binds a scenes
 * manager that counts finished animations and an asset bundle manager that serves the test's own
 * assets. A change of scene is played by firing the signals that start the loading and report the
 * old scene as unloaded.
 */
#include <gmock/gmock.h>

#include "managers/scenes/scene_signals.h"
#include "managers/scenes/scenes_manager.h"
#include "managers/sound/sound.h"
#include "tests/managers/memory_packages.h"
#include "tests/support/engine_test.h"

namespace plexo::test {
namespace {

using testing::IsSupersetOf;

/// Counts the overlays that said they were ready.
struct ReadyScenes final : IScenesManager {
    void LoadScene(const LoadScenesData&) override {}
    void LoadSceneWithGameObjectTransition(SceneName, LanguageType) override {}
    void LoadMaintenanceScene(LanguageType) override {}
    bool RestartToSplashScene() override { return true; }
    void SetTransitionDataReady() override {}
    void SetTransitionAnimationReady() override {}
    void SetDataReady() override {}
    // The one call that the tests observe; the other setters ignore what they are given.
    void SetAnimationReady() override { ++animationsReady; }
    void SetLoadingPercentage(float) override {}
    SceneName GetCurrentScene() const override { return SceneName::SlotsWorld; }
    SceneName GetTargetScene() const override { return SceneName::SlotsWorld; }
    bool IsChanging() const override { return false; }
    const std::optional<LoadScenesData>& GetLoadScenesData() const override { return none; }
    const std::optional<LoadScenesData>& CachedGameToLoad() const override { return none; }
    void SetCachedGameToLoad(std::optional<LoadScenesData>) override {}

    int animationsReady = 0;
    // The two getters return a reference, so the empty value has to live as long as this object.
    std::optional<LoadScenesData> none;
};

// The curtains start inactive, and closing and opening take half a second each. The waits in the
// tests are chosen to outlast these times.
constexpr char kOverlay[] = R"(
components:
  - UILoadingView: {animator: Curtains, audioIn: Loading/In, audioLoop: Loading/Loop, audioOut: Loading/Out}
children:
  - name: Curtains
    active: false
    components:
      - Animator: {unscaled: true, states: {Close: {seconds: 0.5}, Open: {on: End, seconds: 0.5}}}
)";

class LoadingOverlayTest : public EngineTest {
protected:
    LoadingOverlayTest() {
        assets->Add("sound", "Click", "{seconds: 0.1}");
        assets->Add("template", "Project/Managers", R"(components: [TimeInstaller, SoundManagerInstaller:
            {numberOfCanals: 4, sounds: {openSection: Click, buttonPressed: Click, popupAccept: Click, popupSuccess: Click}}])");
        // As in the game, the common package holds what the test's assets hold.
        packages->scene = assets;
        // Bound before a test makes the overlay, so that what it resolves are these two objects.
        Project().BindInstance<IScenesManager>(scenes);
        Project().BindInstance<IAssetBundleManager>(packages);
    }

    // Waits one second after the start, longer than the 0.5 seconds of closing, and only then
    // reports the old scene as unloaded. The last step lets the overlay react before the test
    // looks.
    void ChangeScene() {
        Project().Resolve<StartLoadingSceneNotification>().Fire(true);
        Run(1);
        Project().Resolve<TransitionSceneFullyUnloadedNotification>().Fire();
        Step();
    }

    // With no reference to such a sound there is nothing to ask, so a null counts as not playing.
    bool Plays(std::string_view clip) {
        const auto& sounds = Project().Resolve<ISoundManagerForViews>();
        const SoundPtr sound = sounds.GetReference(assets->Load<Sound>(clip), SoundType::Fx, 0);
        return sound && sound->IsPlaying();
    }

    const std::shared_ptr<ReadyScenes> scenes = std::make_shared<ReadyScenes>();
    const std::shared_ptr<MemoryPackages> packages = std::make_shared<MemoryPackages>();
};

// The three are looked for only when the curtains first close, in a package that opens later; the content check of
// every package hears their names.
TEST_F(LoadingOverlayTest, ItsSoundsAreNamedToTheContentCheck) {
    std::set<std::string> sounds;
    // Set before the overlay is made, because the names are reported while its template is built.
    // Other kinds of asset are filtered out.
    engine->Get<AssetLibrary>().SetReferenceCheck([&](std::string_view, std::string_view kind, std::string_view name) {
        if (kind == Sound::kKind) sounds.insert(std::string(name));
    });
    Make(kOverlay);
    // A superset is enough, as other sounds may be named too.
    EXPECT_THAT(sounds, IsSupersetOf({"Loading/In", "Loading/Loop", "Loading/Out"}));
}

// A sound that no open package has is left out, and each change of scene still ends.
TEST_F(LoadingOverlayTest, ASoundThatNoPackageHasPlaysNothingAndTheChangeStillEnds) {
    // Of the overlay's three sounds just this one exists, so every change meets both missing
    // sounds and a present one.
    assets->Add("sound", "Loading/Out", "{seconds: 2}");
    Make(kOverlay);
    Step();
    for (int change = 1; change <= 2; ++change) {
        ChangeScene();
        EXPECT_EQ(scenes->animationsReady, change);
        EXPECT_TRUE(Plays("Loading/Out")) << "the sound that is there still plays";
        // Outlasts the two-second clip, so that in the second round Plays can be true only through
        // a new start of the sound.
        Run(3);
    }
}

}  // namespace
}  // namespace plexo::test

/*
 * Checks that the back button leaves a game room once, through a fixed order of signals, and does
 * nothing in a scene of another type. Listeners write a line for each signal, and every case taps
 * a new button twice and compares the lines.
 */
#include "app/popups/popup_signals.h"
#include "events/presentation/event_signals.h"
#include "foundation/scenes_properties.h"
#include "managers/scenes/pause_manager.h"
#include "managers/scenes/scene_signals.h"
#include "managers/scenes/scenes_manager.h"
#include "managers/scenes/task_manager.h"
#include "tests/support/pointer_test.h"

namespace plexo::test {
namespace {

/// Stays in the splash scene, whose type each case sets.
struct StillScenes final : IScenesManager {
    void LoadScene(const LoadScenesData&) override {}
    void LoadSceneWithGameObjectTransition(SceneName, LanguageType) override {}
    void LoadMaintenanceScene(LanguageType) override {}
    bool RestartToSplashScene() override { return true; }
    void SetTransitionDataReady() override {}
    void SetTransitionAnimationReady() override {}
    void SetDataReady() override {}
    void SetAnimationReady() override {}
    void SetLoadingPercentage(float) override {}
    // The cases register their type under this same name, which is how the button's scene gets the
    // type under test.
    SceneName GetCurrentScene() const override { return SceneName::Splash; }
    SceneName GetTargetScene() const override { return SceneName::Splash; }
    bool IsChanging() const override { return false; }
    const std::optional<LoadScenesData>& GetLoadScenesData() const override { return none; }
    const std::optional<LoadScenesData>& CachedGameToLoad() const override { return none; }
    void SetCachedGameToLoad(std::optional<LoadScenesData>) override {}

    // Returned by reference from two getters, so it has to be a member.
    std::optional<LoadScenesData> none;
};

using BackButtonTest = PointerTest;

TEST_F(BackButtonTest, ItLeavesARoomOnceAndDoesNothingElsewhere) {
    // The container shares this object, so changing its list later changes the type of the current
    // scene without a new binding.
    const auto scenes = std::make_shared<ScenesPropertiesConfiguration>();
    Project().BindInstance(scenes);
    Project().BindInstance<IScenesManager>(std::make_shared<StillScenes>());
    Project().Bind<TaskManager, ITaskManager>();
    // The four listeners write to one list, so the expected lines also fix the order: popups
    // cleaned, game paused, logout, then the load of the world.
    Project().Resolve<CleanAllPopupsAction>().Add(this, [this] { heard.push_back("clean"); });
    Project().Resolve<PauseGameAction>().Add(this, [this](PauseAgent agent) { heard.push_back(EnumName(agent)); });
    Project().Resolve<events::EventLogoutAction>().Add(this, [this] { heard.push_back("logout"); });
    Project().Resolve<LoadSceneAction>().Add(this, [this](SceneName scene) { heard.push_back(EnumName(scene)); });

    // Each game type leads back to its own world. A world is not a room, so its list is empty.
    const std::pair<SceneType, Lines> cases[] = {
        {SceneType::SlotsGame, {"clean", "BACK_BUTTON", "logout", "SlotsWorld"}},
        {SceneType::VideobingoGame, {"clean", "BACK_BUTTON", "logout", "VideoBingoWorld"}},
        {SceneType::SlotsWorld, {}}};
    for (const auto& [type, lines] : cases) {
        scenes->scenes = {{.name = SceneName::Splash, .type = type}};
        Node& canvas = MakeCanvas("  - {size: 100, components: [Button, {BackButtonView: {backButton: .}}]}");
        Tap({0, 0});
        // The second tap must add nothing: leaving twice would repeat all four lines.
        Tap({0, 0});
        EXPECT_EQ(TakeHeard(), lines);
        // Removes the used button, so the next case's taps meet a new one that has not left yet.
        canvas.Destroy();
    }
}

}  // namespace
}  // namespace plexo::test

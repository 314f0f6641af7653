#include "engine/animation/animator.h"
#include "engine/graphics/canvas.h"
#include "engine/graphics/graphic.h"
#include "foundation/scenes_properties.h"
#include "tests/journeys/popups/popup_journey.h"
#include "tests/support/engine_test.h"

namespace plexo::test {
namespace {

struct SceneComponentsJourney : PopupJourney {
    Node& Make(std::string_view yaml) {
        const auto assets = std::make_shared<MemoryAssets>();
        assets->Add(Template::kKind, "Trial", yaml);
        Get<AssetLibrary>().Add(assets);
        return Instantiate(SceneContainer(), *assets->Load<Template>("Trial"));
    }
};

TEST_F(SceneComponentsJourney, SceneryTakesTheScenesColourComesAndGoesAndShakesWhenTapped) {
    const Node& bird = Make(R"(
        name: Bird
        size: 200
        components:
          - Image
          - Button
          - SceneColorSetter: {images: [.]}
          - Animator: {states: {Away: {}, In: {on: Intro}, Out: {on: Outro}, Shaken: {on: Shake}}}
          - InteractableAnimationView: {animations: [{animator: ., button: .}]})");
    const auto stateAfter = [&](double seconds) {
        Wait(seconds);
        return bird.GetComponent<Animator>()->CurrentState().name;
    };
    EXPECT_EQ(stateAfter(4.5), "Away");
    EXPECT_EQ(stateAfter(1), "In");
    Tap("Bird");
    EXPECT_EQ(stateAfter(0.1), "Shaken");
    EXPECT_EQ(stateAfter(5), "Out");
    EXPECT_EQ(stateAfter(5), "In");
    EXPECT_EQ(bird.GetComponent<Graphic>()->GetColor(), ColorConfigurations::kLobbyColor);
}

TEST_F(SceneComponentsJourney, ALogoGoesWhenItsAnimationEnds) {
    const Node& logo = Make(R"(
        name: Logo
        components:
          - Animator: {states: {Start: {seconds: 1, then: End}, End: {}}}
          - DeactivateLogoAnimationOnEndBehaviour: {state: End})");
    Wait(0.5);
    EXPECT_TRUE(logo.IsActiveSelf());
    Wait(1);
    EXPECT_FALSE(logo.IsActiveSelf());
}

TEST_F(SceneComponentsJourney, SixteenByTenIsNarrowOnlyForTheLobbysScaler) {
    Get<Screen>().SetSize(1280, 800);
    for (const bool lobby : {false, true}) {
        const Node& canvas = Make(fmt::format(
            "components: [CanvasScaler, {{ChangeCanvasScalerMatchByAspectRatio: {{scaler: ., w16h10IsNarrow: {}}}}}]",
            lobby));
        EXPECT_EQ(canvas.GetComponent<CanvasScaler>()->Match(), lobby ? 0 : 1);
    }
}

}  // namespace
}  // namespace plexo::test

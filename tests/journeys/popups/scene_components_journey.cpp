/*
 * Builds single nodes from short YAML templates inside the popup scene and checks how their
 * components react to time, taps and window size. A test gets its node from the fixture, then
 * waits, taps or resizes, and reads the animator, scaler or graphic back. Waits add up within a
 * test, so the order of the checks is part of what they prove.
 */
#include "engine/animation/animator.h"
#include "engine/graphics/canvas.h"
#include "engine/graphics/graphic.h"
#include "foundation/scenes_properties.h"
#include "tests/journeys/popups/popup_journey.h"
#include "tests/support/engine_test.h"

namespace plexo::test {
namespace {

struct SceneComponentsJourney : PopupJourney {
    // Each call fills a store of its own and loads from that store, not from the library, so a
    // test can make several nodes under the one name "Trial" and still get the YAML it passed.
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
    // Seconds count from the previous call: the five checks below fall at about 4.5, 5.5, 5.6,
    // 10.6 and 15.6 seconds.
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
    // The template gives its Image no colour, so this one comes from the SceneColorSetter.
    EXPECT_EQ(bird.GetComponent<Graphic>()->GetColor(), ColorConfigurations::kLobbyColor);
}

TEST_F(SceneComponentsJourney, ALogoGoesWhenItsAnimationEnds) {
    const Node& logo = Make(R"(
        name: Logo
        components:
          - Animator: {states: {Start: {seconds: 1, then: End}, End: {}}}
          - DeactivateLogoAnimationOnEndBehaviour: {state: End})");
    // Start lasts one second: at 0.5 the logo still stands, at 1.5 End has been reached. The node
    // is switched off but not destroyed, so the reference stays readable.
    Wait(0.5);
    EXPECT_TRUE(logo.IsActiveSelf());
    Wait(1);
    EXPECT_FALSE(logo.IsActiveSelf());
}

// Also once the window has been resized to that shape.
TEST_F(SceneComponentsJourney, SixteenByTenIsNarrowOnlyForTheLobbysScaler) {
    // The size is set before the scalers exist, so the first check covers the shape they find when
    // made.
    Get<Screen>().SetSize(1280, 800);
    std::vector<const CanvasScaler*> scalers;
    for (const bool lobby : {false, true}) {
        // Doubled braces are fmt's escape for a single one; only the innermost pair takes the
        // flag.
        const Node& canvas = Make(fmt::format(
            "components: [CanvasScaler, {{ChangeCanvasScalerMatchByAspectRatio: {{scaler: ., w16h10IsNarrow: {}}}}}]",
            lobby));
        scalers.push_back(canvas.GetComponent<CanvasScaler>().Peek());
        EXPECT_EQ(scalers.back()->Match(), lobby ? 0 : 1);
    }
    // The room's scaler is first because the loop above starts with false. 4:3 (1.33) gives 0 for
    // both and 16:9 (1.78) gives 1 for both; 16:10 (1.6) splits them, here after a wider window.
    for (const auto& [width, height, room, lobby] :
         {std::tuple{1024, 768, 0, 0}, {1280, 720, 1, 1}, {1280, 800, 1, 0}}) {
        Resize(width, height);
        EXPECT_EQ(scalers[0]->Match(), room) << width << "x" << height;
        EXPECT_EQ(scalers[1]->Match(), lobby) << width << "x" << height;
    }
}

TEST_F(SceneComponentsJourney, TheWinShowerHearsOfOneShapeOnlyWhateverTheWindowWasBefore) {
    const Node& shower = Make(R"(
        components:
          - Animator: {states: {Dry: {}}, parameters: {IsW185H9: false, IsW18H9: false, IsW16H9: false, IsW3H2: false, IsW4H3: false}}
          - BigWinAnimationChooser: {animator: .})");
    const Animator& animator = *shower.GetComponent<Animator>();
    // 1560x720 is 19.5:9 (2.17), wider than 18.5:9 (2.06), and still counts as IsW185H9.
    for (const auto& [width, height, shape] : {std::tuple{1280, 720, "IsW16H9"},
                                               {1560, 720, "IsW185H9"},
                                               {1440, 720, "IsW18H9"},
                                               {1080, 720, "IsW3H2"},
                                               {1024, 768, "IsW4H3"}}) {
        Resize(width, height);
        // All five flags are read after each resize, so one left set by the previous shape fails
        // the test.
        for (const char* each : {"IsW185H9", "IsW18H9", "IsW16H9", "IsW3H2", "IsW4H3"}) {
            // The string_view makes this compare text; two plain const char* would compare
            // addresses.
            EXPECT_EQ(animator.GetBool(each), std::string_view(each) == shape) << width << "x" << height << " " << each;
        }
    }
}

}  // namespace
}  // namespace plexo::test

/*
 * Plays the InputSample scene by itself and checks that touches reach it: each finger leaves a
 * panel with its last position, and the buttons tint the background. Pointers are driven directly
 * where a test needs several fingers or a press without its release.
 */
#include "engine/graphics/image.h"
#include "tests/journeys/journey.h"

namespace plexo::test {
namespace {

struct InputSampleJourney : Journey {
    InputSampleJourney() {
        // Chosen before the first wait, because the game goes straight into this scene when it
        // starts.
        Options().firstScene = "InputSample";
        Until("Clean");
    }
};

TEST_F(InputSampleJourney, EachFingerKeepsAPanelUntilTheyAreCleaned) {
    Input& input = Get<Input>();
    input.PointerDown({200, 200}, 0);
    input.PointerDown({900, 200}, 1);
    Step(3);
    input.PointerMove({300, 250}, 0);
    Step(2);
    input.PointerUp({300, 250}, 0);
    input.PointerUp({900, 200}, 1);
    Step(3);

    Node& panels = Find("Panels");
    ASSERT_EQ(panels.ChildCount(), 2u);
    EXPECT_THAT(TextOf("Panels"),
                testing::ContainsRegex("Ended Position X 300 Y 250 .* Finger 0 .* X 900 Y 200 .* Finger 1"));
    EXPECT_EQ(panels.Child(1).Z(), -2);
    EXPECT_NEAR(panels.Child(0).Position().x, -5.1, 0.01);

    Hold("Clean", 0.1);
    EXPECT_EQ(panels.ChildCount(), 0u);
}

TEST_F(InputSampleJourney, ReceiversTintTheBackground) {
    const Handle<Image> background = Find("Background").GetComponent<Image>();
    const Color resting = background->GetColor();
    // The expected colours are no running mix: Extra and Big bring the resting colour back
    // whatever the tap before them left.
    const std::pair<const char*, Color> taps[] = {{"Play", {0, 1, 0, 1}},
                                                  {"Auto", {1, 0, 1, 1}},
                                                  {"Extra", resting},
                                                  {"ChangeColor", {0, 1, 1, 1}},
                                                  {"Big", resting}};
    for (const auto& [receiver, color] : taps) {
        Tap(receiver);
        EXPECT_EQ(background->GetColor(), color) << receiver;
    }

    // Pointer positions are on the screen while the node's rectangle is in the world, hence the
    // conversion.
    const Vec2 exit = Get<Stage>().WorldToScreen().Apply(Find("Exit").WorldRect().Centre());
    Get<Input>().PointerDown(exit);
    Wait(1);
    // Read while the pointer is still down; the release afterwards restores the colour.
    EXPECT_NEAR(background->GetColor().r, 0.3, 0.05);
    Get<Input>().PointerUp(exit);
    Step(3);
    EXPECT_EQ(background->GetColor(), resting);
}

}  // namespace
}  // namespace plexo::test

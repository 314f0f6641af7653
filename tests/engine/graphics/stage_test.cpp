/*
 * Checks how the stage turns a tree of nodes into an ordered list of graphics, and what cameras,
 * canvases, groups and masks do to it. The sorting and layout tests build a tree from YAML, ask
 * the stage for its list and compare names, rectangles or inherited values, with no step of the
 * engine between. The particle tests move time on with Step and Run and count the particles alive.
 */
#include <gmock/gmock.h>

#include "engine/graphics/camera.h"
#include "engine/graphics/canvas.h"
#include "engine/graphics/image.h"
#include "engine/graphics/particle_emitter.h"
#include "tests/support/engine_test.h"

namespace plexo::test {
namespace {

using testing::ElementsAre;

class StageTest : public EngineTest {
protected:
    std::vector<std::string> BackToFront() {
        std::vector<std::string> names;
        for (const StagedGraphic& staged : stage.FrontToBack()) {
            // Inserting at the front turns the list round, so expected names read in the order of
            // painting, the topmost last.
            names.insert(names.begin(), staged.graphic->GetNode().Name());
        }
        return names;
    }

    Stage& stage = engine->Get<Stage>();
    Screen& screen = engine->Get<Screen>();
};

void ExpectNear(Vec2 actual, Vec2 expected) {
    EXPECT_NEAR(actual.x, expected.x, 0.01);
    EXPECT_NEAR(actual.y, expected.y, 0.01);
}

/// Notes where its node is as it wakes.
struct Whereabouts final : Component {
    void Awake() override { awake = GetNode().WorldPosition(); }
    Vec2 awake;
};
PLEXO_COMPONENT(Whereabouts);

// Layer wins over order -9, and order 2 over a distance of z 9. The group sorts as one thing of
// order 1, so System and -50 count just among its own children. First and Second tie and keep the
// order of the tree, in front of Far at z 1.
TEST_F(StageTest, SortsByLayerThenOrderThenDistanceThenTree) {
    Make(R"(children:
      - {name: Layer, z: 9, components: [{Image: {sortingLayer: Foreground, sortingOrder: -9}}]}
      - {name: Order, z: 9, components: [{Image: {sortingOrder: 2}}]}
      - components: [{SortingGroup: {sortingOrder: 1}}]
        children:
          - {name: GroupTop, components: [{Image: {sortingLayer: System}}]}
          - {name: GroupBottom, components: [{Image: {sortingOrder: -50}}]}
      - {name: First, components: [Image]}
      - {name: Second, components: [Image]}
      - {name: Far, z: 1, components: [Image]}
      - {name: Inactive, active: false, components: [Image]}
      - {name: Disabled, components: [{Image: {enabled: false}}]})");
    EXPECT_THAT(BackToFront(), ElementsAre("Far", "First", "Second", "GroupBottom", "GroupTop", "Order", "Layer"));
}

// Blocker's plane at 51 is behind Popup's at 50. Nested sorts with its parent canvas whatever its
// own layer and z say, while overrideSorting lifts List above Coins. Overlay comes last though its
// layer is Background, and a disabled canvas hides what is below it.
TEST_F(StageTest, CanvasesSortAsOneThingAndOverlaysComeLast) {
    Make(R"(children:
      - components: [Camera]
      - {name: Overlay, components: [Image, {Canvas: {mode: Overlay, sortingLayer: Background}}]}
      - name: Popup
        components: [{Canvas: {sortingLayer: Popup, planeDistance: 50}}, Image]
        children:
          - {name: List, components: [{Canvas: {overrideSorting: true, sortingLayer: System}}, Image]}
          - {name: Nested, z: 500, components: [{Canvas: {sortingLayer: Background}}, Image]}
          - {components: [{Canvas: {enabled: false}}], children: [{name: Hidden, components: [Image]}]}
      - {name: Blocker, components: [{Canvas: {sortingLayer: Popup, planeDistance: 51}}, Image]}
      - {name: Coins, components: [{Image: {sortingLayer: Effects}}]})");
    EXPECT_THAT(BackToFront(), ElementsAre("Blocker", "Popup", "Nested", "Coins", "List", "Overlay"));
}

TEST_F(StageTest, CamerasDrawTheirLayersByDepthAndAClearHidesWhatCameBefore) {
    Node& root = Make(R"(children:
      - components: [{Camera: {depth: 1, layers: [5], clear: false}}]
      - {name: Main, tag: MainCamera, components: [{Camera: {layers: [0]}}]}
      - {name: Above, layer: 5, components: [Image]}
      - {name: Below, components: [{Image: {sortingOrder: 9}}]}
      - {name: Unseen, layer: 3, components: [Image]})");
    EXPECT_EQ(stage.MainCamera()->GetNode().Name(), "Main");
    EXPECT_THAT(BackToFront(), ElementsAre("Below", "Above"));

    Camera& curtain = root.CreateChild("Curtain").AddComponent<Camera>();
    // This camera draws nothing but still clears. It comes after Main and before the camera of
    // depth 1, so Below is wiped out and Above stays.
    curtain.SetCullingMask(0);
    EXPECT_THAT(BackToFront(), ElementsAre("Above"));
    curtain.GetNode().Destroy();
    EXPECT_THAT(BackToFront(), ElementsAre("Below", "Above"));
}

TEST_F(StageTest, TheDesignAreaIsInViewAndTheCanvasCoversEveryScreen) {
    Make("{position: [3, 1], components: [Camera]}");
    const Handle<Node> canvas = Make("{scale: 2, children: [{name: C, components: [Canvas, Image]}]}").Find("C");
    // The smaller of width / 1920 and height / 1080 sets the scale, and the other side grows. 1024
    // x 768 gives 0.533 and a height of 768 / 0.533 = 1440; 1950 x 900 gives 0.833 and a width of
    // 2340.
    const struct {
        int width, height;
        Vec2 designPixels;
    } cases[] = {
        {1280, 720, {1920, 1080}}, {1024, 768, {1920, 1440}}, {960, 640, {1920, 1280}}, {1950, 900, {2340, 1080}}};
    for (const auto& [width, height, designPixels] : cases) {
        screen.SetSize(width, height);
        ExpectNear(canvas->Size(), designPixels);
        ExpectNear(stage.View().Size(), designPixels / 100);
        ExpectNear(stage.ScreenToWorld(screen.Size() / 2), {3, 1});
        const Rect covered = stage.FrontToBack().at(0).toScreen.Apply(canvas->LocalRect());
        ExpectNear(covered.min, {});
        ExpectNear(covered.max, screen.Size());
    }
    // A match of 0 goes by width alone, so the height falls to 886, below the design's 1080.
    canvas->AddComponent<CanvasScaler>().SetMatch(0);
    ExpectNear(canvas->Size(), {1920, 1920.0f * 900 / 1950});
}

TEST_F(StageTest, WhatIsBelowAScreenCanvasWakesWhereTheCanvasPutsIt) {
    screen.SetSize(1024, 768);
    const Node& canvas = Make(R"(
      components: [Canvas]
      children: [{name: Corner, anchor: TopRight, position: [-100, -50], components: [Whereabouts]}])");
    const Node& corner = *canvas.Find("Corner");
    ExpectNear(corner.GetComponent<Whereabouts>()->awake, corner.WorldPosition());
    // The canvas is 1920 x 1440 here, with its corner at (960, 720). Less 100 and 50 that is (860,
    // 670), at 100 design pixels to a unit.
    ExpectNear(corner.WorldPosition(), {8.6f, 6.7f});
}

TEST_F(StageTest, GroupsAndMasksReachTheGraphicsBelowThem) {
    screen.SetSize(1920, 1080);
    Make(R"(
      components: [Canvas, {CanvasGroup: {alpha: 0.5, interactable: false}}]
      children:
        - size: [200, 200]
          components: [RectMask, {CanvasGroup: {alpha: 0.5}}]
          children:
            - {size: [400, 20], rotation: 45, components: [Image]}
            - {size: [50, 50], position: [500, 0], components: [RectMask, Image]})");
    const std::vector<StagedGraphic> staged = stage.FrontToBack();
    // The second child is in front. It lies 500 to the side of a mask 200 wide, so nothing of it
    // shows, yet it stays in the list.
    EXPECT_TRUE(staged.at(0).ScreenRect().IsEmpty());
    const StagedGraphic& bar = staged.at(1);
    EXPECT_EQ(bar.alpha, 0.25f);
    EXPECT_FALSE(bar.interactable);
    EXPECT_TRUE(bar.blocksRaycasts);
    // The bar reaches 200 x 0.707 = 141 along both axes, but the mask ends at 100, which cuts off
    // 110. The last point is inside the mask but 64 from the middle of a bar 20 thick.
    EXPECT_TRUE(bar.Contains({960 + 90, 540 + 90}));
    EXPECT_FALSE(bar.Contains({960 + 110, 540 + 110}));
    EXPECT_FALSE(bar.Contains({960 + 90, 540}));
}

TEST_F(StageTest, AnImageWithNoSizeHasItsSpritesInTheWorldAndOnACanvas) {
    assets->Add("sprite", "Flag", "{size: [200, 100], pivot: [0, 0]}");
    for (const char* above : {"{}", "{components: [Canvas]}", "{components: [{Canvas: {mode: World}}]}"}) {
        const Rect bounds = Make("components: [{Image: {sprite: Flag}}]", &Make(above)).GetComponent<Image>()->Bounds();
        ExpectNear(bounds.min, {});
        ExpectNear(bounds.max, {2, 1});
    }
}

TEST_F(StageTest, ParticlesComeInBurstsAndAtARateAndDieOfAge) {
    const auto emitter = Make(
                             "components: [{ParticleEmitter: {bursts: [{count: 5}, {time: 0.5, count: 7}], rate: 10, "
                             "lifetime: 2}}]")
                             .GetComponent<ParticleEmitter>();
    Step();
    EXPECT_EQ(emitter->ParticleCount(), 5u);
    // 0.65 lies halfway between the sixth particle of the rate, at 0.6, and the seventh, at 0.7,
    // so small errors of the steps do not change the count.
    Run(0.65);
    EXPECT_EQ(emitter->ParticleCount(), 5u + 7 + 6);
    Run(2);
    EXPECT_TRUE(emitter->IsPlaying());
    Run(0.5);
    EXPECT_FALSE(emitter->IsPlaying());
}

TEST_F(StageTest, OnlyUnscaledParticlesGoOnWhileTheGameIsPaused) {
    const std::string looping =
        "components: [{ParticleEmitter: {bursts: [{count: 1}], loop: true, lifetime: 9, unscaled: ";
    const auto scaled = Make(looping + "false}}]").GetComponent<ParticleEmitter>();
    const auto unscaled = Make(looping + "true}}]").GetComponent<ParticleEmitter>();
    engine->Get<Clock>().SetTimeScale(0);
    Run(2.5);
    EXPECT_EQ(scaled->ParticleCount(), 0u);
    EXPECT_EQ(unscaled->ParticleCount(), 3u);
    // Stop ends the bursts but spares the living: after 4.5 seconds none has reached its lifetime
    // of 9.
    unscaled->Stop();
    Run(2);
    EXPECT_EQ(unscaled->ParticleCount(), 3u);
}

}  // namespace
}  // namespace plexo::test

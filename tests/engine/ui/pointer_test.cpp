/*
 * Follows pointer input from the raw queue through touches and hit tests to UI events, buttons and
 * colliders in the world. Calls such as PointerDown only queue input, and Step plays it out frame
 * by frame; the tests of nodes use Tap, Press, Move and Drag with points measured from the middle
 * of the screen. Record writes an event's name into heard, so whole sequences can be compared, and
 * Probe tells what a point hits, who would receive it and whether that receiver can react.
 */
#include "tests/support/pointer_test.h"

#include "engine/graphics/camera.h"
#include "engine/input/pointer_events.h"
#include "engine/ui/button.h"

namespace plexo::test {
namespace {

TEST_F(PointerTest, ATapReportedAtOnceIsSeenOverTwoFramesAndBeforeWhatWasTypedAfterIt) {
    Record(input.OnText, "text");
    // All four calls arrive before one frame. If they were played out together, code that looks at
    // Touches once a frame would miss the tap, so the press shows in the first frame at its own
    // position, the release in the second, and the text waits behind both until the third.
    input.PointerDown({10, 10});
    input.PointerMove({20, 10});
    input.PointerUp({20, 10});
    input.TypeText("a");

    Step();
    ASSERT_EQ(input.Touches().size(), 1u);
    EXPECT_EQ(input.Touches()[0].phase, TouchPhase::Began);
    EXPECT_EQ(input.Touches()[0].position, (Vec2{10, 10}));
    Step();
    EXPECT_EQ(input.Touches()[0].phase, TouchPhase::Ended);
    EXPECT_EQ(heard, Lines{});
    Step();
    EXPECT_TRUE(input.Touches().empty());
    EXPECT_EQ(heard, Lines{"text"});
}

TEST_F(PointerTest, WithoutMultiTouchASecondFingerIsIgnoredToItsEnd) {
    input.SetMultiTouchEnabled(false);
    input.PointerDown({10, 10}, 0);
    input.PointerDown({50, 50}, 1);
    Step();
    EXPECT_EQ(input.Touches().size(), 1u);

    // Lifting the first finger does not promote the second, which stays ignored until its own
    // release. Its events still have to be taken off the queue, as the last check shows.
    input.PointerUp({10, 10}, 0);
    input.PointerMove({60, 60}, 1);
    input.PointerUp({60, 60}, 1);
    Step(2);
    EXPECT_TRUE(input.Touches().empty());
    EXPECT_FALSE(input.HasPendingEvents());
}

TEST_F(PointerTest, EventsComeInOrderAndAReleaseElsewhereOrACancelIsNoClick) {
    const Node& canvas = MakeCanvas(R"(
  - {name: Pad, size: 200, components: [PointerEvents], children: [{size: 200, components: [Image]}]})");
    auto& pad = On<PointerEvents>(canvas, "Pad");
    Record(pad.OnEnter, "enter");
    Record(pad.OnDown, "down");
    Record(pad.OnUp, "up");
    Record(pad.OnClick, "click");
    Record(pad.OnExit, "exit");

    Tap({0, 0});
    EXPECT_EQ(TakeHeard(), (Lines{"enter", "down", "up", "click"}));
    // The pointer already rests on the pad after the tap, so no new enter comes. The release at
    // 500 lies outside, yet up goes to the node that was pressed, without a click.
    Drag({0, 0}, {500, 0}, 3);
    EXPECT_EQ(TakeHeard(), (Lines{"down", "exit", "up"}));
    Press({0, 0});
    // A cancel ends the press like a release would, with up before exit, but gives no click even
    // though the pointer is still over the pad.
    input.CancelPointers();
    Step();
    EXPECT_EQ(TakeHeard(), (Lines{"enter", "down", "up", "exit"}));
}

TEST_F(PointerTest, TheHitTestFollowsDrawingOrderMasksAndFlags) {
    const Node& canvas = MakeCanvas(R"(
  - {name: Raised, size: 100, position: [-400, 0], components: [{Canvas: {overrideSorting: true, sortingOrder: 1}}, Image]}
  - {name: Back, anchor: Stretch, components: [Image]}
  - {name: Decoration, size: 100, position: [-200, 0], components: [{Image: {raycastTarget: false}}]}
  - {size: 100, components: [RectMask], children: [{name: Masked, size: [100, 600], components: [Image]}]}
  - {name: Ghost, size: 100, position: [200, 0], components: [{CanvasGroup: {blocksRaycasts: false}}, Image]}
  - {name: Turned, size: [20, 300], rotation: 90, position: [600, 0], components: [Image]})");

    // Raised comes before Back in the tree and wins by its sorting order. Masked is 600 high, but
    // its mask cuts it to 100, so y 200 falls through to Back. Turned covers 300 across and 20 up
    // once rotated, so x 720 is within 600 + 150 while y 100 misses it.
    const std::pair<Vec2, std::string> cases[] = {{{-400, 0}, "Raised"}, {{-200, 0}, "Back"}, {{0, 0}, "Masked"},
                                                  {{0, 200}, "Back"},    {{200, 0}, "Back"},  {{720, 0}, "Turned"},
                                                  {{600, 100}, "Back"}};
    for (const auto& [point, name] : cases) EXPECT_EQ(Probe(point).hit, canvas.Find(name)) << point.x << " " << name;
}

TEST_F(PointerTest, AButtonReactsOnlyWhileItAndItsGroupsAllow) {
    const Node& canvas = MakeCanvas(R"(
  - name: Outer
    size: 400
    components: [CanvasGroup, Button]
    children: [{name: Inner, size: 100, components: [Image, Button]}])");
    auto& inner = On<Button>(canvas, "Inner");
    Record(inner.OnClick, "inner");
    Record(On<Button>(canvas, "Outer").OnClick, "outer");

    EXPECT_TRUE(Probe({0, 0}).canReact);
    Tap({0, 0});
    Tap({150, 0});
    EXPECT_EQ(TakeHeard(), (Lines{"inner", "outer"}));

    // A button that is not interactable still receives the press and so shields Outer behind it.
    // Switching it on before the release does not help, because the press began while it could not
    // react.
    inner.SetInteractable(false);
    EXPECT_EQ(Probe({0, 0}).receiver, canvas.Find("Inner"));
    EXPECT_FALSE(Probe({0, 0}).canReact);
    Press({0, 0});
    inner.SetInteractable(true);
    Release();
    EXPECT_EQ(TakeHeard(), Lines{});

    // A disabled button, unlike one that is not interactable, stops receiving, so the tap goes on
    // to Outer.
    inner.SetEnabled(false);
    Tap({0, 0});
    EXPECT_EQ(TakeHeard(), Lines{"outer"});

    On<CanvasGroup>(canvas, "Outer").SetInteractable(false);
    Tap({0, 0});
    EXPECT_EQ(TakeHeard(), Lines{});
}

TEST_F(PointerTest, AButtonSinksAndGreysInThePictureAloneAndStillTakesAPressOnItsEdge) {
    const Node& canvas = MakeCanvas(R"(
  - {name: Buy, size: 200, components: [Button], children: [{name: Face, size: 200, components: [Image]}]})");
    auto& button = On<Button>(canvas, "Buy");
    Record(button.OnClick, "click");
    // This asks the stage anew at each call, since pressing changes what is drawn and not the
    // node.
    const auto face = [&] { return engine->Get<Stage>().FrontToBack().at(0); };

    // Only the picture shrinks, from 200 to 188. Were the node scaled too, its edge would move in
    // to 94 and the release at 99 would miss it.
    Press({99, 0});
    Run(0.2);
    EXPECT_NEAR(face().ScreenRect().Size().x, 188, 0.1);
    EXPECT_LT(face().tint.r, 1);
    EXPECT_EQ(button.GetNode().Scale(), (Vec2{1, 1}));
    Release();
    EXPECT_EQ(heard, Lines{"click"});

    Move({500, 0});
    Run(0.2);
    EXPECT_NEAR(face().ScreenRect().Size().x, 200, 0.1);
    EXPECT_FALSE(face().grey);
    button.SetInteractable(false);
    EXPECT_TRUE(face().grey);
}

TEST_F(PointerTest, AHandlerMayThrowOrDestroyEverything) {
    Node& canvas = MakeCanvas("  - {name: Pad, size: 200, components: [PointerEvents, Button]}");
    // The click must still arrive after this throws. Its handler then destroys the tree in the
    // middle of the event, so the second tap finds nothing and one fault is recorded, not two.
    // After the first tap canvas no longer refers to a living node, and only the handle may be
    // asked.
    On<PointerEvents>(canvas, "Pad").OnUp.Add(this, [] { throw std::runtime_error("boom"); });
    On<Button>(canvas, "Pad").OnClick.Add(this, [&] { engine->Get<Scenes>().DestroyProject(); });
    const Handle<Node> watched = canvas;

    Tap({0, 0});
    Tap({0, 0});
    EXPECT_FALSE(watched);
    EXPECT_EQ(TakeFaults().size(), 1u);
}

TEST_F(PointerTest, ARayHitsTheFrontColliderOnItsLayers) {
    const Node& world = Make(R"(
children:
  - {name: Camera, components: [Camera]}
  - {name: OnTop, size: 2, components: [{Image: {sortingOrder: 5}}, BoxCollider]}
  - {name: Under, size: 4, layer: 3, components: [Image, BoxCollider]}
  - {name: Near, z: -1, components: [{BoxCollider: {size: 1, offset: [1, 0]}}]})");
    // The mask has one bit per layer and lets all through by default. An empty string means that
    // nothing was hit.
    const auto hit = [&](Vec2 point, std::uint32_t mask = ~0u) -> std::string {
        const auto found = engine->Get<Colliders>().Raycast(On<Camera>(world, "Camera"), OnScreen(point), mask);
        return found ? found->collider->GetNode().Name() : "";
    };

    EXPECT_EQ(hit({0, 0}), "OnTop");
    EXPECT_EQ(hit({0, 0}, 1u << 3), "Under");
    // Near covers only x 0.5 to 1.5 because of its offset, so it is missed at the centre. Here it
    // wins by standing closer at z -1, even over a sorting order of 5.
    EXPECT_EQ(hit({80, 0}), "Near");
    EXPECT_EQ(hit({300, 0}), "");
    On<BoxCollider>(world, "Near").SetEnabled(false);
    EXPECT_EQ(hit({80, 0}), "OnTop");
}

}  // namespace
}  // namespace plexo::test

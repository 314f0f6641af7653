/*
 * Follows a finger or mouse press from the raw input to whatever reacts to it: the touch manager's
 * signals, the idle clock, colliders under raycast cameras and receivers on a canvas. Fixtures
 * record signals as words in the order they arrive, and TakeHeard empties that list between the
 * parts of a test. Pointer changes take effect in the next frame, so calls on input are followed
 * by a Step or Run before anything is checked.
 */
#include "engine/graphics/camera.h"
#include "engine/input/pointer_events.h"
#include "engine/ui/button.h"
#include "managers/input/raycaster.h"
#include "managers/input/ui_receiver.h"
#include "tests/support/pointer_test.h"

namespace plexo::test {
namespace {

class TouchTest : public PointerTest {
protected:
    // The installer is added to the assets as a project template, and the accessors below resolve
    // what it binds.
    TouchTest() { assets->Add("template", "Project/Input", "components: [InputInstaller]"); }

    InputManager& Manager() { return Project().Resolve<InputManager>(); }
    InputInterpreter& Interpreter() { return Project().Resolve<InputInterpreter>(); }
};

TEST_F(TouchTest, AFingerIsReportedFromDownToUpAndResetsTheIdleClock) {
    Record(Manager().OnTouchDown, "down");
    Record(Manager().OnTouching, "touching");
    Record(Manager().OnTouchUp, "up");
    const auto& idle = Project().Resolve<LastTouchClock>();
    Run(2);
    EXPECT_NEAR(idle.MillisecondsSinceLastTouch(), 2000, 1);

    input.PointerDown({100, 100}, 3);
    input.PointerMove({110, 95}, 3);
    Step(2);
    // The movement between the two pointer calls: 110 - 100 and 95 - 100.
    EXPECT_EQ(Interpreter().GetTouch(3).value().deltaPosition, (Vec2{10, -5}));
    EXPECT_FALSE(Interpreter().GetTouch(4));
    // A cancelled finger ends like a lifted one, with an up. The pause then reports another up,
    // although no finger is down any more.
    input.CancelPointers();
    Step();
    EXPECT_EQ(idle.MillisecondsSinceLastTouch(), 0);
    engine->Get<Loop>().OnPause.Fire(true);
    Step();
    EXPECT_EQ(TakeHeard(), (Lines{"down", "touching", "up", "up"}));

    Interpreter().AddFakeTouch({.fingerId = 7});
    Step(3);
    // Drops the listeners, so the tap is not heard; the single down comes from the fake touch.
    Manager().CleanEvents();
    Tap({0, 0});
    EXPECT_EQ(heard, Lines{"down"});
}

// A button may send a request from its own handler, and the request tells the server how long the player was idle.
TEST_F(TouchTest, WhatHearsATouchFindsTheIdleClockResetByItAlready) {
    const Node& canvas = MakeCanvas(R"(
  - {name: Play, size: 200, components: [Image, Button, UiReceiver]}
  - {name: Slide, position: [500, 0], size: 200, components: [Image, PointerEvents]})");
    const auto& idle = Project().Resolve<LastTouchClock>();
    Lines heardWithIdle;
    const auto note = [&](std::string what) {
        // Reads the clock inside the handler, at the moment of the call. If the press reached the
        // handlers before the clock, the first line would be about 2000 instead of 0.
        return [&, what] { heardWithIdle.push_back(fmt::format("{} {}", what, idle.MillisecondsSinceLastTouch())); };
    };
    On<UiReceiver>(canvas, "Play").OnTouch.Add(this, note("down"));
    On<UiReceiver>(canvas, "Play").OnRelease.Add(this, note("up"));
    On<Button>(canvas, "Play").OnClick.Add(this, note("click"));
    On<PointerEvents>(canvas, "Slide").OnDragBegan.Add(this, note("drag"));
    On<PointerEvents>(canvas, "Slide").OnDragEnded.Add(this, note("dropped"));

    Run(2);
    Press({0, 0});
    Run(1);
    Release();
    Run(2);
    Drag({500, 0}, {500, 80}, 3);
    EXPECT_EQ(heardWithIdle, (Lines{"down 0", "up 0", "click 0", "drag 0", "dropped 0"}));
}

// A start and the maintenance screen clear the touches: a mouse press held through them is forgotten, and the player
// counts as idle until the next press, while a finger that stays down is listed again and keeps counting.
TEST_F(TouchTest, APressHeldThroughClearedTouchesResetsTheIdleClockOnlyWhileItIsListed) {
    const auto& idle = Project().Resolve<LastTouchClock>();
    // The second number is the idle time expected two seconds after the clearing: the mouse press
    // is forgotten and the clock runs, while the finger keeps it at 0.
    for (const auto& [pointer, idleWhileHeld] : {std::pair{Input::kMouse, 2000}, std::pair{3, 0}}) {
        SCOPED_TRACE(pointer);
        input.PointerDown({100, 100}, pointer);
        Run(1);
        EXPECT_EQ(idle.MillisecondsSinceLastTouch(), 0);

        Interpreter().ClearCurrentTouchs();
        Run(2);
        EXPECT_NEAR(idle.MillisecondsSinceLastTouch(), idleWhileHeld, 20);
        // Lifting a forgotten mouse press is no touch and leaves the clock running, so a second
        // later it reads about 3000; for the finger it reads about 1000.
        input.PointerUp({100, 100}, pointer);
        Step();
        EXPECT_NEAR(idle.MillisecondsSinceLastTouch(), idleWhileHeld, 20) << "the release";
        Run(1);
        EXPECT_NEAR(idle.MillisecondsSinceLastTouch(), 1000 + idleWhileHeld, 20);
    }
    Tap({0, 0});
    EXPECT_EQ(idle.MillisecondsSinceLastTouch(), 0) << "the next press";
}

TEST_F(TouchTest, TheMouseMovesOnlyBeyondAPixelAndAClearedPressStaysForgotten) {
    const auto phase = [&] { return Interpreter().GetTouch(InputInterpreter::kMouseFingerId).value().touchPhase; };
    Record(Manager().OnTouchUp, "up");
    Press({0, 0});
    Move({1, 0});
    EXPECT_EQ(phase(), TouchPhase::Stationary);
    // Only half a unit from the last place but 1.5 from the press. The distance is therefore
    // counted from the last accepted place, so slow movement adds up instead of being lost.
    Move({1.5f, 0});
    EXPECT_EQ(phase(), TouchPhase::Moved);

    Interpreter().ClearCurrentTouchs();
    // A frame with the button still down must not list the press again, or the release would be
    // heard as an up.
    Step();
    Release();
    EXPECT_EQ(heard, Lines{});
}

class RaycastTest : public TouchTest {
protected:
    // Canvas places of the colliders at world x -3 and 3, and a spot with no collider.
    static constexpr Vec2 kA{-300, 0};
    static constexpr Vec2 kB{300, 0};
    static constexpr Vec2 kNothing{0, 400};

    RaycastTest() {
        // The world member is initialised before this body runs, so its receivers can be looked up
        // here.
        for (const std::string name : {"A", "B", "Deep"}) {
            auto& receiver = On<RaycastReceiver>(world, name);
            Record(receiver.OnTouch, name + " touch");
            Record(receiver.OnRelease, name + " release");
            Record(receiver.OnTouchAndRelease, name + " both");
            Record(receiver.OnReleaseAnywhere, name + " anywhere");
        }
        Step();
    }

    // Presses in one place and lets go in another with no frame of movement between them, so only
    // the end point decides who gets the release.
    void Lift(Vec2 from, Vec2 to) {
        Press(from);
        input.PointerUp(OnScreen(to));
        Step();
    }

    Node& world = Make(R"(
children:
  - {name: Main, components: [Camera, {RaycastCamera: {layers: [0]}}]}
  - {name: A, position: [-3, 0], size: 2, components: [BoxCollider, RaycastReceiver]}
  - {name: B, position: [3, 0], size: 2, components: [BoxCollider, RaycastReceiver]}
  - {name: Deep, layer: 1, z: 1, position: [-3, 0], size: 2, components: [BoxCollider, RaycastReceiver]}
  - {name: Wall, layer: 1, z: 1, position: [3, 0], size: 2, components: [BoxCollider]})");
};

TEST_F(RaycastTest, AReleaseGoesToWhatIsUnderIt) {
    const std::pair<Vec2, Lines> cases[] = {{kA, {"A touch", "A release", "A both"}},
                                            {kB, {"A touch", "B release"}},
                                            {kNothing, {"A touch", "A anywhere"}}};
    for (const auto& [end, lines] : cases) {
        Lift(kA, end);
        EXPECT_EQ(TakeHeard(), lines);
    }

    // A disabled receiver still takes the release without a word: A hears neither a release nor an
    // anywhere.
    On<RaycastReceiver>(world, "B").SetEnabled(false);
    Lift(kA, kB);
    EXPECT_EQ(TakeHeard(), Lines{"A touch"});
    // While the console is open, taps do not reach the world.
    input.SetConsoleVisible(true);
    Tap(kA);
    EXPECT_EQ(heard, Lines{});
}

TEST_F(RaycastTest, UiBlocksATouchEvenWhenThatTouchClosesIt) {
    Node& popup = MakeCanvas("  - {name: Close, anchor: Stretch, components: [Button]}");
    // The popup is gone by the time the tap is over, but the touch began on it and must not fall
    // through to A. The probe afterwards shows that A is free again.
    On<Button>(popup, "Close").OnClick.Add(this, [&] { popup.Destroy(); });
    Tap(kA);
    EXPECT_EQ(heard, Lines{});
    EXPECT_EQ(Probe(kA).receiver, world.Find("A"));
    EXPECT_TRUE(Probe(kA).canReact);
}

TEST_F(RaycastTest, TheDeepestCameraIsAskedFirst) {
    // The camera of depth 5 sees only layer 1, where Deep lies behind A and Wall behind B. Wall
    // has no receiver: in 2D mode the search goes on to the main camera and finds B, otherwise the
    // wall ends it and nobody hears the release.
    for (const bool mode2D : {true, false}) {
        Node& camera = Make(fmt::format(
            "components: [{{Camera: {{depth: 5}}}}, {{RaycastCamera: {{layers: [1], mode2D: {}}}}}]", mode2D));
        Step();
        Lift(kA, kB);
        EXPECT_EQ(TakeHeard(), (mode2D ? Lines{"Deep touch", "B release"} : Lines{"Deep touch"}));
        camera.Destroy();
    }

    world.Find("Main")->Destroy();
    Step();
    // With the last raycast camera gone nothing listens to the manager; a new camera connects
    // again.
    EXPECT_FALSE(Manager().OnTouchDown.HasListeners());
    Make("components: [Camera, RaycastCamera]");
    Step();
    Press(kA);
    EXPECT_EQ(heard, Lines{"A touch"});
}

TEST_F(TouchTest, AUiReceiverTellsAHoldAndWhereItEnded) {
    const Node& canvas = MakeCanvas(R"(
  - {name: Spin, size: 200, components: [Image, Button, UiReceiver], children: [{size: 50, components: [Image]}]})");
    auto& spin = On<UiReceiver>(canvas, "Spin");
    Record(spin.OnTouch, "touch");
    Record(spin.OnTouching, "held");
    Record(spin.OnRelease, "release");
    Record(spin.OnReleaseAnywhere, "anywhere");

    // The press lands on the small child image, which has no receiver, and is passed up to Spin.
    // Movement counts as held even outside, and 80 is back within Spin's half width of 100, so the
    // end is a release.
    Press({0, 0});
    Move({500, 0});
    Move({80, 0});
    Release();
    EXPECT_EQ(TakeHeard(), (Lines{"touch", "held", "held", "release"}));
    Drag({0, 0}, {500, 0}, 1);
    EXPECT_EQ(TakeHeard(), (Lines{"touch", "held", "anywhere"}));

    Press({0, 0});
    // Switched off in the middle of a press, the receiver reports neither kind of release, and
    // later taps do nothing.
    spin.SetClickable(false);
    Release();
    Tap({0, 0});
    EXPECT_EQ(heard, (Lines{"touch", "held"}));
    EXPECT_FALSE(Probe({0, 0}).canReact);
}

}  // namespace
}  // namespace plexo::test

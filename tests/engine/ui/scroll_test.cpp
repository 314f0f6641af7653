/*
 * Scrolls a list by dragging, flinging, wheel and scrollbar, and lets a picker settle on its
 * items. Gestures are played over a number of frames, which sets their speed, and Run then gives
 * the motion time to finish before the resting place is checked. An offset of 0 is the start of
 * the list, and there the normalized position is 1.
 */
#include "engine/ui/button.h"
#include "engine/ui/picker.h"
#include "tests/support/pointer_test.h"

namespace plexo::test {
namespace {

class ScrollViewTest : public PointerTest {
protected:
    // Members are initialized in the order they are declared, so canvas has to stay above view,
    // which is looked up in it. A content of 2000 in a view of 400 leaves 1600 to scroll.
    const Node& canvas = MakeCanvas(R"(
  - name: List
    size: 400
    components: [RectMask, {ScrollView: {content: Content, scrollbar: Bar}}]
    children:
      - {name: Content, anchor: StretchTop, size: [0, 2000], children: [{name: Row, anchor: StretchTop, size: [0, 300], components: [Button]}]}
  - {name: Bar, size: [20, 400], position: [300, 0], components: [{Scrollbar: {handle: Handle}}], children: [{name: Handle}]})");
    ScrollView& view = On<ScrollView>(canvas, "List");
};

TEST_F(ScrollViewTest, ADragScrollsInsteadOfClickingAndAFlingRunsOut) {
    Record(On<Button>(canvas, "Row").OnClick, "click");
    // A movement of under 6 units is too short to count as a drag, so the row still gets its
    // click.
    Drag({0, 0}, {3, 5}, 2);
    EXPECT_EQ(TakeHeard(), Lines{"click"});

    Press({0, 0});
    Move({0, 100}, 10);
    EXPECT_NEAR(view.Offset(), 100, 0.1);
    Release();
    EXPECT_GT(view.Velocity(), 300);
    Run(4);
    EXPECT_EQ(view.Velocity(), 0);
    EXPECT_GT(view.Offset(), 200);
    EXPECT_EQ(heard, Lines{});

    Record(view.OnValueChanged, "moved");
    Run(0.5);
    EXPECT_EQ(heard, Lines{});
}

TEST_F(ScrollViewTest, APullPastTheEndSpringsBackAlsoWhileTheGameIsPaused) {
    // With the time scale at 0 the spring can only finish if it runs on real time.
    engine->Get<Clock>().SetTimeScale(0);
    Drag({0, 100}, {0, -200}, 10);
    // The pull is 300 long, but beyond the end the content lags behind the pointer, so it gives
    // less than 150.
    EXPECT_LT(view.Offset(), -50);
    EXPECT_GT(view.Offset(), -150);
    Run(1.5);
    EXPECT_NEAR(view.Offset(), 0, 0.01);
    EXPECT_FALSE(view.IsMoving());
}

TEST_F(ScrollViewTest, TheWheelAndTheBarMoveItWithinItsEnds) {
    Move({0, 0});
    input.TurnWheel(-2);
    Run(1);
    // Two notches move 280, so one is worth 140. The 50 notches back would overshoot by far and
    // stop at the start.
    EXPECT_NEAR(view.Offset(), 280, 0.1);
    input.TurnWheel(50);
    Run(1);
    EXPECT_NEAR(view.NormalizedPosition(), 1, 0.001);

    // The handle takes 400 / 2000 of the bar, which is 80, and has 320 to travel. It starts
    // centred at y 160, so a drag of 160 is half the way.
    Drag({300, 160}, {300, 0}, 4);
    EXPECT_NEAR(view.NormalizedPosition(), 0.5, 0.001);
    EXPECT_NEAR(canvas.Find("Handle")->Size().y, 80, 0.01);

    // A content shorter than the view leaves nothing to scroll, so the offset returns to 0 and the
    // bar hides itself.
    view.Content()->SetSizeDelta({0, 300});
    Step();
    EXPECT_NEAR(view.Offset(), 0, 0.01);
    EXPECT_FALSE(canvas.Find("Bar")->IsActiveSelf());
}

TEST_F(PointerTest, APickerRestsOnOneItemAndReportsEachNewOne) {
    const Node& canvas = Make(R"(
components: [Canvas]
children:
  - name: Picker
    size: [600, 100]
    components: [{Picker: {content: Items, direction: Horizontal, selected: 1}}]
    children:
      - name: Items
        components: [HorizontalLayout, {SizeFitter: {width: true}}]
        children: [{name: A, size: [200, 100]}, {name: B, size: [200, 100]}, {name: C, size: [200, 100]}])");
    auto& picker = On<Picker>(canvas, "Picker");
    picker.OnItemSelected.Add(this, [this](const Handle<Node>& item) { heard.push_back(item->Name()); });
    Step();
    EXPECT_EQ(TakeHeard(), Lines{"B"});

    // Items are 200 apart, so a slow pull of 40 falls short of halfway and springs back to B,
    // which is not reported again. The 70 below is also short of halfway, but at three frames it
    // is fast enough to carry on to C.
    Drag({0, 0}, {-40, 0}, 30);
    Run(1);
    EXPECT_EQ(TakeHeard(), Lines{});
    Drag({0, 0}, {-70, 0}, 3);
    // The choice is not reported while the items still move.
    EXPECT_EQ(heard, Lines{});
    Run(1);
    EXPECT_EQ(TakeHeard(), Lines{"C"});
    EXPECT_NEAR(canvas.Find("C")->WorldPosition().x, 0, 0.001);

    // C is now in the middle, so B lies at -200 and the tap brings it in. ScrollTo then places A
    // at once, while its report waits for the next Step.
    Tap({-200, 0});
    Run(1);
    picker.ScrollTo(0, true);
    EXPECT_NEAR(canvas.Find("A")->WorldPosition().x, 0, 0.001);
    Step();
    EXPECT_EQ(heard, (Lines{"B", "A"}));
}

}  // namespace
}  // namespace plexo::test

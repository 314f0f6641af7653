/*
 * Builds toggles, a slider, a dropdown and text fields from YAML, works them with taps, drags and
 * keys, and checks both their state and the events they send. Events are written as strings into
 * heard, which TakeHeard returns and empties, so one comparison covers which events came, in what
 * order and with what values. Recording starts after a canvas is built, so only what the test does
 * afterwards is heard.
 */
#include "engine/graphics/image.h"
#include "engine/text/text.h"
#include "engine/ui/dropdown.h"
#include "engine/ui/slider.h"
#include "engine/ui/text_field.h"
#include "engine/ui/toggle.h"
#include "tests/support/pointer_test.h"

namespace plexo::test {
namespace {

class ControlsTest : public PointerTest {
protected:
    template <class T>
    void RecordValue(Event<T>& event, std::string name) {
        // The name is captured by value because the handler outlives this call. The value goes
        // through fmt, so T must be a type that fmt can format.
        event.Add(this, [this, name](const T& value) { heard.push_back(fmt::format("{} {}", name, value)); });
    }
    // The text is queued ahead of the keys and a single Step follows them all, so keys like Left
    // and Delete act on text typed in the same call.
    void Type(std::string text, std::initializer_list<Key> keys = {}) {
        input.TypeText(std::move(text));
        for (const Key key : keys) input.PressKey(key);
        Step();
    }
};

TEST_F(ControlsTest, AGroupKeepsOneToggleOn) {
    const Node& canvas = MakeCanvas(R"(
  - name: Tabs
    components: [ToggleGroup]
    children:
      - {name: A, size: 100, components: [{Toggle: {on: true, group: Tabs, whenOn: Mark}}], children: [{name: Mark}]}
      - {name: B, size: 100, position: [200, 0], components: [{Toggle: {group: Tabs}}]})");
    RecordValue(On<Toggle>(canvas, "A").OnValueChanged, "A");
    RecordValue(On<Toggle>(canvas, "B").OnValueChanged, "B");

    Tap({200, 0});
    // Tapping B again would switch it off, but the group keeps its last toggle on, so nothing
    // changes and nothing is sent.
    Tap({200, 0});
    EXPECT_EQ(TakeHeard(), (Lines{"A false", "B true"}));
    EXPECT_FALSE(canvas.Find("Mark")->IsActiveSelf());

    // The silence covers the whole group: B goes off as a consequence and does not report it
    // either.
    On<Toggle>(canvas, "A").SetOnWithoutNotify(true);
    EXPECT_FALSE(On<Toggle>(canvas, "B").IsOn());
    EXPECT_TRUE(canvas.Find("Mark")->IsActiveSelf());
    EXPECT_EQ(heard, Lines{});
}

TEST_F(ControlsTest, ASliderFollowsThePointerWithinItsRange) {
    const Node& canvas = MakeCanvas(R"(
  - name: Bet
    size: [400, 40]
    components: [{Slider: {max: 10, wholeNumbers: true, fill: Fill, handle: Knob}}]
    children: [{name: Fill, anchor: Stretch, components: [Image]}, {name: Knob, size: 40}])");
    RecordValue(On<Slider>(canvas, "Bet").OnValueChanged, "bet");

    // The bar runs from -200 to 200, so -82 gives (-82 + 200) / 400 * 10 = 2.95, which rounds to
    // 3. The knob snaps to that value, at -200 + 0.3 * 400 = -80, and does not stay under the
    // pointer.
    Press({-82, 0});
    EXPECT_FLOAT_EQ(On<Image>(canvas, "Fill").FillAmount(), 0.3f);
    EXPECT_NEAR(canvas.Find("Knob")->LocalPosition().x, -80, 0.01);
    Move({900, 300});
    Release();
    EXPECT_EQ(heard, (Lines{"bet 3", "bet 10"}));
}

TEST_F(ControlsTest, ADropdownOpensOverItsNeighboursAndReportsChoices) {
    assets->Add("template", "Option", "{size: [300, 60], components: [Toggle], children: [{components: [Text]}]}");
    const Node& canvas = MakeCanvas(R"(
  - name: Filter
    size: [300, 60]
    components: [{Dropdown: {caption: Caption, list: List, item: Option, options: [All, Cats, Dogs]}}]
    children:
      - {name: Caption, components: [Text]}
      - {name: List, pivot: [0.5, 1], position: [0, -30], size: [300, 0], components: [VerticalLayout, {SizeFitter: {height: true}}]}
  - {name: Neighbour, size: 200, position: [0, -150], components: [Image]})");
    auto& dropdown = On<Dropdown>(canvas, "Filter");
    RecordValue(dropdown.OnValueChanged, "chose");
    Record(input.OnBack, "back");

    Tap({0, 0});
    // The list hangs from y -30 and each option is 60 high, so Dogs, the third, spans -150 to
    // -210. The point also lies on Neighbour, which must not take the tap.
    Tap({0, -180});
    EXPECT_FALSE(dropdown.IsOpen());
    EXPECT_EQ(On<Text>(canvas, "Caption").GetText(), "Dogs");

    Tap({0, 0});
    // A tap elsewhere closes the list without a choice. Later, the first Back closes it and is
    // used up, and only the second reaches OnBack.
    Tap({600, 0});
    EXPECT_FALSE(dropdown.IsOpen());
    Tap({0, 0});
    Type("", {Key::Back, Key::Back});
    EXPECT_FALSE(dropdown.IsOpen());
    EXPECT_EQ(TakeHeard(), (Lines{"chose 2", "back"}));

    for (const int value : {2, 0, -1, 9}) dropdown.SetValue(value);
    EXPECT_EQ(heard, (Lines{"chose 0", "chose 0", "chose 2"}));
}

TEST_F(ControlsTest, ATextFieldEditsWholeCharactersWhileItHasTheFocus) {
    const Node& canvas = MakeCanvas(R"(
  - name: Nick
    size: [600, 60]
    components: [{TextField: {label: Label, placeholder: Hint, characterLimit: 5}}]
    children: [{name: Label, anchor: Stretch, components: [Text]}, {name: Hint}]
  - name: Amount
    size: [600, 60]
    position: [0, -200]
    components: [{TextField: {label: Digits, accepts: Integer}}]
    children: [{name: Digits, anchor: Stretch, components: [Text]}])");
    auto& nick = On<TextField>(canvas, "Nick");
    RecordValue(nick.OnEndEdit, "end");

    Type("lost");
    Tap({0, 0});
    // The line break is dropped and the limit of 5 counts characters, not bytes, which leaves
    // Niñob. Two steps left and Backspace remove the whole ñ, Home and Delete remove the N, and
    // Delete at the end does nothing, so iob remains.
    Type("Niño\nbig", {Key::Left, Key::Left, Key::Backspace, Key::Home, Key::Delete, Key::End, Key::Delete});
    EXPECT_EQ(On<Text>(canvas, "Label").GetText(), "iob");
    EXPECT_FALSE(canvas.Find("Hint")->IsActiveSelf());
    Type("", {Key::Enter});

    // A tap near the left edge puts the caret before the first character. Back then drops the X
    // and ends the edit with the earlier value, so "end iob" is heard a second time.
    Tap({-290, 0});
    Type("X");
    EXPECT_EQ(nick.Value(), "Xiob");
    Type("", {Key::Back});

    nick.Focus();
    Type("!");
    Tap({0, -200});
    // A minus is taken only at the front and letters are left out, so -12 remains.
    Type("-1a2-");
    EXPECT_EQ(heard, (Lines{"end iob", "end iob", "end iob!"}));
    EXPECT_EQ(On<TextField>(canvas, "Amount").Value(), "-12");
}

TEST_F(ControlsTest, AnAlphanumericTextFieldKeepsOnlyUnaccentedLettersAndDigits) {
    const Node& canvas = MakeCanvas(R"(
  - name: Nick
    size: [600, 60]
    components: [{TextField: {label: Label, accepts: Alphanumeric}}]
    children: [{name: Label, anchor: Stretch, components: [Text]}])");
    auto& nick = On<TextField>(canvas, "Nick");

    Tap({0, 0});
    // Accented letters are dropped and not reduced to their base letter: é leaves no e behind.
    Type("Abcé9 ñÑü_-ÀZ0ß!");
    EXPECT_EQ(nick.Value(), "Abc9Z0");
}

}  // namespace
}  // namespace plexo::test

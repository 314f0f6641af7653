/*
 * Drives sprite buttons in a small world with simulated pointer input and compares the lines that
 * their events record. The fixture registers the sprites, builds the world and only then hooks the
 * events. The tests read the recorded lines, the sprite in use or the collected faults.
 */
#include "app/ui/base_buttons.h"

#include "tests/support/pointer_test.h"

namespace plexo::test {
namespace {

class BaseButtonsTest : public PointerTest {
protected:
    BaseButtonsTest() {
        for (const std::string name : {"Plain", "Through"}) {
            Record(On<BaseButtonMonobehaviour>(world, name).OnButtonPressed, name + " pressed");
            Record(On<BaseButtonMonobehaviour>(world, name).OnButtonReleased, name + " released");
        }
        Record(On<BaseButton>(world, "Bare").OnButtonPressed, "Bare pressed");
    }

    std::string Picture() const { return On<Image>(world, "Plain").GetSprite()->Name(); }

    static constexpr char kWorld[] = R"(
children:
  - {components: [Camera]}
  - {name: Plain, components: [{Image: {sprite: Up}}, BoxCollider, {BaseButtonMonobehaviour: {onPressSprite: Down}}]}
  - name: Through
    position: [3, 0]
    components: [{Image: {sprite: Up}}, BoxCollider, {BaseButtonMonobehaviour: {stopRaycastOnCanvas: true}}]
  - {name: Bare, position: [6, 0], size: 2, components: [BoxCollider, BaseButton]})";
    // A member initializer runs before the constructor body, so the nodes exist when the body
    // looks them up by name.
    Node& world = MakeWorld();

private:
    Node& MakeWorld() {
        for (const char* name : {"Up", "Down"}) assets->Add("sprite", name, "size: [200, 200]");
        return Make(kWorld);
    }
};

TEST_F(BaseButtonsTest, ASpriteButtonSwapsItsPictureUntilThePressEndsAnywhere) {
    Press({0, 0});
    EXPECT_EQ(Picture(), "Down");
    // The pointer leaves the 200 pixel picture before the release, and the button must still hear
    // it.
    Move({0, 400});
    Release();
    EXPECT_EQ(Picture(), "Up");
    EXPECT_EQ(TakeHeard(), (Lines{"Plain pressed", "Plain released"}));

    On<BaseButtonMonobehaviour>(world, "Plain").SetColliderActive(false);
    Tap({0, 0});
    EXPECT_EQ(heard, Lines{});
}

TEST_F(BaseButtonsTest, UiSilencesASpriteButtonUnlessItIsSetToPassThrough) {
    MakeCanvas("  - {anchor: Stretch, components: [Image]}");
    // One world unit is 100 pixels here, so the taps land on Plain at 0, Through at 3 and Bare at
    // 6. Of the three, Plain alone is silenced by the image stretched over them.
    for (const float x : {0.0f, 300.0f, 600.0f}) {
        EXPECT_EQ(Probe({x, 0}).canReact, x > 0);
        Tap({x, 0});
    }
    EXPECT_EQ(heard, (Lines{"Through pressed", "Through released", "Bare pressed"}));
}

TEST_F(BaseButtonsTest, FailuresAreReportedInTheButtonsOwnWords) {
    On<BaseButtonMonobehaviour>(world, "Plain").OnButtonReleased.Add(this, [] { throw std::runtime_error("boom"); });
    MakeCanvas("  - {size: 100, position: [-500, 0], components: [Image, BaseUIButtonMonobehaviour]}");
    Tap({0, 0});
    Tap({-500, 0});

    const Lines faults = TakeFaults();
    // The first fault comes from a listener that throws, the second from a UI button with no
    // listener.
    ASSERT_EQ(faults.size(), 2u);
    EXPECT_TRUE(faults[0].ends_with("Error on execute the button release callback"));
    EXPECT_TRUE(faults[1].ends_with("Button pressed event is null"));
    // Unlike the sprite buttons above, this node has no Image, and building it must throw.
    EXPECT_THROW(Make("components: [BoxCollider, BaseButtonMonobehaviour]"), std::runtime_error);
}

}  // namespace
}  // namespace plexo::test

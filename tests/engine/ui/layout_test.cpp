/*
 * Checks where layout groups put their children, how fitters wrap boxes around a text, and how
 * ScaleToHeight fills its parent. Each test builds nodes from YAML, lets a Step or a direct
 * RebuildLayout lay them out, and then measures them. Layout does not run when a node is changed,
 * so sizes must be read after one of those two.
 */
#include "engine/ui/layout.h"

#include "engine/text/text.h"
#include "tests/support/pointer_test.h"

namespace plexo::test {
namespace {

class LayoutTest : public PointerTest {
protected:
    /// Each child as "left top width height", measured from the group's top left corner.
    static Lines Places(const Node& group) {
        Lines places;
        for (const Handle<Node>& child : group.Children()) {
            // A local rect is measured from the node's pivot, so adding its left and top edges to
            // the position gives the same corner whatever the pivot is. Engine y grows upwards,
            // hence the subtraction from the group's top below.
            const Vec2 corner = child->LocalPosition() + Vec2{child->LocalRect().min.x, child->LocalRect().max.y};
            places.push_back(fmt::format("{} {} {} {}", std::lround(corner.x - group.LocalRect().min.x),
                                         std::lround(group.LocalRect().max.y - corner.y), std::lround(child->Size().x),
                                         std::lround(child->Size().y)));
        }
        return places;
    }
};

TEST_F(LayoutTest, GroupsPlaceTheirChildren) {
    // Row one: 100 + 20 + 80 = 200 of 400 is used, so centring starts at 100. Row two: padding is
    // left, top, right, bottom, so the width is 200 - 10 - 30 = 160, and the ignored child keeps
    // its own centred place. Row three: the 300 left over splits 1 to 2. Row four: a preferred 500
    // shrinks to the 100 available. Row five: two cells and a gap take 210 of 230, so the grid
    // starts at 10 and the third cell wraps to y 60.
    const std::pair<const char*, Lines> cases[] = {
        {"{size: [400, 100], components: [{HorizontalLayout: {spacing: 20}}],"
         " children: [{size: [100, 50]}, {size: 80, pivot: 0}]}",
         {"100 25 100 50", "220 10 80 80"}},
        {"{size: [200, 400], components: [{VerticalLayout: {align: TopLeft, padding: [10, 20, 30, 0], expandWidth: "
         "true}}], children: [{size: 50}, {size: 10, components: [{LayoutElement: {ignore: true}}]},"
         " {components: [{LayoutElement: {minHeight: 70}}]}]}",
         {"10 20 160 50", "95 195 10 10", "10 70 160 70"}},
        {"{size: [400, 10], components: [HorizontalLayout], children: [{size: [100, 10]},"
         " {size: 10, components: [{LayoutElement: {flexibleWidth: 1}}]},"
         " {size: 10, components: [{LayoutElement: {flexibleWidth: 2}}]}]}",
         {"0 0 100 10", "100 0 100 10", "200 0 200 10"}},
        {"{size: [200, 10], components: [HorizontalLayout], children: [{size: [100, 10]},"
         " {size: 10, components: [{LayoutElement: {minWidth: 20, preferredWidth: 500}}]}]}",
         {"0 0 100 10", "100 0 100 10"}},
        {"{size: [230, 0], components: [{GridLayout: {cellSize: [100, 50], spacing: 10}}, {SizeFitter: {height: "
         "true}}], children: [{}, {}, {}]}",
         {"10 0 100 50", "120 0 100 50", "10 60 100 50"}},
    };
    for (const auto& [yaml, places] : cases) {
        const Node& group = Make(yaml);
        Step();
        EXPECT_EQ(Places(group), places) << yaml;
        // A second pass over an unchanged tree must give the same places, or nodes would creep
        // from frame to frame.
        Step();
        EXPECT_EQ(Places(group), places) << "It must hold still: " << yaml;
    }
}

TEST_F(LayoutTest, NestedFittersFollowATextInOneRebuild) {
    const Node& canvas = MakeCanvas(R"(
  - name: Bubble
    components: [{VerticalLayout: {padding: 10}}, {SizeFitter: {width: true, height: true}}]
    children:
      - name: Row
        components: [{HorizontalLayout: {spacing: 5}}, {SizeFitter: {width: true, height: true}}]
        children:
          - {name: Icon, size: 60}
          - {name: Label, components: [Text, {SizeFitter: {width: true, height: true}}]})");
    Node& bubble = *canvas.Find("Bubble");
    auto& label = On<Text>(canvas, "Label");

    label.SetText("1,000,000");
    // No Step comes before the checks, so this one call must size the label, then the row around
    // it, then the bubble.
    RebuildLayout(bubble);
    // This guards the sums below, which would also hold for a text that measured nothing.
    EXPECT_GT(label.PreferredSize().x, 100);
    // The 85 is 60 for the icon, 5 for the spacing and 10 of padding on each side. The height is
    // the icon's 60 plus 20, as the text is lower than the icon.
    EXPECT_NEAR(bubble.Size().x, 85 + label.PreferredSize().x, 0.01);
    EXPECT_NEAR(bubble.Size().y, 80, 0.01);

    // A hidden child takes its spacing with it, so only the 20 of padding is left beside the text.
    canvas.Find("Icon")->SetActive(false);
    Step();
    EXPECT_NEAR(bubble.Size().x, 20 + label.PreferredSize().x, 0.01);
}

// A node laid out for one height grows or shrinks evenly with its parent's height, up to its largest scale, and always
// covers the whole parent.
TEST_F(LayoutTest, ScaleToHeightFillsTheParentsHeightUpToItsLargestScale) {
    // The scale is the parent's height / 400, at most 1.5, and the size is the parent's size
    // divided by that scale. A height of 500 gives 1.25 and 1000 / 1.25 = 800 by 400. A height of
    // 900 would give 2.25, so the cap applies and the node itself grows to 900 / 1.5 = 600.
    const std::tuple<Vec2, float, Vec2> cases[] = {
        {{1000, 500}, 1.25f, {800, 400}},
        {{1000, 900}, 1.5f, {1000 / 1.5f, 600}},
        {{1000, 200}, 0.5f, {2000, 400}},
    };
    for (const auto& [room, scale, size] : cases) {
        SCOPED_TRACE(fmt::format("{} x {}", room.x, room.y));
        Node& parent =
            Make(fmt::format("{{size: [{}, {}], children: [{{name: Fitted, components: [{{ScaleToHeight: {{height: "
                             "400, most: 1.5}}}}]}}]}}",
                             room.x, room.y));
        Node& fitted = *parent.Find("Fitted");
        Step();
        EXPECT_NEAR(fitted.Scale().x, scale, 0.001);
        EXPECT_NEAR(fitted.Scale().y, scale, 0.001);
        EXPECT_NEAR(fitted.Size().x, size.x, 0.01);
        EXPECT_NEAR(fitted.Size().y, size.y, 0.01);
        const Rect covered = fitted.WorldRect();
        const Rect whole = parent.WorldRect();
        EXPECT_NEAR(covered.min.x, whole.min.x, 0.01);
        EXPECT_NEAR(covered.max.y, whole.max.y, 0.01);

        // Doubling the parent turns 1.25 into the capped 1.5, leaves 1.5 where it is, and turns
        // 0.5 into 1.
        parent.SetSize(room * 2);
        Step();
        EXPECT_NEAR(fitted.Scale().x, std::min(scale * 2, 1.5f), 0.001) << "it follows the parent";
    }
}

}  // namespace
}  // namespace plexo::test

#include "engine/graphics/screen.h"

#include "foundation/aspect_ratio.h"
#include "tests/foundation/foundation_fixture.h"

namespace plexo::test {
namespace {

struct Shape {
    int width;
    int height;
    bool square;
};

class VariableResolutionTest : public FoundationTest, public testing::WithParamInterface<Shape> {};

// Only a 4:3 screen takes the square arrangement; 3:2 goes with the wide ones. A page made on a screen of the other
// kind takes it when the window is resized to that shape.
TEST_P(VariableResolutionTest, KeepsTheArrangementForTheScreen) {
    const auto [width, height, square] = GetParam();
    for (const bool resized : {true, false}) {
        if (resized) Get<Screen>().SetSize(square ? 1280 : 1024, square ? 720 : 768);
        if (!resized) Get<Screen>().SetSize(width, height);
        Node& page = Build(R"({name: Page, children: [{name: Square, active: false}, {name: Wide}],
                               components: [VariableResolutionView: {W4H3: Square, W16H9: Wide}]})");
        Step();
        Get<Screen>().SetSize(width, height);
        EXPECT_EQ(page.Find("Square")->IsActiveSelf(), square) << (resized ? "resized" : "made");
        EXPECT_EQ(page.Find("Wide")->IsActiveSelf(), !square) << (resized ? "resized" : "made");
        page.Destroy();
        Step();
    }
}

INSTANTIATE_TEST_SUITE_P(Shapes, VariableResolutionTest,
                         testing::Values(Shape{1024, 768, true}, Shape{1280, 720, false}, Shape{1560, 720, false},
                                         Shape{1440, 960, false}),
                         [](const auto& info) { return fmt::format("{}x{}", info.param.width, info.param.height); });

}  // namespace
}  // namespace plexo::test

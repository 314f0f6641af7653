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

// Only a 4:3 screen takes the square arrangement; 3:2 goes with the wide ones.
TEST_P(VariableResolutionTest, KeepsTheArrangementForTheScreen) {
    Get<Screen>().SetSize(GetParam().width, GetParam().height);
    Node& page = Build(R"({name: Page, children: [{name: Square, active: false}, {name: Wide}],
                           components: [VariableResolutionView: {W4H3: Square, W16H9: Wide}]})");
    Step();
    EXPECT_EQ(page.Find("Square")->IsActiveSelf(), GetParam().square);
    EXPECT_EQ(page.Find("Wide")->IsActiveSelf(), !GetParam().square);
}

INSTANTIATE_TEST_SUITE_P(Shapes, VariableResolutionTest,
                         testing::Values(Shape{1024, 768, true}, Shape{1280, 720, false}, Shape{1560, 720, false},
                                         Shape{1440, 960, false}),
                         [](const auto& info) { return fmt::format("{}x{}", info.param.width, info.param.height); });

}  // namespace
}  // namespace plexo::test

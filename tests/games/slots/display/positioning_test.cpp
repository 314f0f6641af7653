/*
 * Checks where table elements land for a given view size, and when the positioning component acts
 * at all. The first test calls the calculation directly with a layout and its surroundings; the
 * second puts the component on nodes and compares one that was arranged with one that was merely
 * played.
 */
#include <gtest/gtest.h>

#include "games/slots/presentation/positioning_no_ui_video_bingo.h"
#include "tests/support/engine_test.h"

namespace plexo::test {
namespace {

using namespace games::slots;
using enum app::AlignmentType;

using TableElement = EngineTest;

TEST_F(TableElement, IsPlacedByPercentsOfTheView) {
    const ElementSurroundings wide{{16, 10}, {2, 2}};
    const ElementSurroundings narrow{{12, 10}, {2, 2}};
    // In the first case the half view is 8 by 5 and the half element 1 by 1: x is 8 - 1 - 25% of
    // 16 = 3, and y is -5 + 1 + 10% of 10 = -3. The narrow view takes its 50% from w4h3, so x is 6
    // - 1 - 6 = -1.
    const std::tuple<ElementLayout, ElementSurroundings, Vec2> cases[] = {
        {{.anchor = RightBottom, .w16h9 = {0, 25, 10}, .w4h3 = {0, 50, 0}}, wide, {3, -3}},
        {{.anchor = RightBottom, .w16h9 = {0, 25, 10}, .w4h3 = {0, 50, 0}}, narrow, {-1, -3}},
        {{.anchor = RightTop, .w16h9 = {25, 1, 1}}, wide, {5, 1.5}},
        {{.anchor = LeftMiddle, .w16h9 = {25, 49.5, 10}}, wide, {0.92f, 0}},
        {{.anchor = LeftTop, .w16h9 = {0, 50, 50}}, wide, {0, 0}},
        {{.anchor = MiddleTop, .offsetYPaytableVisible = 20}, {{16, 10}, {2, 2}, {}, true}, {0, 2}},
        {{.anchor = MiddleTop, .w16h9 = {0, 0, 10}}, {{16, 10}, {2, 2}, Rect{{0, 1}, {3, 4}}}, {0, -1}},
        {{.horizontalReference = true, .w16h9 = {0, 25, 0}}, {{16, 10}, {2, 2}, Rect{{0, 1}, {3, 4}}}, {8, 0}},
    };
    for (auto [layout, surroundings, expected] : cases) {
        layout.changeSprite = true;
        const Vec2 position = CalculatePositions(layout, surroundings).position;
        EXPECT_LT((position - expected).Length(), 1e-4)
            << EnumName(layout.anchor) << " at " << position.x << ", " << position.y;
    }
}

TEST_F(TableElement, MovesOnlyWhenAToolArrangesIt) {
    constexpr char kCard[] =
        "{position: [1, 1], size: [4, 4], components: [Image, {PositioningNoUiVideoBingo: {anchor: RightTop}}]}";
    Node& played = Make(kCard);
    Node& arranged = Make(kCard);
    arranged.GetComponent<PositioningNoUiVideoBingo>()->Arrange({12, 9});
    Step(2);

    EXPECT_EQ(played.Position(), (Vec2{1, 1}));
    EXPECT_FALSE(played.GetComponent<PositioningNoUiVideoBingo>());
    EXPECT_FLOAT_EQ(arranged.Scale().x, 0.75f);
    // The view's right edge is at 6 and the card is 4 * 0.75 = 3 wide, so its centre is at 6 - 1.5
    // = 4.5.
    EXPECT_FLOAT_EQ(arranged.Position().x, 4.5f);
}

}  // namespace
}  // namespace plexo::test

#include "tests/journeys/bingo/table_journey.h"

namespace plexo::games::videobingo {
namespace {

struct Shape {
    int width;
    int height;
    /// The frame of the ball chute that this shape shows, and the one it hides.
    const char* rails;
    const char* hidden;
    /// How many balls share the first row.
    int firstRow;
    /// Whether a fixed paytable starts half tucked away, and a tap moves it.
    bool isPhone;
};

struct BingoScreen : TableJourney, testing::WithParamInterface<Shape> {
    void SetUp() override {
        Options().width = GetParam().width;
        Options().height = GetParam().height;
        TableJourney::SetUp();
    }
};

TEST_P(BingoScreen, TheTableTakesTheLayoutOfTheScreensShape) {
    const Shape& shape = GetParam();
    EnterTitle(SceneName::Zolvani);
    EXPECT_TRUE(Sees(std::string("Canal/") + shape.rails));
    EXPECT_FALSE(Sees(std::string("Canal/") + shape.hidden));

    // Until the extra balls' chute is up beside a full ball chute.
    Start("near");
    UntilOffer();
    Rect balls = Find("Canal/Ball0").WorldRect();
    const float firstRowY = balls.Centre().y;
    int firstRow = 0;
    for (int ball = 0; ball < 30; ++ball) {
        const Rect area = Find(fmt::format("Canal/Ball{}", ball)).WorldRect();
        if (std::abs(area.Centre().y - firstRowY) < area.Size().y / 4) ++firstRow;
        balls = {{std::min(balls.min.x, area.min.x), std::min(balls.min.y, area.min.y)},
                 {std::max(balls.max.x, area.max.x), std::max(balls.max.y, area.max.y)}};
    }
    EXPECT_EQ(firstRow, shape.firstRow);

    // Nothing of the chute lies under the drum, the extra balls' chute or the cards, and the extra balls' chute keeps
    // off the cards and inside the screen: at the offer and again while a wild ball waits for its number, with the
    // chute open and the prompt showing under the drum.
    const Rect screen = Find("Table").WorldRect();
    const auto expectApart = [&](const char* phase, std::initializer_list<const char*> others) {
        SCOPED_TRACE(phase);
        for (const char* other : others) {
            EXPECT_TRUE(balls.Intersection(Find(other).WorldRect()).IsEmpty()) << other;
        }
        const Rect extra = Find("CanalExtra").WorldRect();
        for (const char* card : {"Card0", "Card1", "Card2", "Card3"}) {
            EXPECT_TRUE(extra.Intersection(Find(card).WorldRect()).IsEmpty()) << card;
        }
        EXPECT_TRUE(screen.Contains(extra.min));
        EXPECT_TRUE(screen.Contains(extra.max));
    };
    expectApart("offer", {"BigBallPlace/Socket", "CanalExtra", "Card0", "Card1", "Card2", "Card3"});

    Control("next offer none");
    Buy("wild", "Slot2");
    Until("Magnifier");
    Wait(0.6);
    expectApart("wild ball", {"BigBallPlace/Socket", "CanalExtra", "Prompt", "Card0", "Card1", "Card2", "Card3"});
    const Rect prompt = Find("Prompt").WorldRect();
    EXPECT_TRUE(prompt.Intersection(Find("CanalExtra").WorldRect()).IsEmpty());
    EXPECT_TRUE(Find("CanalExtra/Slot2").WorldRect().Intersection(balls).IsEmpty());
}

TEST_P(BingoScreen, AFixedPaytableSlidesOnPhonesAndTheLogoFindsRoom) {
    const Shape& shape = GetParam();
    EnterTitle(SceneName::Zendara);
    EXPECT_EQ(Sees("Machine/Stage/Logo"), shape.rails == std::string("OneRiel"));
    EXPECT_EQ(Sees("Header/Logo"), shape.rails == std::string("TwoRiel"));
    // Wherever the logo stands, it leaves the drum and the cards in sight.
    const Rect logo = Find(Sees("Header/Logo") ? "Header/Logo" : "Machine/Stage/Logo").WorldRect();
    for (const char* other : {"BigBallPlace/Socket", "Card0", "Card1", "Card2", "Card3"}) {
        EXPECT_TRUE(logo.Intersection(Find(other).WorldRect()).IsEmpty()) << other;
    }

    // How far the strip stands above where it is shown in full.
    const auto raised = [&] {
        return Find("Paytable/Strip").WorldRect().Centre().y - Find("PaytablePlace").WorldPosition().y;
    };
    const float height = Find("Paytable/Strip").WorldRect().Size().y;
    Wait(1);
    EXPECT_NEAR(raised(), shape.isPhone ? height / 2 : 0, height / 100);

    // Taps in the middle of a slide only turn it round: it always comes to rest at one of its two places.
    for (const double pause : {0.3, 0.4, 1.5, 0.2, 1.5}) {
        Tap("Paytable/Strip");
        Wait(pause);
    }
    Wait(1.5);
    EXPECT_NEAR(raised(), 0, height / 100);
}

INSTANTIATE_TEST_SUITE_P(Shapes, BingoScreen,
                         testing::Values(Shape{1280, 720, "OneRiel", "TwoRiel", 10, true},
                                         Shape{1024, 768, "TwoRiel", "OneRiel", 5, false},
                                         Shape{1080, 720, "OneRiel", "TwoRiel", 10, true},
                                         Shape{1560, 720, "OneRiel", "TwoRiel", 10, true}),
                         [](const auto& info) { return fmt::format("{}x{}", info.param.width, info.param.height); });

}  // namespace
}  // namespace plexo::games::videobingo

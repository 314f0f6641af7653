/*
 * Runs tweens over simulated frames and compares node values and callback order with figures
 * worked out beforehand. The fixture gives each test one node to animate and a list of notes, to
 * which callbacks made by Note add a word when they run. Tweens are tied to an owner, mostly the
 * test itself, and often to a target node, and either can be used to end them.
 */
#include "engine/animation/tweens.h"

#include <gmock/gmock.h>

#include "tests/support/engine_test.h"

namespace plexo::test {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class TweensTest : public EngineTest {
protected:
    std::function<void()> Note(std::string line) {
        return [this, line] { notes.push_back(line); };
    }

    Tweens& tweens = engine->Get<Tweens>();
    Node& node = Make("name: Box");
    std::vector<std::string> notes;
};

TEST(Easing, CurvesJoinTheirEndsAndTheirMiddles) {
    for (const Ease ease : EnumValues<Ease>()) {
        // Step is exempt from the smooth joins asked of the other curves below.
        if (ease == Ease::Step) continue;
        EXPECT_NEAR(Eased(ease, 1e-5f), 0, 0.01) << EnumName(ease);
        EXPECT_NEAR(Eased(ease, 1 - 1e-5f), 1, 0.01) << EnumName(ease);
        EXPECT_NEAR(Eased(ease, 0.49999f), Eased(ease, 0.50001f), 0.01) << EnumName(ease);
    }
    // 1 - 0.5^3 is 0.875, and 16 * 0.25^5 is 1/64. OutBack goes past 1 before it settles, here to
    // 1.1.
    EXPECT_FLOAT_EQ(Eased(Ease::OutCubic, 0.5f), 0.875f);
    EXPECT_FLOAT_EQ(Eased(Ease::InOutQuint, 0.25f), 1 / 64.0f);
    EXPECT_NEAR(Eased(Ease::OutBack, 0.58f), 1.1, 0.001);
}

TEST_F(TweensTest, CountsExactlyOverTheWholeRange) {
    std::vector<std::int64_t> seen;
    // The span is 2^64 - 2, too wide for a signed 64-bit difference and not exact in a double.
    // OutBack overshoots, so the values stay sorted only if they are held at the end value. Half a
    // second at 60 frames a second makes 30 calls.
    tweens.Count(this, INT64_MIN, INT64_MAX - 1, 0.5f, [&](std::int64_t value) { seen.push_back(value); })
        .SetEase(Ease::OutBack);
    Run(1);
    EXPECT_EQ(seen.size(), 30u);
    EXPECT_TRUE(std::ranges::is_sorted(seen));
    EXPECT_EQ(seen.back(), INT64_MAX - 1);
}

TEST_F(TweensTest, KillsWithOrWithoutCompletion) {
    const auto start = [&] { return tweens.Rotate(this, node, 720, 1).OnComplete(Note("done")).OnKill(Note("kill")); };
    const Tween first = start();
    Run(0.5);
    // Halfway, the default easing has covered three quarters: 540 of 720. The plain Kill leaves
    // the node there, and the completing one then finds a dead tween, so neither "done" nor a jump
    // to 720 follows.
    first.Kill();
    first.Kill(true);
    Run(1);
    EXPECT_NEAR(node.Rotation(), 540, 0.01);
    EXPECT_FALSE(first.IsPlaying());

    start();
    // Picks tweens by their target. Completion sets the end value at once, without a frame, and
    // runs "done" before "kill".
    tweens.KillAll(&node, true);
    EXPECT_EQ(node.Rotation(), 720);
    EXPECT_THAT(notes, ElementsAre("kill", "done", "kill"));
    EXPECT_FALSE(tweens.IsAnyPlaying());
}

TEST_F(TweensTest, EndsSilentlyWithItsOwnerOrTargetAndAfterAFault) {
    auto owner = std::make_unique<Object>();
    // Losing the owner runs neither callback, whereas Kill would run OnKill.
    tweens.Value(owner.get(), 0, 1, 1, [](float) {}).OnComplete(Note("done")).OnKill(Note("kill"));
    tweens.MoveX(this, node, 5, 1).OnComplete(Note("done"));
    // The throw ends the tween; if it went on, each further frame would add a fault.
    tweens.Value(this, 0, 1, 1, [](float) { throw std::runtime_error("fault"); });
    Step();
    owner.reset();
    node.Destroy();
    Run(2);
    EXPECT_THAT(notes, IsEmpty());
    EXPECT_EQ(TakeFaults().size(), 1u);
}

TEST_F(TweensTest, OnlyUnscaledAndInstantTweensEndWhilePaused) {
    engine->Get<Clock>().SetTimeScale(0);
    tweens.MoveX(this, node, 5, 1).OnComplete(Note("scaled"));
    tweens.MoveY(this, node, 5, 1).SetUnscaled().OnComplete(Note("unscaled"));
    // Even at zero length nothing completes inside this call, which leaves time to attach
    // OnComplete.
    tweens.Scale(this, node, {2, 2}, 0).OnComplete(Note("instant"));
    EXPECT_THAT(notes, IsEmpty());
    Run(2);
    EXPECT_THAT(notes, ElementsAre("instant", "unscaled"));
    EXPECT_EQ(node.Position(), (Vec2{0, 5}));
}

TEST_F(TweensTest, SequencesStartEachPartWhereTheLastLeftOff) {
    // One pass lasts 2 s: x goes to 10 by 0.5, "middle" follows, and from 1 to 2 x goes from 10 to
    // 30 beside the shake. At 1.5 s x is therefore 20. Two passes fill the 4 s, and "done" comes
    // once.
    tweens.Sequence(this)
        .Append(tweens.MoveX(this, node, 10, 0.5f))
        .AppendCallback(Note("middle"))
        .Insert(1, tweens.MoveX(this, node, 30, 1).SetEase(Ease::Linear))
        .Join(tweens.ShakeScale(this, node, 0.5f, 1))
        .SetLoops(2)
        .OnComplete(Note("done"));
    Run(1.5);
    EXPECT_NEAR(node.Position().x, 20, 0.01);
    EXPECT_NE(node.Scale(), (Vec2{1, 1}));
    Run(2.5);
    EXPECT_THAT(notes, ElementsAre("middle", "middle", "done"));
    EXPECT_EQ(node.Position().x, 30);
    EXPECT_EQ(node.Scale(), (Vec2{1, 1}));
}

TEST_F(TweensTest, YoyoComesBackAfterItsDelay) {
    // The delay counts once: 1 s of waiting, 1 s out to 10, then 0.25 s back gives 7.5.
    tweens.MoveX(this, node, 10, 1).SetEase(Ease::Linear).SetDelay(1).SetLoops(Tween::kForever, Tween::LoopType::Yoyo);
    Run(2.25);
    EXPECT_NEAR(node.Position().x, 7.5, 0.01);
}

TEST_F(TweensTest, AChainKeepsAnEvenPaceAndAnInstantOneLetsTheFrameEnd) {
    std::function<void(float)> next = [&](float seconds) {
        tweens.MoveY(this, node, node.Position().y + seconds * 100, seconds)
            .SetEase(Ease::Linear)
            .OnComplete([&, seconds] { next(seconds); });
    };
    // 0.07 s is 4.2 frames, so each tween ends inside a frame. The rest of that frame must go to
    // the next tween, or y falls behind its 100 units a second.
    next(0.07f);
    for (int frame = 1; frame <= 60; ++frame) {
        Step();
        ASSERT_NEAR(node.Position().y, frame * kFrame * 100, 0.01);
    }
    tweens.KillAll(this);
    // Each instant tween starts another on completion, so Step returns only if the chain is spread
    // over frames.
    next(0);
    Step(2);
    EXPECT_TRUE(tweens.IsAnyPlaying());
}

}  // namespace
}  // namespace plexo::test

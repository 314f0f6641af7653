/*
 * Tests animators, skeletons and videos on a small figure: a root that receives events and a child
 * image that the clips move. Content is written as text, time is advanced by hand, and the results
 * are read from the nodes and from a shared journal. The root's listener and the state behaviour
 * both write to that journal, so the order of its lines is the order of events. The journal is
 * bound before a figure is made, because the components get it by injection.
 */
#include "engine/animation/animator.h"

#include <gmock/gmock.h>

#include "engine/animation/animator_graph.h"
#include "engine/animation/skeleton_animation.h"
#include "engine/animation/video_player.h"
#include "engine/graphics/groups.h"
#include "engine/graphics/image.h"
#include "tests/support/engine_test.h"

namespace plexo::test {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

struct Journal {
    std::vector<std::string> lines;
    // Called at the end of the watcher's exit, so that a test can interfere with the animator in
    // the middle of a transition.
    std::function<void(Animator&)> onExit;
};

// Receives the events of clips by the names given here, in three forms: without a value, with a
// text and with a number.
class Listener final : public Component {
    void Expose(Methods& methods) override {
        methods.Add("Ping", this, &Listener::Ping);
        methods.Add("Say", this, &Listener::Say);
        methods.Add("Count", this, &Listener::Count);
        methods.Add("Close", this, &Listener::Close);
    }

    void Ping() { Say("ping"); }
    void Say(const std::string& text) { _journal->lines.push_back(text); }
    void Count(float number) { Say(fmt::format("#{}", number)); }
    // Destroys the node that carries the animator while its clip is still being advanced.
    void Close() { GetNode().Destroy(); }

    Inject<Journal> _journal;
};
PLEXO_COMPONENT(Listener);

class Watcher final : public StateBehaviour {
    void OnStateEnter(Animator&, const AnimatorStateInfo& state) override {
        _journal->lines.push_back("enter " + state.name);
    }
    void OnStateUpdate(Animator&, const AnimatorStateInfo& state) override {
        // normalizedTime counts lengths of the state, so 1.25 means that one lap is complete. At
        // most one lap is noted per update.
        if (state.normalizedTime >= static_cast<float>(_laps + 1))
            _journal->lines.push_back(fmt::format("lap {}", ++_laps));
    }
    void OnStateExit(Animator& animator, const AnimatorStateInfo& state) override {
        _journal->lines.push_back("exit " + state.name);
        // Comes after the journal's line, since the hook may rebind the animator or take its graph
        // away.
        if (_journal->onExit) _journal->onExit(animator);
    }

    Inject<Journal> _journal;
    int _laps = 0;
};
PLEXO_COMPONENT(Watcher);

class AnimatorTest : public EngineTest {
protected:
    AnimatorTest() {
        Project().BindInstance(journal);
        for (const char* name : {"One", "Two"}) assets->Add("sprite", name, "{size: [8, 8]}");
    }

    /// A root with a listener and the components, above an image called Box at (10, 20).
    Node& Figure(std::string_view components) {
        root =
            Make(fmt::format("{{components: [Listener, {}], children: [{{name: Box, position: [10, 20], "
                             "scale: 2, components: [Image]}}]}}",
                             components));
        box = root->Find("Box");
        return *root;
    }

    // The fields go inside the animator's braces, and what is given as beside becomes further
    // components of the same root.
    Animator& Animate(std::string_view fields, std::string_view beside = "") {
        return *Figure(fmt::format("Animator: {{{}}}, {}", fields, beside)).GetComponent<Animator>();
    }

    // Takes the lines and leaves the journal empty, so each check sees what was written since the
    // one before.
    std::vector<std::string> Lines() { return std::exchange(journal->lines, {}); }
    Image& Picture() { return *box->GetComponent<Image>(); }

    const std::shared_ptr<Journal> journal = std::make_shared<Journal>();
    Handle<Node> root;
    Handle<Node> box;
};

TEST_F(AnimatorTest, ReadsEveryFormOfKeys) {
    // The box rests at x 10, to which "now" and "offset" refer: from 10 to 30 is 20 at the half,
    // and an offset of 50 gives 60.
    const auto x = [this] { return box->Position().x; };
    // Keys in a list are spread evenly: 0, 100, 50 lie at 0, 0.5 and 1, so 0.75 gives 75. An ease
    // shapes the way to the key it follows: InQuad gives 25 at the half, and from 40 to 80 it
    // gives 40 + 40 * 0.25 = 50. Before the first key and after the last the value holds. "zoom"
    // multiplies the resting scale, 2 * 2 = 4. Yes and no are read as 1 and 0.
    const struct {
        const char* track;
        float time;
        std::function<float()> read;
        float expected;
    } cases[] = {
        {"Box.x: 5", 0.5f, x, 5},
        {"Box.position: [7, 8]", 0.5f, x, 7},
        {"Box.x: [0, 100, 50]", 0.75f, x, 75},
        {"Box.x: [0, 100, InQuad]", 0.5f, x, 25},
        {"Box.x: [0, 100, InQuad, 0]", 0.75f, x, 50},
        {"ease: OutQuad, Box.x: [0, 100]", 0.5f, x, 75},
        {"Box.x: {0.5: 40, end: [80, InQuad]}", 0.25f, x, 40},
        {"Box.position: {0.5: [40, 0], end: [80, 0, InQuad]}", 0.75f, x, 50},
        {"Box.x: [now, 30]", 0.5f, x, 20},
        {"Box.offset: [[100, 0], [0, 0]]", 0.5f, x, 60},
        {"Box.zoom: [1, 3]", 0.5f, [this] { return box->Scale().y; }, 4},
        {"Box.turn: [0, 720]", 0.75f, [this] { return box->Rotation(); }, 540},
        {"Box.height: [0, 10]", 2, [this] { return box->Size().y; }, 10},
        {"Box.color: ['#FFFFFF', '#FF00FF']", 0.25f, [this] { return Picture().GetColor().g; }, 0.75f},
        {"Box.alpha: [1, 0]", 0.25f, [this] { return Picture().Alpha(); }, 0.75f},
        {"alpha: [1, 0]", 0.25f, [this] { return root->GetComponent<CanvasGroup>()->Alpha(); }, 0.75f},
        {"Box.fill: [0, 1]", 0.25f, [this] { return Picture().FillAmount(); }, 0.25f},
        {"Box.sprite: [One, Two]", 0.6f, [this] { return Picture().GetSprite()->Name() == "Two"; }, 1},
        {"Box.active: {0.5: false}", 0.4f, [this] { return box->IsActiveSelf(); }, 1},
        {"Box.active: {0.5: false}", 0.5f, [this] { return box->IsActiveSelf(); }, 0},
        {"Box.Image.enabled: false", 0, [this] { return Picture().IsEnabled(); }, 0},
    };
    for (const auto& test : cases) {
        // Each case makes a new figure, so none starts from what the one before it left.
        Animate(fmt::format("clip: {{seconds: 1, {}}}", test.track)).Advance(test.time);
        EXPECT_NEAR(test.read(), test.expected, 1e-3) << test.track;
    }
}

TEST_F(AnimatorTest, RefusesWrongContentAtLoad) {
    const std::pair<const char*, const char*> cases[] = {
        {"clip: {Lid.x: 1}", "no node 'Lid'"},
        {"clip: {fill: 1}", "has no Image"},
        {"clip: {Box.sprite: Three}", "no sprite 'Three'"},
        {"clip: {Box.wobble: 1}", "unknown field or property"},
        {"clip: {x: [0, 1]}", "need a clip with 'seconds'"},
        {"clip: {seconds: 1, x: {2: 1}}", "past the end"},
        {"clip: {events: {0: Pong}}", "nothing handles the event 'Pong'"},
        {"clip: {events: {0: Ping(3)}}", "'Ping' with a number"},
        {"states: {A: {then: B}}", "no state 'B'"},
        {"states: {A: {on: N==3}}", "cannot read the condition"},
        {"states: {A: {on: X and}}", "cannot read the condition"},
        {"graph: Missing", "no animator 'Missing'"},
    };
    for (const auto& [fields, message] : cases) {
        // The error comes while the figure is being made, before any time has passed.
        EXPECT_THAT([&] { Animate(fields); }, testing::ThrowsMessage<ContentError>(HasSubstr(message))) << fields;
    }
    // A behaviour attached to a state that the graph does not have is refused in the same way.
    EXPECT_THROW(Animate("states: {A: {}}", "Watcher: {state: B}"), ContentError);
}

TEST_F(AnimatorTest, TriggersLatchUntilUsedAndReachEveryLayer) {
    Animator& animator = Animate(R"(
        states: {Intro: {seconds: 0.5, then: Idle}, Idle: {to: {Path2: Go and Path == 2}}, Path2: {seconds: 0.5, then: Idle}},
        layers: [{Dark: {}, Lit: {on: Go and Path > 1}}])");
    EXPECT_EQ(animator.CurrentState().length, 0.5f);

    // Set during Intro, which does not use it. It must still be set in Idle, where it waits for
    // the other half of the condition.
    animator.SetTrigger("Go");
    Run(1);
    EXPECT_EQ(animator.CurrentState().name, "Idle");
    animator.SetInteger("Path", 2);
    // One trigger moves both layers in the same step, so it may be used up only after each layer
    // has looked at it.
    Step();
    EXPECT_EQ(animator.CurrentState().name, "Path2");
    EXPECT_EQ(animator.CurrentState(1).name, "Lit");
    Run(1);
    // Path is still 2, but the trigger has been used, so Idle is not left again.
    EXPECT_EQ(animator.CurrentState().name, "Idle");

    // An unknown name is reported as a fault and does not throw.
    animator.SetTrigger("Typo");
    EXPECT_THAT(TakeFaults(), ElementsAre(HasSubstr("no parameter 'Typo'")));
}

TEST_F(AnimatorTest, AnyStateFiresWhenItsConditionBecomesTrue) {
    Animator& animator =
        Animate("states: {Idle: {}, Pop: {on: Flag or Again, then: Idle, seconds: 0.5, events: {0: Ping}}}");
    animator.SetBool("Flag", true);
    // Two seconds hold several turns of 0.5 s, yet there is one ping: a flag that merely stays
    // true does not fire again.
    Run(2);
    EXPECT_THAT(Lines(), ElementsAre("ping"));

    // Lowered and raised between two steps, the flag still counts as having become true, which
    // gives the first ping.
    animator.SetBool("Flag", false);
    animator.SetBool("Flag", true);
    Step();
    // The trigger gives the second ping, although the flag already keeps the whole condition true.
    animator.SetTrigger("Again");
    Run(2);
    EXPECT_THAT(Lines(), ElementsAre("ping", "ping"));
}

TEST_F(AnimatorTest, LoopsReportLapsAndAreLeftAtALapsEnd) {
    // The quotes make '7' a text, which Say needs; Count takes the bare 2 as a number.
    Animator& animator = Animate(R"(states: {
        Spin: {loop: 1, Box.dx: [5, 50], events: {0.5: Count(2), end: Say('7'), exit: Say(left)}, to: {Done: Stop and end}},
        Done: {}})",
                                 "Watcher: {state: [Spin, Done]}");
    Run(1.25);
    // Set at 1.25 s, but "and end" holds the state until its lap is complete at 2 s. The half of
    // the second lap therefore still reports "#2".
    animator.SetBool("Stop", true);
    Run(0.5);
    EXPECT_THAT(Lines(), ElementsAre("enter Spin", "#2", "7", "lap 1", "#2"));
    Run(0.25);
    // At the lap's end the order is the clip's end event, the behaviour's update, the clip's exit
    // event, and then the behaviours' exit and enter.
    EXPECT_THAT(Lines(), ElementsAre("7", "lap 2", "left", "exit Spin", "enter Done"));
    // Done does not move the box, so the offset is gone and x is back at its rest.
    EXPECT_EQ(box->Position().x, 10);
}

TEST_F(AnimatorTest, AnInterruptedClipSettlesAndRestFollowsCode) {
    // Hop takes over the tracks and length of Show, and the null removes the alpha track.
    Animator& animator = Animate(R"(states: {
        Show: {seconds: 1, Box.alpha: [0, 0.5], Box.dy: [0, 100]}, Hop: {on: Hop, like: Show, Box.alpha: null}})");
    Run(0.25);
    // Code moves the box while a clip offsets it: 1000 becomes the new rest, and half of Hop adds
    // 50.
    box->SetY(1000);
    animator.SetTrigger("Hop");
    Run(0.5);
    // The interrupted clip had reached 0.125, but it settles at its last key.
    EXPECT_EQ(Picture().Alpha(), 0.5f);
    EXPECT_NEAR(box->Position().y, 1050, 0.01);

    // Rebinding undoes what clips did, so alpha returns to 1, but keeps the y that code had set.
    animator.Rebind();
    EXPECT_EQ(box->Position().y, 1000);
    EXPECT_EQ(Picture().Alpha(), 1);
    EXPECT_EQ(animator.CurrentState().name, "Show");
}

TEST_F(AnimatorTest, StandsStillWhenDisabledOrPausedAndStartsOverWhenReactivated) {
    Animator& animator = Animate("states: {A: {seconds: 1, Box.x: [0, 100]}, B: {on: Flag, Box.y: 0}}");
    Run(0.25);
    // Of all this time just two quarters count: 0.25 s before the animator is disabled, and 0.25 s
    // once it ignores the time scale of 0. That gives x 25 and then 50.
    animator.SetEnabled(false);
    Run(1);
    animator.SetEnabled(true);
    engine->Get<Clock>().SetTimeScale(0);
    Run(1);
    EXPECT_NEAR(box->Position().x, 25, 0.01);
    animator.SetUnscaled(true);
    Run(0.25);
    EXPECT_NEAR(box->Position().x, 50, 0.01);

    animator.SetBool("Flag", true);
    Step();
    // Disabled first, so that deactivating the node must reset the state, the flag and the box
    // even for an animator that is not running.
    animator.SetEnabled(false);
    root->SetActive(false);
    EXPECT_EQ(box->Position(), (Vec2{10, 20}));
    EXPECT_FALSE(animator.GetBool("Flag"));
    EXPECT_EQ(animator.CurrentState().name, "A");
}

TEST_F(AnimatorTest, OneThatStandsStillKeepsTheTimeAndWakesToAParameterOrAPlay) {
    // A has no tracks, so nothing is drawn while it waits. "after 4" means four lengths of 0.5 s,
    // 2 s in all.
    Animator& animator = Animate("states: {A: {seconds: 0.5, to: {B: Go and after 4}}, B: {on: Pop, Box.y: 50}}");
    Run(1);
    EXPECT_NEAR(animator.CurrentState().normalizedTime, 2, 0.05);
    Run(0.5);
    animator.SetBool("Go", true);
    // 1.9 s are 3.8 lengths, still too few; the next 0.2 s pass the fourth.
    Run(0.4);
    EXPECT_EQ(animator.CurrentState().name, "A");
    Run(0.2);
    EXPECT_EQ(animator.CurrentState().name, "B");

    box->SetY(0);
    Run(1);
    animator.SetTrigger("Pop");
    // B is already the current state, so y shows that the trigger entered it anew and wrote its 50
    // again.
    Step();
    EXPECT_EQ(box->Position().y, 50);
    box->SetY(0);
    animator.Play("A");
    // Play counts the time from zero, and Go is still true: 2.1 s are 4.2 lengths.
    Run(2.1);
    EXPECT_EQ(animator.CurrentState().name, "B");
}

TEST_F(AnimatorTest, SurvivesWhatItsCallbacksDo) {
    assets->Add("animator", "Other", "{states: {A: {Box.x: 99}}}");
    // Each hook interferes while A is being left for B; beside it stands the state that must be
    // current afterwards.
    const std::pair<std::function<void(Animator&)>, const char*> cases[] = {
        {[](Animator& animator) { animator.Rebind(); }, "A"},
        {[](Animator& animator) { animator.Play("C"); }, "C"},
        {[](Animator& animator) { animator.SetGraph(nullptr); }, ""},
        {[this](Animator& animator) { animator.SetGraph(assets->Load<AnimatorGraph>("Other")); }, "A"},
    };
    for (const auto& [onExit, state] : cases) {
        journal->onExit = onExit;
        Animator& animator = Animate("states: {A: {seconds: 1, then: B}, B: {Box.y: 0}, C: {}}", "Watcher: {state: A}");
        animator.Advance(1);
        EXPECT_EQ(animator.CurrentState().name, state);
        // B would have set y to 0, so the resting 20 shows that it was not entered after all.
        EXPECT_EQ(box->Position().y, 20);
    }
    Step();
    // The graph set by the last hook moves the box from the next step on.
    EXPECT_EQ(box->Position().x, 99);

    Lines();
    // One advance covers both events, and the first destroys the node: the second must not be
    // called.
    Animate("clip: {seconds: 1, events: {0.1: Close, 0.2: Ping}}").Advance(1);
    EXPECT_THAT(Lines(), IsEmpty());
    // The root is switched off at the same moment as the event, which must still arrive.
    Animate("clip: {seconds: 1, active: {end: false}, events: {end: Ping}}").Advance(1);
    EXPECT_THAT(Lines(), ElementsAre("ping"));
    EXPECT_FALSE(root->IsActiveSelf());
}

TEST_F(AnimatorTest, SkeletonsPlayTracksAndWearSkins) {
    const auto skeleton = Figure(R"(SkeletonAnimation: {animation: In, skins: {Gold: {Box.sprite: Two}},
        animations: {In: {seconds: 0.5, Box.x: [0, 100]}, Sway: {seconds: 1, Box.turn: [0, 40]}}})")
                              .GetComponent<SkeletonAnimation>();
    // The handler starts the next animation from within the completion of the one before.
    skeleton->OnComplete.Add(this, [&](const std::string& name) {
        journal->lines.push_back(name);
        if (name == "In") skeleton->SetAnimation(0, "Sway", true);
    });
    Run(3);
    // In ends at 0.5 s, which leaves 2.5 s for Sway: two completed laps, and a half that turns the
    // box by 20.
    EXPECT_THAT(Lines(), ElementsAre("In", "Sway", "Sway"));
    EXPECT_NEAR(box->Rotation(), 20, 0.01);

    // The skin chosen here is put on by Initialize below, which also undoes the turn and begins
    // again with In.
    skeleton->SetInitialSkin("Gold");
    skeleton->Initialize(true);
    EXPECT_EQ(skeleton->CurrentAnimation(), "In");
    EXPECT_EQ(box->Rotation(), 0);
    EXPECT_EQ(Picture().GetSprite()->Name(), "Two");
    EXPECT_THROW(skeleton->SetAnimation(0, "Out", false), ContentError);
}

TEST_F(AnimatorTest, VideosPrepareThenPlayToTheirEnd) {
    const auto player = Figure("VideoPlayer: {video: {picture: {name: Film}, clip: {seconds: 1, x: [5, 105]}}}")
                            .GetComponent<VideoPlayer>();
    player->OnPrepared.Add(this, [this] { journal->lines.push_back("prepared"); });
    player->OnEnded.Add(this, [this] { journal->lines.push_back("ended"); });
    player->SetSurface(*box);
    player->Prepare();
    // Preparing shows the first picture, x 5, and stays there however long it takes until Play.
    Run(2);
    EXPECT_THAT(Lines(), ElementsAre("prepared"));
    EXPECT_EQ(box->Find("Film")->Position().x, 5);

    player->Play();
    Run(3);
    EXPECT_THAT(Lines(), ElementsAre("ended"));
    player->SetLooping(true);
    player->Play();
    Run(2.5);
    EXPECT_THAT(Lines(), ElementsAre("ended", "ended"));
    // 2.5 s are two ended laps and half of a third, 5 + 50.
    EXPECT_NEAR(box->Find("Film")->Position().x, 55, 0.01);
}

}  // namespace
}  // namespace plexo::test

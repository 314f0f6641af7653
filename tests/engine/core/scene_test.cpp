/*
 * Follows nodes and components from YAML content through their life, and scenes through loading,
 * replacement and teardown. Probe writes each life cycle call into a Trace that the fixture binds
 * in the engine's services, so most tests act, step the engine and compare the order of the lines
 * taken. Enabling and disabling act at once, whereas Start, destruction and scene loads need a
 * step. RestartInstaller binds a handler that tears down the project it may itself belong to,
 * which tests that objects last until the frame ends.
 */
#include <gmock/gmock.h>

#include "tests/support/engine_test.h"

namespace plexo::test {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::ThrowsMessage;
using Trace = std::vector<std::string>;

enum class Suit { Hearts, Spades = 5 };

struct TableConfiguration {
    void Describe(Fields& fields) {
        // Required despite the default value below: a table given as `{}` is an error.
        fields.Required("suit", suit);
        fields.Optional("bets", bets);
    }

    Suit suit{};
    // Keys are read by the enum's names, and the element type sets the range: 255 is accepted, 256
    // refused.
    std::map<Suit, std::vector<std::uint8_t>> bets;
};

struct Probe final : Component {
    void Describe(Fields& fields) override {
        fields.Optional("other", other);
        fields.Optional("table", table);
    }
    // Receives the extra argument given to Instantiate. Probes made without one leave no such
    // line.
    void Construct(int value) { Say("construct " + std::to_string(value)); }
    void Awake() override { Say("awake"); }
    void OnEnable() override { Say("enable"); }
    void Start() override { Say("start"); }
    // Counted instead of traced, so that traces don't depend on how many frames a test runs.
    void Update() override { ++updates; }
    void OnDisable() override { Say("disable"); }
    void OnDestroy() override { Say("destroy"); }
    void Say(const std::string& what) { trace->push_back(GetNode().Name() + ' ' + what); }

    Routine Forever() {
        // Has no end of its own, so once it isn't running, something has stopped it.
        for (;;) co_await Wait::NextFrame();
    }

    Inject<Trace> trace;
    Handle<Probe> other;
    TableConfiguration table;
    int updates = 0;
};
PLEXO_COMPONENT(Probe);

struct RestartAction : Signal<> {};

struct RestartController : Object, IDisposable {
    void Execute() {
        // The load is asked for before the teardown and survives it: Lobby comes up in the rebuilt
        // project.
        scenes->Load("Lobby");
        scenes->DestroyProject();
        // Uses an injected member after the project was destroyed, which works because this
        // controller lives until the end of the frame.
        trace->push_back("handler goes on");
    }
    void Dispose() override { trace->push_back("disposed"); }

    Inject<Scenes> scenes;
    Inject<Trace> trace;
};

struct RestartInstaller final : Installer {
    void InstallBindings(Container& container) override { container.BindHandler<RestartAction, RestartController>(); }
};
PLEXO_COMPONENT(RestartInstaller);

struct SceneTest : EngineTest {
    // Bound by reference, so the engine writes straight into the fixture's member.
    SceneTest() { engine->Services().BindReference(trace); }
    // The engine belongs to the base class and would outlive `trace`. It has to go first, because
    // probes destroyed with it still write there.
    ~SceneTest() override { engine.reset(); }
    // Empties the same vector that the probes refer to, so that each check sees only what is new.
    Trace Take() { return std::exchange(trace, {}); }

    Trace trace;
    Scenes& scenes = engine->Get<Scenes>();
};

TEST_F(SceneTest, AComponentsLifeFromCreationToDestruction) {
    const auto source =
        MakeTemplate("{name: A, components: [Probe], children: [{name: B, active: false, components: [Probe]}]}");
    // These calls happen before any frame runs. B is inactive and stays silent, and Start waits
    // for the next step.
    const Handle<Probe> a = Instantiate<Probe>(Project(), *source, nullptr, 7);
    EXPECT_THAT(Take(), ElementsAre("A construct 7", "A awake", "A enable"));
    Step(2);
    EXPECT_THAT(Take(), ElementsAre("A start"));
    EXPECT_EQ(a->updates, 2);

    // Wakes and enables B at once. B never starts, as its parent is switched off before a frame
    // runs.
    a->GetNode().Find("B")->SetActive(true);
    const RoutineHandle routine = a->StartRoutine(a->Forever());
    a->GetNode().SetActive(false);
    Step();
    EXPECT_THAT(Take(), ElementsAre("B awake", "B enable", "A disable", "B disable"));
    // Switching the node off also stopped its component's routine, and the step added no update.
    EXPECT_FALSE(routine.IsRunning());

    a->GetNode().Destroy();
    // A destroyed component's handle tests false at once, but the object can be reached until Step
    // ends the frame. After that, following the handle throws.
    EXPECT_FALSE(a);
    EXPECT_EQ(a->updates, 2);
    Step();
    EXPECT_THAT(Take(), ElementsAre("A destroy", "B destroy"));
    EXPECT_THROW(*a, EngineError);
}

TEST_F(SceneTest, WhatIsMadeUnderADestroyedNodeNeverWakes) {
    Node& parent = Make("{}");
    // The parent is only marked until the step, so a child can still be made under it. The child
    // goes along without Awake, and so without a disable or destroy line.
    parent.Destroy();
    const Handle<Node> late =
        Make("{components: [{Probe: {other: B}}], children: [{name: B, components: [Probe]}]}", &parent);
    Step();
    EXPECT_FALSE(late.Peek());
    EXPECT_THAT(trace, IsEmpty());
}

TEST_F(SceneTest, AnchorsMarginsAndReparenting) {
    Node& root = Make(R"(
        size: [200, 100]
        scale: 2
        children:
          - {name: Bar, anchor: StretchTop, size: [0, 20], margins: [10, 0, 30, 0]}
          - {name: Turned, position: [5, 5], rotation: 90, scale: 4}
          - {name: Corner, anchor: BottomRight, size: [10, 10], position: [-1, 1]})");
    // In the root's units, x runs from -100 + 10 to 100 - 30 and y from 30 to 50. The scale of 2
    // gives -180 to 140 and 60 to 100.
    EXPECT_EQ(root.Find("Bar")->WorldRect(), (Rect{{-180, 60}, {140, 100}}));
    root.SetSize({400, 100});
    const Handle<Node> corner = root.Find("Corner");
    // The node hangs from the new right edge by its own bottom right corner: 200 - 1 is 199, less
    // 10 is 189, doubled 378 to 398.
    EXPECT_EQ(corner->WorldRect(), (Rect{{378, -98}, {398, -78}}));

    // The new parent is turned by 90 degrees and scaled, yet the node keeps its place in the
    // world, so its own rotation becomes -90.
    corner->SetParent(*root.Find("Turned"));
    EXPECT_LT((corner->WorldRect().min - Vec2{378, -98}).Length(), 0.01f);
    EXPECT_NEAR(corner->Rotation(), -90, 0.01f);
    // `corner` is now a descendant of the root, and a node can't go below itself.
    EXPECT_THROW(root.SetParent(*corner), EngineError);
}

TEST_F(SceneTest, FieldsReferToTheNearestNodeAndToNamedConfigurations) {
    assets->Add(kConfigurationKind, "High", "{suit: Spades, bets: {Hearts: [1, 2]}}");
    Node& root = Make(R"(
        children:
          - {name: Left, children: [{name: Label, components: [Probe]}]}
          - name: Right
            children:
              - {name: Label, components: [{Probe: {other: Left/Label}}]}
              - {name: View, components: [{Probe: {other: Label, table: High}}]})");
    // Two nodes are called Label. View's plain `Label` finds the one beside it under Right, whose
    // own path `Left/Label` leads to the other.
    const Handle<Probe> view = root.Find("View")->GetComponent<Probe>();
    EXPECT_EQ(view->other->GetNode().Parent()->Name(), "Right");
    EXPECT_EQ(view->other->other->GetNode().Parent()->Name(), "Left");
    // `High` is a name where a mapping could stand, so the table is read from the configuration
    // added above.
    EXPECT_EQ(view->table.suit, Suit::Spades);
    EXPECT_THAT(view->table.bets[Suit::Hearts], ElementsAre(1, 2));
}

TEST_F(SceneTest, WrongContentIsAnErrorThatNamesTheFileAndLeavesNothingBehind) {
    // Each text has one mistake, the misspelt `positon` among them. The messages lead with the
    // file and the path of nodes down to the field.
    const std::pair<const char*, const char*> cases[] = {
        {"{components: [Nonsense]}", "test.yaml: Test: unknown component 'Nonsense'"},
        {"{children: [{name: A, positon: 1}]}", "test.yaml: Test > A: unknown field 'positon'"},
        {"{components: [{Probe: {other: Nobody}}]}", "Test > Probe > other: there is no node 'Nobody'"},
        {"{components: [{Probe: {other: A}}], children: [{name: A}]}", "has no Probe"},
        {"{components: [{Probe: {other: A}}], children: [{name: A}, {name: A}]}", "more than one node"},
        {"{components: [{Probe: {table: {}}}]}", "the field 'suit' is missing"},
        {"{components: [{Probe: {table: {suit: Clubs}}}]}", "is not one of: Hearts Spades"},
        {"{components: [{Probe: {table: {suit: 0, bets: {Spades: [256]}}}}]}", "256 is out of range"},
        {"{components: [{Probe: {table: Low}}]}", "there is no configuration 'Low'"},
    };
    for (const auto& [yaml, message] : cases) {
        EXPECT_THAT([&] { Make(yaml); }, ThrowsMessage<ContentError>(HasSubstr(message)));
    }
    // Nodes built before the mistake was met are gone by the end of the frame, and none of them
    // woke.
    Step();
    EXPECT_EQ(scenes.Project().ChildCount(), 0u);
    EXPECT_THAT(trace, IsEmpty());
}

TEST_F(SceneTest, LoadsAreHeldAddedUnloadedAndMayFail) {
    assets->Add(Scene::kKind, "Loader", "{components: [Probe]}");
    assets->Add(Scene::kKind, "Lobby", "{components: [Probe]}");
    // Doesn't throw for an unknown scene; the error is found on the operation once it is done.
    const auto missing = scenes.Load("Nowhere");
    scenes.Load("Loader");
    const auto lobby = scenes.Load("Lobby", LoadMode::Additive);
    lobby->SetAllowActivation(false);
    Step(10);
    EXPECT_TRUE(missing->IsDone() && missing->Error());
    // A held load stops at 0.9, and its probe hasn't woken.
    EXPECT_EQ(lobby->Progress(), 0.9f);
    EXPECT_THAT(Take(), ElementsAre("Loader awake", "Loader enable", "Loader start"));

    lobby->SetAllowActivation(true);
    scenes.Unload("Loader");
    Step(2);
    // The waiting scene comes in before the old one goes, so Lobby is there to become the active
    // scene.
    EXPECT_THAT(Take(), ElementsAre("Lobby awake", "Lobby enable", "Lobby start", "Loader disable", "Loader destroy"));
    EXPECT_EQ(scenes.Active()->Name(), "Lobby");
}

TEST_F(SceneTest, ALoadIsBuiltWhileTheOldSceneShowsAndReplacesItOnceItsPreparationIsDone) {
    assets->Add(Scene::kKind, "Loader", "{components: [Probe]}");
    assets->Add(kConfigurationKind, "High", "{suit: Spades}");
    assets->Add(Scene::kKind, "Lobby", "{components: [{Probe: {table: High}}], children: [{components: [Probe]}]}");
    scenes.Load("Loader");
    Step(2);
    Take();

    auto work = std::make_shared<AsyncOperation>();
    std::vector<NamedAsset> named;
    scenes.OnPreparing.Add(this, [&](const std::shared_ptr<ScenePreparation>& preparation) {
        named = preparation->named;
        // The load can't finish until this operation completes. `work` is captured by reference,
        // so a later load takes whichever one it then holds.
        preparation->work.push_back(work);
    });
    const auto lobby = scenes.Load("Lobby");
    Step(3);
    // Before any of its nodes wake, the load tells which assets its content names: here the
    // configuration `High`, with the type it will be read as.
    ASSERT_EQ(named.size(), 1u);
    EXPECT_EQ(named[0].type, &kTypeOf<TableConfiguration>);
    EXPECT_FALSE(lobby->IsDone());
    EXPECT_EQ(scenes.Active()->Name(), "Loader");
    // Lobby can't be found and has traced nothing, although its load is well under way.
    EXPECT_FALSE(scenes.Find("Lobby"));
    EXPECT_THAT(trace, IsEmpty());

    work->Complete();
    Step();
    EXPECT_TRUE(lobby->IsDone());
    // The change takes a single step. The old scene is destroyed before the new one wakes, and all
    // nodes wake before the first is enabled. The unnamed child goes by "Node".
    EXPECT_THAT(Take(), ElementsAre("Loader disable", "Loader destroy", "Lobby awake", "Node awake", "Lobby enable",
                                    "Node enable", "Lobby start", "Node start"));
    EXPECT_EQ(scenes.Active()->Name(), "Lobby");
    EXPECT_EQ(scenes.Active()->GetComponent<Probe>()->table.suit, Suit::Spades);

    // A restart while a load waits takes the nodes made ahead along; the load then builds them again.
    work = std::make_shared<AsyncOperation>();
    scenes.Load("Loader");
    Step(2);
    scenes.DestroyProject();
    // Teardown disables the scene at once; destroying it waits for the step, which then brings in
    // Loader.
    EXPECT_THAT(Take(), ElementsAre("Lobby disable", "Node disable"));
    work->Complete();
    Step();
    EXPECT_THAT(Take(), ElementsAre("Lobby destroy", "Node destroy", "Loader awake", "Loader enable", "Loader start"));
}

TEST_F(SceneTest, TheProjectIsTornDownAndRebuiltFromInsideItsOwnHandler) {
    assets->Add(Template::kKind, "Project/Restart", "{components: [RestartInstaller]}");
    assets->Add(Scene::kKind, "Lobby", "{components: [Probe]}");
    scenes.Load("Lobby");
    Step(2);
    Take();

    const Handle<RestartController> old = Project().Resolve<RestartController>();
    // The scene's container has no handler of its own, so firing here reaches the project's, from
    // inside the project about to be destroyed.
    scenes.Active()->GetContainer().Resolve<RestartAction>().Fire();
    Step(2);
    // Lobby is disabled inside the handler, which then runs to its end. Destruction and disposal
    // follow, and only then does the new Lobby wake.
    EXPECT_THAT(Take(), ElementsAre("Lobby disable", "handler goes on", "Lobby destroy", "disposed", "Lobby awake",
                                    "Lobby enable", "Lobby start"));
    EXPECT_FALSE(old.Peek());
}

TEST_F(SceneTest, ATemplatesInstallersLiveAsLongAsItsNode) {
    Node& bonus = Make("{components: [RestartInstaller]}");
    // An installer on a node binds into that node's container, which the project can't see.
    EXPECT_TRUE(bonus.GetContainer().TryResolve<RestartController>());
    EXPECT_FALSE(Project().TryResolve<RestartController>());
    bonus.Destroy();
    Step();
    // Had the handler outlived its node, "handler goes on" would be traced as well. A firing that
    // no one receives is no error here.
    Project().Resolve<RestartAction>().Fire();
    EXPECT_THAT(Take(), ElementsAre("disposed"));
}

}  // namespace
}  // namespace plexo::test

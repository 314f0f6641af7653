/*
 * Tests how containers find, share and dispose of objects, and how they tie signals to handlers.
 * The small types above the tests ask for each other through Inject members, which a container
 * fills when it creates them. Several tests bind a Trace in the project container, where child
 * containers find it too and where it outlasts them. Disposal is put off to the end of the frame,
 * so those tests call Step before they look at its effects.
 */
#include <gmock/gmock.h>

#include "tests/support/engine_test.h"

namespace plexo::test {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::ThrowsMessage;
using ContainerTest = EngineTest;
using Trace = std::vector<std::string>;

struct PlayAction : Signal<int> {};

struct IWallet {
    virtual ~IWallet() = default;
    int credits = 0;
};

struct Bank;
struct Wallet : Object, IWallet {
    // Bank is only declared at this point; it asks for an IWallet in turn, which closes the cycle.
    Inject<Bank> bank;
};
struct Bank : Object {
    Inject<IWallet> wallet;
};
struct OtherWallet : IWallet {};

struct PlayController : Object {
    // The run count tells a kept controller from a fresh one: a second call with 20 gives 22 on
    // the first kind and 21 on the second.
    void Execute(int bet) { trace->push_back("play " + std::to_string(bet + ++runs)); }
    Inject<Trace> trace;
    int runs = 0;
};

template <char Name>
struct Hooked : Object, IInitializable, ITickable, IDisposable, ILateDisposable {
    void Initialize() override { Say("init"); }
    void Tick() override { Say("tick"); }
    void Dispose() override { Say("dispose"); }
    void LateDispose() override { Say("late"); }
    void Say(const char* what) { trace->push_back(what + std::string{' ', Name}); }
    Inject<Trace> trace;
};

TEST_F(ContainerTest, CyclesResolveAndSinglesAreSharedAcrossBindings) {
    Project().Bind<Wallet, IWallet>();
    Project().Bind<Wallet>();
    Project().Bind<Bank>();

    Wallet& wallet = NewContainer().Resolve<Wallet>();
    // Both Wallet bindings lead to one object. The cast is needed because the IWallet part may lie
    // at another address than the Wallet.
    EXPECT_EQ(&*wallet.bank->wallet, static_cast<IWallet*>(&wallet));
}

TEST_F(ContainerTest, AMissingOrDoubleBindingNamesTheTypeAndWhoAsked) {
    const auto create = [&] { Project().Create<Bank>(); };
    EXPECT_THAT(create, ThrowsMessage<EngineError>("No binding for IWallet, asked for by Bank"));

    Project().Bind<Wallet, IWallet>();
    Project().Bind<OtherWallet, IWallet>();
    EXPECT_THAT(create, ThrowsMessage<EngineError>("More than one binding for IWallet, asked for by Bank"));
    // Made without a container, Bank has nothing to fill its wallet from.
    EXPECT_THROW(Bank{}, EngineError);
}

TEST_F(ContainerTest, LifetimesIdsAndOverrides) {
    struct Consumer {
        Inject<IWallet> shared, fresh{"fresh"}, cached{"cached"};
        InjectOptional<Bank> bank;
        InjectAll<IWallet> all;
    };
    Project().Bind<OtherWallet, IWallet>();
    Container& child = NewContainer();
    child.Bind<Wallet, IWallet>();
    // Takes the place of the Wallet binding above. A second Bind would make `shared` ambiguous.
    child.Rebind<OtherWallet, IWallet>();
    child.Bind<OtherWallet, IWallet>().WithId("fresh").Transient();
    child.Bind<OtherWallet, IWallet>().WithId("cached").Cached();

    const auto a = child.Create<Consumer>(), b = child.Create<Consumer>();
    EXPECT_EQ(&*a->shared, &*b->shared);
    // The child's own binding hides the project's for a single request.
    EXPECT_NE(&*a->shared, &Project().Resolve<IWallet>());
    EXPECT_NE(&*a->fresh, &*b->fresh);
    EXPECT_EQ(&*a->cached, &*b->cached);
    EXPECT_NE(&*a->cached, &*a->shared);
    EXPECT_FALSE(a->bank);
    // InjectAll does gather from the parent: one binding there and the rebound one here. Those
    // with an id are left out.
    EXPECT_EQ((*a->all).size(), 2u);
}

TEST_F(ContainerTest, HooksRunInOrderAndDisposalWaitsForTheEndOfTheFrame) {
    Project().BindValue(Trace());
    Container& child = NewContainer();
    child.Bind<Hooked<'a'>>();
    child.Bind<Hooked<'b'>>();
    // Binding the same type again adds no second object and no second round of hooks, so "init b"
    // appears once.
    child.Bind<Hooked<'b'>>();
    child.Bind<Hooked<'c'>>().WithoutHooks();
    child.Start();
    Step();

    struct Outsider {
        Inject<Hooked<'a'>> service;
    };
    const auto outsider = child.Create<Outsider>();
    // Only marks the child: the service still answers until Step, which disposes in reverse order
    // of binding and runs every Dispose before the first LateDispose.
    child.Dispose();
    outsider->service->Say("still");
    Step();

    EXPECT_THAT(Project().Resolve<Trace>(), ElementsAre("init a", "init b", "tick a", "tick b", "still a", "dispose b",
                                                        "dispose a", "late b", "late a"));
    EXPECT_THROW(outsider->service->Say("gone"), EngineError);
}

TEST_F(ContainerTest, AChildsHandlerRunsInAdditionAndGoesWithIt) {
    Project().BindValue(Trace());
    Project().BindHandler<PlayAction, PlayController>();
    Container& scene = NewContainer();
    // Adds to the project's handler instead of replacing it. Being transient, it starts from zero
    // runs at each firing.
    scene.BindHandler<PlayAction, PlayController>().Transient();
    scene.Start();
    Trace& trace = Project().Resolve<Trace>();
    PlayAction& play = Project().Resolve<PlayAction>();
    play.Add(this, [&] { trace.push_back("heard"); });

    // Handlers run before listeners, the project's first: 10 gives "play 11" twice, then "heard".
    play.Fire(10);
    play.Fire(20);
    scene.Dispose();
    Step();
    play.Fire(30);
    EXPECT_THAT(trace, ElementsAre("play 11", "play 11", "heard", "play 22", "play 21", "heard", "play 33", "heard"));
}

TEST_F(ContainerTest, ADeclaredSignalIsTheContainersOwnAndMayRequireAReceiver) {
    Container& child = NewContainer();
    // Gives the child a signal apart from the project's, so the demand for a receiver leaves the
    // project's firing alone.
    child.Declare<PlayAction>();
    child.RequireReceiver<PlayAction>();

    Project().Resolve<PlayAction>().Fire(1);
    EXPECT_THAT([&] { child.Resolve<PlayAction>().Fire(1); },
                ThrowsMessage<EngineError>(HasSubstr("Signal 'PlayAction' was fired but no handlers")));
}

TEST_F(ContainerTest, ACreatedObjectOutlivesItsLastOwnerUntilTheEndOfTheFrame) {
    // The returned owner is a temporary that dies with this statement, yet the handle stays valid
    // until the frame ends.
    const Handle<Object> state = Project().Create<Object>().get();
    EXPECT_TRUE(state);
    Step();
    EXPECT_FALSE(state);
    EXPECT_THROW(*state, EngineError);
}

}  // namespace
}  // namespace plexo::test

/*
 * Drives a small state machine that is installed on a node and resolved from that node's
 * container. The machine keeps every state it creates, so a test can call into one that has
 * already been left and count how many were made. The second half of the file checks that an
 * installed actor resolves to the same object by its own type and by its interface.
 */
#include "games/common/state_machine.h"

#include <gmock/gmock.h>

#include "games/common/actor_installer.h"
#include "tests/support/engine_test.h"

namespace plexo::games {
namespace {

enum class Act { Intro, Prize, Exit };

/// Only a prize waits to be ended.
struct ActState final : AbstractState<Act> {
    using AbstractState::AbstractState;
    using AbstractState::NextState;

    void Execute() override {
        // Intro and Exit move on as soon as they run, so the machine comes to rest on a prize.
        if (Type() != Act::Prize) NextState();
    }
};

class Play final : public AbstractStateMachine<Act> {
public:
    std::vector<std::shared_ptr<ActState>> states;

private:
    std::shared_ptr<AbstractState<Act>> CreateState(Act type) override {
        // The new state is stored before it is returned, so NextState already counts it: Intro
        // makes one, the two prizes make three.
        return states.emplace_back(_container->Create<ActState>(type));
    }

    void NextState() override {
        // Exit also asks for the next state when it runs; without this check the machine would
        // keep entering Exit.
        if (State() != Act::Exit) GoToState(states.size() < 3 ? Act::Prize : Act::Exit);
    }

    Inject<Container> _container;
};

struct IPlayView {
    virtual ~IPlayView() = default;
};

struct PlayView final : Component, IPlayView {
    Inject<Play> play;
};
PLEXO_COMPONENT(PlayView);

class PlayInstaller final : public ActorInstaller<PlayView> {
    void OptionalInstalls(Container& container) override { container.Bind<Play>(); }
};
PLEXO_COMPONENT(PlayInstaller);

class PlayContractInstaller final : public ActorInstaller<PlayView, IPlayView> {
    void OptionalInstalls(Container& container) override { container.Bind<Play>(); }
};
PLEXO_COMPONENT(PlayContractInstaller);

using StateMachineTest = test::EngineTest;

TEST_F(StateMachineTest, RunsAFreshStateForEachStepAndIgnoresThoseItHasLeft) {
    Play& play = *Make("components: [PlayInstaller, PlayView]").GetContainer().Resolve<PlayView>().play;
    EXPECT_EQ(play.State(), Act::Prize);
    EXPECT_EQ(play.LastState(), Act::Intro);

    play.states.at(1)->NextState();
    // This state was left by the call above. If the second call counted, the three stored states
    // would send the machine to Exit.
    play.states.at(1)->NextState();
    EXPECT_EQ(play.State(), Act::Prize);

    play.states.at(2)->NextState();
    EXPECT_EQ(play.State(), Act::Exit);
    EXPECT_EQ(play.states.size(), 4);
}

TEST_F(StateMachineTest, AnActorIsBoundAsItselfAndAsEachOfItsContracts) {
    Node& actor = Make("components: [PlayContractInstaller, PlayView]");
    PlayView& view = *actor.GetComponent<PlayView>();
    EXPECT_EQ(&actor.GetContainer().Resolve<PlayView>(), &view);
    // The interface is a second base of PlayView, so the cast yields the address of that base part
    // for the comparison.
    EXPECT_EQ(&actor.GetContainer().Resolve<IPlayView>(), static_cast<IPlayView*>(&view));
}

}  // namespace
}  // namespace plexo::games

/*
 * Drives a small state machine whose states A, B and C write their names when entered, so one
 * string shows the path taken. Parameters are known by the numbers the Add calls return, and
 * changing one can move the machine at once.
 */
#include "foundation/finite_state_machine.h"

#include <gmock/gmock.h>

#include "foundation/exceptions.h"

namespace plexo::test {
namespace {

class StateMachineTest : public testing::Test {
protected:
    StateMachineTest() {
        for (const char* name : {"A", "B", "C"}) machine.AddState(name, [this, name] { entered += name; });
        machine.SetInitialState("A");
    }

    FiniteStateMachine machine{"Reels"};
    const int stop = machine.AddTriggerParameter("stop");
    const int kind = machine.AddIntParameter("kind", 5);
    std::string entered;
};

TEST_F(StateMachineTest, ATriggerWaitsForADestinationThatCanTakeItAndIsThenSpent) {
    // Conditions between the same two states must hold together. With kind at 5 the trigger waits;
    // 2 takes it to C, whose action transition leads straight back to A; -1 then moves nothing, as
    // the trigger is spent, until it is set again.
    machine.AddTiggerTransition("A", "B", stop);
    machine.AddIntTransition("A", "B", kind, 0, ConditionType::LessInt);
    machine.AddTiggerTransition("A", "C", stop);
    machine.AddIntTransition("A", "C", kind, 2, ConditionType::EqualsInt);
    machine.AddOnActionTransition("C", "A");
    machine.Start();

    machine.SetTriggerValue(stop);
    EXPECT_EQ(entered, "A");
    machine.SetIntValue(kind, 2);
    machine.SetIntValue(kind, -1);
    EXPECT_EQ(entered, "ACA");
    machine.SetTriggerValue(stop);
    EXPECT_EQ(entered, "ACAB");
}

TEST_F(StateMachineTest, TheDestinationAddedFirstWinsAndAnActionMaySetParameters) {
    const int bonus = machine.AddBoolParameter("bonus");
    // D writes no name. Its action clears bonus while the machine is still entering D, and that
    // alone takes it on to C.
    machine.AddState("D", [&] { machine.SetBoolValue(bonus, false); });
    machine.AddBoolTransition("A", "D", bonus, ConditionType::TrueBool);
    machine.AddBoolTransition("A", "B", bonus, ConditionType::TrueBool);
    machine.AddBoolTransition("D", "C", bonus, ConditionType::FalseBool);
    machine.Start();

    // Setting a bool on the int parameter moves nothing and does not throw.
    machine.SetBoolValue(kind, true);
    EXPECT_EQ(entered, "A");
    machine.SetBoolValue(bonus, true);
    EXPECT_EQ(entered, "AC");
}

TEST_F(StateMachineTest, MistakesNameTheMachine) {
    const auto fails = [](const char* text) {
        return testing::ThrowsMessage<FiniteStateMachineException>(testing::StrEq(text));
    };
    EXPECT_THAT([&] { machine.AddOnActionTransition("A", "Z"); }, fails("State Zdon't exist, FSM:Reels"));
    EXPECT_THAT([&] { machine.AddTiggerTransition("A", "B", kind); }, fails("Don't exist parameter 2, FSM:Reels"));

    machine.AddTiggerTransition("A", "B", stop);
    EXPECT_THAT([&] { machine.SetTriggerValue(stop); }, fails("FiniteStateMachine not initialized, FSM:Reels"));
    machine.Start();
    EXPECT_THAT([&] { machine.Start(); }, fails("Already started, FSM:Reels"));

    // Takes the unknown name without throwing but leaves the machine stopped, so both Start and
    // SetIntValue fail afterwards.
    machine.SetInitialState("Z");
    EXPECT_THAT([&] { machine.Start(); }, fails("Initial state is null, FSM:Reels"));
    EXPECT_THROW(machine.SetIntValue(kind, 1), FiniteStateMachineException);
}

}  // namespace
}  // namespace plexo::test

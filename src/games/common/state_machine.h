// A state machine whose states are controllers: each is made afresh, runs once, and says when it is done.
#pragma once

#include <memory>
#include <utility>

#include "plexo.h"

namespace plexo::games {

template <class StateType>
class AbstractState : public Object {
public:
    explicit AbstractState(StateType type) : _type(type) {}

    StateType Type() const { return _type; }
    virtual void Execute() = 0;

    Event<> Ended;

protected:
    /// Does nothing once the machine has moved on.
    void NextState() { Ended.Fire(); }

private:
    StateType _type;
};

/// Bind it, and it enters its default state when its container starts.
template <class StateType>
class AbstractStateMachine : public Object, public IInitializable {
public:
    void Initialize() override { GoToState(_defaultStateType); }

    StateType State() const { return _state ? _state->Type() : _defaultStateType; }
    StateType LastState() const { return _lastState; }

protected:
    explicit AbstractStateMachine(StateType defaultStateType = {})
        : _defaultStateType(defaultStateType), _lastState(defaultStateType) {}

    /// Executes the new state inside the call.
    void GoToState(StateType type) {
        const std::shared_ptr<AbstractState<StateType>> next = CreateState(type);
        if (_state) _state->Ended.RemoveAll(this);
        _lastState = State();
        _state = next;
        next->Ended.Add(this, &AbstractStateMachine::NextState);
        next->Execute();
    }

private:
    /// Make it with Container::Create, which keeps a state that has ended alive until the frame's end.
    virtual std::shared_ptr<AbstractState<StateType>> CreateState(StateType type) = 0;
    /// The current state has ended: go to the next, or stay for good.
    virtual void NextState() = 0;

    StateType _defaultStateType;
    StateType _lastState;
    std::shared_ptr<AbstractState<StateType>> _state;
};

}  // namespace plexo::games

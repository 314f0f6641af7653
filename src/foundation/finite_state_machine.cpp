#include "foundation/finite_state_machine.h"

#include "foundation/exceptions.h"

namespace plexo::foundation {

void FiniteStateMachine::AddState(const std::string& name, std::function<void()> action) {
    if (_states.contains(name)) Fail("State " + name + " already exists");
    _states[name] = std::make_unique<State>(State{std::move(action)});
}

void FiniteStateMachine::SetInitialState(const std::string& name) {
    _current = _states.contains(name) ? &GetState(name) : nullptr;
}

int FiniteStateMachine::Add(Kind kind, const std::string& name, double value) {
    for (const Parameter& parameter : _parameters) {
        if (parameter.kind == kind && parameter.name == name) Fail("Parameter " + name + " already exists");
    }
    _parameters.push_back({kind, name, value});
    // From 1, so that a key that was never assigned names nothing.
    return static_cast<int>(_parameters.size());
}

void FiniteStateMachine::AddBoolTransition(const std::string& origin, const std::string& destination, int key,
                                           ConditionType condition) {
    AddTransition(origin, destination, Kind::Bool, {condition, key});
}

void FiniteStateMachine::AddIntTransition(const std::string& origin, const std::string& destination, int key, int value,
                                          ConditionType condition) {
    AddTransition(origin, destination, Kind::Int, {condition, key, static_cast<double>(value)});
}

void FiniteStateMachine::AddFloatTransition(const std::string& origin, const std::string& destination, int key,
                                            float value, ConditionType condition) {
    AddTransition(origin, destination, Kind::Float, {condition, key, value});
}

void FiniteStateMachine::AddTiggerTransition(const std::string& origin, const std::string& destination, int key) {
    AddTransition(origin, destination, Kind::Trigger, {ConditionType::Trigger, key});
}

void FiniteStateMachine::AddOnActionTransition(const std::string& origin, const std::string& destination) {
    AddTransition(origin, destination, std::nullopt, {ConditionType::OnActionEnded});
}

void FiniteStateMachine::AddTransition(const std::string& origin, const std::string& destination,
                                       std::optional<Kind> kind, Condition condition) {
    std::vector<Route>& routes = GetState(origin).routes;
    State* const target = &GetState(destination);
    if (kind && !Has(*kind, condition.key)) Fail("Don't exist parameter " + std::to_string(condition.key));

    const auto found = std::ranges::find(routes, target, &Route::destination);
    Route& route = found != routes.end() ? *found : routes.emplace_back(Route{target});
    route.conditions.push_back(condition);
}

FiniteStateMachine::State& FiniteStateMachine::GetState(const std::string& name) {
    const auto found = _states.find(name);
    if (found == _states.end()) Fail("State " + name + "don't exist");
    return *found->second;
}

bool FiniteStateMachine::Has(Kind kind, int key) const {
    return key >= 1 && key <= std::ssize(_parameters) && _parameters[key - 1].kind == kind;
}

void FiniteStateMachine::Start() {
    if (!_current) Fail("Initial state is null");
    if (std::exchange(_started, true)) Fail("Already started");
    EnterCurrentState();
}

void FiniteStateMachine::Set(Kind kind, int key, double value) {
    if (!Has(kind, key)) {
        return Log::Warning("Parameter with hash {} dont' exist for {}, FSM:{}", key, EnumName(kind), _name);
    }
    _parameters[key - 1].value = value;
    Evaluate();
}

bool FiniteStateMachine::Holds(const Condition& condition) const {
    using enum ConditionType;
    const double value = condition.key > 0 ? _parameters[condition.key - 1].value : 0;
    switch (condition.type) {
        case OnActionEnded: return true;
        case TrueBool:
        case Trigger: return value != 0;
        case FalseBool: return value == 0;
        case GreaterFloat:
        case GreaterInt: return value > condition.value;
        case GreaterEqualsInt: return value >= condition.value;
        case EqualsInt: return value == condition.value;
        case LessEqualsInt: return value <= condition.value;
        case LessFloat:
        case LessInt: return value < condition.value;
    }
    return false;
}

void FiniteStateMachine::EnterCurrentState() {
    if (!_started) Fail("FiniteStateMachine not initialized");
    if (_current->action) _current->action();
    Evaluate();
}

void FiniteStateMachine::Evaluate() {
    if (!_current) Fail("_currentStateMachineState is null");
    for (const Route& route : _current->routes) {
        if (!std::ranges::all_of(route.conditions, [&](const Condition& condition) { return Holds(condition); }))
            continue;

        for (const Condition& condition : route.conditions) {
            if (condition.type == ConditionType::Trigger) _parameters[condition.key - 1].value = 0;
        }
        _current = route.destination;
        return EnterCurrentState();
    }
}

void FiniteStateMachine::Fail(const std::string& problem) const {
    throw FiniteStateMachineException(problem + ", FSM:" + _name);
}

}  // namespace plexo::foundation

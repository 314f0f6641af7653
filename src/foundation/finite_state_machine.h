#pragma once

#include "plexo.h"

namespace plexo::foundation {

enum class ConditionType {
    OnActionEnded,
    GreaterFloat,
    LessFloat,
    TrueBool,
    FalseBool,
    GreaterInt,
    GreaterEqualsInt,
    EqualsInt,
    LessEqualsInt,
    LessInt,
    Trigger,
};

/// A synchronous state machine driven by parameters: setting one follows every transition that now holds.
///
/// The transitions added for one origin and destination must all hold; destinations are tried in the order they were
/// first added. A trigger stays set until a transition that uses it is taken.
class FiniteStateMachine {
public:
    explicit FiniteStateMachine(std::string name) : _name(std::move(name)) {}

    /// The action runs each time the state is entered.
    void AddState(const std::string& name, std::function<void()> action = {});
    void SetInitialState(const std::string& name);

    // Each returns the key by which transitions and setters know the parameter.
    int AddBoolParameter(const std::string& name, bool value = false) { return Add(Kind::Bool, name, value); }
    int AddIntParameter(const std::string& name, int value = 0) { return Add(Kind::Int, name, value); }
    int AddFloatParameter(const std::string& name, float value = 0) { return Add(Kind::Float, name, value); }
    int AddTriggerParameter(const std::string& name, bool set = false) { return Add(Kind::Trigger, name, set); }

    void AddBoolTransition(const std::string& origin, const std::string& destination, int key, ConditionType condition);
    void AddIntTransition(const std::string& origin, const std::string& destination, int key, int value,
                          ConditionType condition);
    void AddFloatTransition(const std::string& origin, const std::string& destination, int key, float value,
                            ConditionType condition);
    void AddTiggerTransition(const std::string& origin, const std::string& destination, int key);
    /// Taken as soon as the origin's action has returned.
    void AddOnActionTransition(const std::string& origin, const std::string& destination);

    void Start();
    void SetBoolValue(int key, bool value) { Set(Kind::Bool, key, value); }
    void SetIntValue(int key, int value) { Set(Kind::Int, key, value); }
    void SetFloatValue(int key, float value) { Set(Kind::Float, key, value); }
    void SetTriggerValue(int key) { Set(Kind::Trigger, key, true); }

private:
    enum class Kind { Bool, Int, Float, Trigger };

    // A double holds every kind of value exactly.
    struct Parameter {
        Kind kind;
        std::string name;
        double value;
    };
    struct Condition {
        ConditionType type;
        int key = -1;
        double value = 0;
    };
    struct State;
    struct Route {
        State* destination;
        std::vector<Condition> conditions;
    };
    struct State {
        std::function<void()> action;
        std::vector<Route> routes;
    };

    int Add(Kind kind, const std::string& name, double value);
    void AddTransition(const std::string& origin, const std::string& destination, std::optional<Kind> kind,
                       Condition condition);
    State& GetState(const std::string& name);
    bool Has(Kind kind, int key) const;
    void Set(Kind kind, int key, double value);
    bool Holds(const Condition& condition) const;
    void EnterCurrentState();
    void Evaluate();
    [[noreturn]] void Fail(const std::string& problem) const;

    std::string _name;
    std::vector<Parameter> _parameters;
    std::map<std::string, std::unique_ptr<State>> _states;
    State* _current = nullptr;
    bool _started = false;
};

}  // namespace plexo::foundation

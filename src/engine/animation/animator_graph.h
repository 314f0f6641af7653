#pragma once

#include "engine/animation/clip.h"

namespace plexo::engine {

/// States with their clips, and the transitions between them. docs/animation.md has the written form.
class AnimatorGraph {
public:
    static constexpr std::string_view kKind = "animator";

    struct Parameter {
        std::string name;
        int initial = 0;
    };

    struct Condition {
        enum class Test { Equal, NotEqual, Less, Greater, AtMost, AtLeast };

        std::size_t parameter = 0;
        Test test = Test::NotEqual;
        int value = 0;

        bool HoldsFor(int actual) const;
    };

    struct Transition {
        std::size_t target = 0;
        std::vector<Condition> conditions;
        /// The normalised time that the state being left must have reached.
        float exitTime = 0;
    };

    struct State {
        std::string name;
        Clip clip;
        std::vector<Transition> transitions;
    };

    /// Starts in its first state.
    struct Layer {
        std::vector<State> states;
        std::vector<Transition> fromAnyState;
    };

    struct Place {
        std::size_t layer;
        std::size_t state;
    };

    explicit AnimatorGraph(const AssetEntry& entry);
    /// Takes a graph's fields from among others.
    explicit AnimatorGraph(Fields& fields) { Describe(fields); }

    void Describe(Fields& fields);

    const std::vector<Parameter>& Parameters() const { return _parameters; }
    const std::vector<Layer>& Layers() const { return _layers; }
    std::optional<std::size_t> FindParameter(std::string_view name) const;
    std::optional<Place> FindState(std::string_view name) const;

private:
    void ReadLayer(const Field& field);
    void ReadTransitions(const Field& field, std::size_t target, std::vector<Transition>& transitions);
    std::size_t DeclareParameter(std::string_view name);

    std::vector<Parameter> _parameters;
    std::vector<Layer> _layers;
};

}  // namespace plexo::engine

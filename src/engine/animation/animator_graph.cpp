/*
 * Turns the written form of an animator graph into parameters, layers, states and transitions that
 * point at each other by index. Describe hands each part of the content to a reader, and every
 * layer goes through ReadLayer except the one made from a lone clip. ReadLayer merges a state with
 * the one it is like, lets ReadClip take the clip out of the result and passes conditions to
 * ReadTransitions, a small parser working word by word. Parameters come into being when first
 * mentioned, so conditions and the parameter list share DeclareParameter.
 */
#include "engine/animation/animator_graph.h"

#include <fmt/format.h>

#include "engine/animation/written_number.h"
#include "platform/text/strings.h"

namespace plexo::engine {
namespace {

using Test = AnimatorGraph::Condition::Test;

constexpr std::array<std::string_view, 4> kStateFields{"on", "to", "then", "like"};
constexpr std::pair<std::string_view, Test> kTests[] = {{"==", Test::Equal},  {"!=", Test::NotEqual},
                                                        {"<", Test::Less},    {">", Test::Greater},
                                                        {"<=", Test::AtMost}, {">=", Test::AtLeast}};

/// Hands a field over as it is written.
struct Reader {
    std::function<void(const Field&)> read;
};

void ReadField(const Field& field, Reader& reader) {
    reader.read(field);
}

// Lets a callback read a field in place, so that Describe can handle parts that fill several
// members at once.
void WithField(Fields& fields, std::string_view name, std::function<void(const Field&)> read) {
    Reader reader{std::move(read)};
    fields.Optional(name, reader);
}

// The index counts states as written. ReadLayer adds them in that same order, so the index also
// fits Layer::states, even for a state further down that has not been read yet.
std::size_t StateIndex(const Field& field, const Json::Object& states, std::string_view name) {
    const auto found = std::ranges::find(states, name, &Json::Member::key);
    if (found == states.end()) field.Fail(fmt::format("there is no state '{}'", name));
    return found - states.begin();
}

/// The state's fields on top of those of the earlier state that it is like.
Json WithInherited(const Field& state, const Json::Object& earlier) {
    const Json* const like = state.Value().Find("like");
    if (!like) return state.Value();
    std::string name;
    ReadField(state.Inner(*like, "like"), name);
    // Only states above this one can be found here, so a circle of `like` is impossible. They were
    // stored already merged, so a chain works: C like B like A gives C the fields of A too.
    Json merged = earlier[StateIndex(state, earlier, name)].value;
    JsonMemberIndex members(merged);
    // Members are replaced whole, not merged key by key. Writing null over an inherited track
    // removes it, because ReadClip passes over null tracks.
    for (const auto& [key, value] : state.Members()) members.Set(key, value);
    return merged;
}

}  // namespace

bool AnimatorGraph::Condition::HoldsFor(int actual) const {
    switch (test) {
        case Test::Equal: return actual == value;
        case Test::NotEqual: return actual != value;
        case Test::Less: return actual < value;
        case Test::Greater: return actual > value;
        case Test::AtMost: return actual <= value;
        case Test::AtLeast: return actual >= value;
    }
    return false;
}

AnimatorGraph::AnimatorGraph(const AssetEntry& entry) {
    ReadEntry(entry, *this);
    // A `clip` or a non-empty `layers` satisfies this as well, since each adds a layer.
    if (_layers.empty()) throw ContentError(fmt::format("{}: {}: a graph needs 'states'", entry.file, entry.name));
}

void AnimatorGraph::Describe(Fields& fields) {
    WithField(fields, "parameters", [this](const Field& field) {
        for (const auto& [name, value] : field.Members()) {
            // A bool is kept as 1 or 0, which lets conditions compare integers alone.
            int& initial = _parameters[DeclareParameter(name)].initial;
            if (value.IsBool()) {
                initial = value.AsBool();
            } else {
                ReadField(field.Inner(value, name), initial);
            }
        }
    });
    WithField(fields, "states", [this](const Field& field) { ReadLayer(field); });
    WithField(fields, "clip", [this](const Field& field) {
        _layers.emplace_back().states.push_back({.name = "Clip", .clip = ReadClip(field)});
    });
    WithField(fields, "layers", [this](const Field& field) {
        // The name given to a layer is its index in the graph, so with `states` present the first
        // item here is called 1, not 0.
        for (const Json& layer : field.Items()) ReadLayer(field.Inner(layer, std::to_string(_layers.size())));
    });
}

void AnimatorGraph::ReadLayer(const Field& field) {
    const Json::Object& states = field.Members();
    if (states.empty()) field.Fail("expected at least one state");

    // Added before its states are read, so that FindState below also sees the states of this
    // layer. No other layer is added during the loop, which keeps the reference valid.
    Layer& layer = _layers.emplace_back();
    Json::Object clips;
    for (const auto& [name, value] : states) {
        const Field written = field.Inner(value, name);
        // FindState looks through every layer read so far, so a name must be unique across layers,
        // not just within its own.
        if (FindState(name)) written.Fail("another state has this name");
        clips.push_back({name, WithInherited(written, clips)});
        State& state =
            layer.states.emplace_back(State{name, ReadClip(field.Inner(clips.back().value, name), kStateFields)});

        // Looks in the state as written, not in the merged one: transitions are not inherited
        // through `like`. Null counts as absent.
        const auto own = [&](std::string_view key) {
            const Json* const found = written.Value().Find(key);
            return found && !found->IsNull() ? std::optional(written.Inner(*found, key)) : std::nullopt;
        };
        // `on` is the condition for entering this state from any other, so it belongs to the
        // layer, with the state just added as target.
        if (const auto on = own("on")) ReadTransitions(*on, layer.states.size() - 1, layer.fromAnyState);
        if (const auto to = own("to")) {
            for (const auto& [target, condition] : to->Members()) {
                ReadTransitions(to->Inner(condition, target), StateIndex(*to, states, target), state.transitions);
            }
        }
        if (const auto then = own("then")) {
            std::string target;
            ReadField(*then, target);
            // Without conditions, an exit time of 1 means the transition is due once the clip has
            // played through.
            state.transitions.push_back({.target = StateIndex(*then, states, target), .exitTime = 1});
        }
    }
}

// Each alternative of an `or` becomes a transition of its own.
void AnimatorGraph::ReadTransitions(const Field& field, std::size_t target, std::vector<Transition>& transitions) {
    std::string text;
    ReadField(field, text);
    std::vector<std::string> words = Split(text, ' ');
    // Several spaces in a row leave empty words, which would otherwise be taken for names.
    std::erase(words, "");

    std::size_t next = 0;
    // The helpers below rely on this not returning: take would read past the last word.
    const auto fail = [&] { field.Fail(fmt::format("cannot read the condition '{}'", text)); };
    const auto take = [&]() -> const std::string& {
        if (next == words.size()) fail();
        return words[next++];
    };
    // Moves on only when the word matches; the incremented index is never 0, so it counts as true.
    const auto accept = [&](std::string_view word) { return next < words.size() && words[next] == word && ++next; };
    const auto takeNumber = [&]<class T>(T& number) {
        const std::optional<T> parsed = ParseWritten<T>(take());
        if (!parsed) fail();
        number = *parsed;
    };
    const auto takeParameter = [&] {
        const std::string& name = take();
        // Operators need spaces around them. Without this check `speed>3` would quietly declare a
        // parameter of that name.
        if (name.find_first_of("=!<>&|") != name.npos) fail();
        return DeclareParameter(name);
    };

    do {
        // `after 0.5 and speed > 3 or hit` gives two transitions to the same target: one with exit
        // time 0.5 and the condition speed > 3, one with the condition that hit is not 0.
        Transition& transition = transitions.emplace_back(Transition{.target = target});
        do {
            if (accept("end")) {
                transition.exitTime = 1;
            } else if (accept("after")) {
                takeNumber(transition.exitTime);
            } else if (accept("not")) {
                // The value stays 0, so `not hit` tests hit == 0.
                transition.conditions.push_back({takeParameter(), Test::Equal});
            } else {
                Condition& condition = transition.conditions.emplace_back(Condition{takeParameter()});
                const auto* const test = std::ranges::find_if(kTests, [&](auto& known) { return accept(known.first); });
                // A bare name keeps the default test, not equal to 0. In a do-while, `continue`
                // goes to the loop's condition, so a following `and` is still read.
                if (test == std::end(kTests)) continue;
                condition.test = test->second;
                takeNumber(condition.value);
            }
        } while (accept("and"));
    } while (accept("or"));
    // Words left over, as in `hit speed`, are an error instead of being dropped.
    if (next != words.size()) fail();
}

// A name used in a condition need not be listed under `parameters`; it then starts at 0.
std::size_t AnimatorGraph::DeclareParameter(std::string_view name) {
    if (const auto known = FindParameter(name)) return *known;
    _parameters.push_back({std::string(name)});
    return _parameters.size() - 1;
}

std::optional<std::size_t> AnimatorGraph::FindParameter(std::string_view name) const {
    const auto found = std::ranges::find(_parameters, name, &Parameter::name);
    if (found == _parameters.end()) return std::nullopt;
    return found - _parameters.begin();
}

std::optional<AnimatorGraph::Place> AnimatorGraph::FindState(std::string_view name) const {
    for (std::size_t layer = 0; layer < _layers.size(); ++layer) {
        const std::vector<State>& states = _layers[layer].states;
        const auto found = std::ranges::find(states, name, &State::name);
        if (found != states.end()) return Place{layer, static_cast<std::size_t>(found - states.begin())};
    }
    return std::nullopt;
}

}  // namespace plexo::engine

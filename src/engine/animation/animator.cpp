/*
 * Runs a state machine over animation clips, with one current state per layer. The working state
 * lives in a Run, which Rebind and SetGraph replace whole; code still busy with the old one sees
 * its ended flag and stops. Setters store parameter values, and Advance acts on them: it enters
 * pending states, takes transitions, plays each layer's clip for the step, then takes transitions
 * again. Clip events and state behaviours may call back into the animator in the middle of this,
 * so Runs and playbacks are held by shared pointers while in use. An animator at rest only counts
 * time until something wakes it.
 */
#include "engine/animation/animator.h"

#include <fmt/format.h>

#include "engine/animation/animator_graph.h"
#include "engine/animation/rig.h"
#include "engine/core/loop.h"

namespace plexo::engine {

using Transition = AnimatorGraph::Transition;

struct Animator::Layer {
    const AnimatorGraph::State& State() const { return graph->states[state]; }
    AnimatorStateInfo Info() const {
        return {State().name, State().clip.seconds, playback ? playback->NormalizedTime() : 0};
    }

    // Tells whether the clip is far enough along for a transition. With an exit time of 0.75, a
    // loop stepping from 1.7 to 1.8 passes, as the floor goes from 0 to 1; the step from 1.8 to
    // 1.9 does not. Beyond 1 the exit time counts whole laps and, once reached, stays reached. A
    // positive exit time needs a playback, so Enter must have run.
    bool HasReached(float exitTime) const {
        if (exitTime <= 0) return true;
        const float time = playback->NormalizedTime();
        // A loop passes its exit time anew in every lap, and is left only then.
        if (playback->loops && exitTime <= 1) return std::floor(time - exitTime) > std::floor(timeBefore - exitTime);
        return time >= exitTime;
    }

    const AnimatorGraph::Layer* graph;
    /// For each any-state transition: it has fired, and its condition has held ever since.
    std::vector<bool> spent;
    std::size_t state = 0;
    /// Null until the first state begins.
    std::shared_ptr<Playback> playback;
    /// The normalised time before the last step.
    float timeBefore = 0;
    bool entered = false;
};

struct Animator::Run {
    struct Value {
        int number;
        bool isTrigger = false;
    };

    explicit Run(Asset<AnimatorGraph> source) : graph(std::move(source)) {
        for (const auto& parameter : graph->Parameters()) values.push_back({parameter.initial});
        for (const auto& layer : graph->Layers()) {
            layers.push_back({&layer, std::vector<bool>(layer.fromAnyState.size())});
        }
    }

    bool Holds(const Transition& transition) const {
        return std::ranges::all_of(transition.conditions, [this](const auto& condition) {
            return condition.HoldsFor(values[condition.parameter].number);
        });
    }

    // Conditions are checked again here and not at the next step, so a number that goes 1, 0, 1
    // between two steps lets an any-state transition waiting for 1 fire again.
    void Set(std::size_t parameter, Value value) {
        Wake();
        values[parameter] = value;
        for (Layer& layer : layers) {
            for (std::size_t i = 0; i < layer.spent.size(); ++i) {
                if (layer.spent[i] && !Holds(layer.graph->fromAnyState[i])) layer.spent[i] = false;
            }
        }
    }

    const Transition* Choose(Layer& layer) const {
        const auto isDue = [&](const Transition& t) { return Holds(t) && layer.HasReached(t.exitTime); };
        const auto isTrigger = [this](const auto& condition) { return values[condition.parameter].isTrigger; };
        for (std::size_t i = 0; i < layer.spent.size(); ++i) {
            const Transition& transition = layer.graph->fromAnyState[i];
            if (layer.spent[i] || !isDue(transition)) continue;
            // Marked even when the target is already playing and the transition is passed over;
            // otherwise it would fire as soon as the layer moved to another state, though its
            // conditions had held all along.
            layer.spent[i] = true;
            // Only a trigger restarts the state that is playing.
            if (transition.target != layer.state || std::ranges::any_of(transition.conditions, isTrigger)) {
                return &transition;
            }
        }
        const auto found = std::ranges::find_if(layer.State().transitions, isDue);
        return found == layer.State().transitions.end() ? nullptr : &*found;
    }

    /// Every layer stands at the end of a clip that does not loop, and no transition's conditions hold, so nothing
    /// changes until a parameter does, however long it stands.
    bool IsSettled() const {
        return std::ranges::all_of(layers, [this](const Layer& layer) {
            if (!layer.entered || !layer.playback || !layer.playback->finished || layer.playback->abandoned) {
                return false;
            }
            for (std::size_t i = 0; i < layer.spent.size(); ++i) {
                if (!layer.spent[i] && Holds(layer.graph->fromAnyState[i])) return false;
            }
            // Exit times do not count here: time runs on past the end of a clip, so a transition
            // whose conditions hold may still come due.
            return std::ranges::none_of(layer.State().transitions, [this](const auto& t) { return Holds(t); });
        });
    }

    /// Gives the layers the time that has passed while resting, as the steps would have.
    void CatchUp() {
        // Adding the time directly is enough, as the layers rest only at the end of their clips.
        // restSeconds is zero when not resting, so an extra call does nothing.
        for (Layer& layer : layers) {
            if (layer.playback) layer.playback->time += restSeconds;
        }
        restSeconds = 0;
    }

    void Wake() {
        CatchUp();
        resting = false;
    }

    void End() {
        ended = true;
        for (Layer& layer : layers) {
            if (layer.playback) layer.playback->abandoned = true;
        }
    }

    Asset<AnimatorGraph> graph;
    std::vector<Value> values;
    std::vector<Layer> layers;
    bool ended = false;
    /// Settled: a step only counts the time, which saves the animators that stand still, as most do, their work.
    bool resting = false;
    double restSeconds = 0;
};

void ReadField(const Field& field, Asset<AnimatorGraph>& graph) {
    graph =
        std::static_pointer_cast<const AnimatorGraph>(field.NamedOrInlineAsset(detail::AssetTypeOf<AnimatorGraph>()));
}

Animator::Animator() = default;
Animator::~Animator() = default;

void Animator::Describe(Fields& fields) {
    ClipPlayer::Describe(fields);
    // A graph can be given in 'graph' or written out among the component's own fields; with
    // neither, _graph stays null.
    if (fields.Optional("graph", _graph)) return;
    auto written = std::make_shared<const AnimatorGraph>(fields);
    if (!written->Layers().empty()) _graph = std::move(written);
}

void Animator::OnLoaded() {
    BindGraph();
}

void Animator::OnDeactivated() {
    if (!_keepsState) Rebind();
}

void Animator::BindGraph() {
    ResetRig(GetNode());
    // Collected once per binding, so a behaviour added later is not told of anything until the
    // graph is bound again.
    _behaviours = GetNode().GetComponents<StateBehaviour>();
    if (!_graph) return;
    for (const auto& layer : _graph->Layers()) {
        for (const auto& state : layer.states) Bind(state.clip, state.name);
    }
    _run = std::make_shared<Run>(_graph);
}

void Animator::Rebind() {
    if (!_run) return;
    std::exchange(_run, std::make_shared<Run>(_graph))->End();
    GetRig().Restore();
}

void Animator::SetGraph(Asset<AnimatorGraph> graph) {
    // Restores the rig before BindGraph resets it. The Run made along the way is ended at once,
    // and a null graph leaves none.
    Rebind();
    if (_run) std::exchange(_run, nullptr)->End();
    _graph = std::move(graph);
    BindGraph();
}

void Animator::SetTrigger(std::string_view name) {
    Set(name, 1, true);
}

void Animator::SetInteger(std::string_view name, int value) {
    Set(name, value, false);
}

// Whether a parameter is a trigger depends on who set it last: SetTrigger stores 1 with the flag,
// and a later SetInteger makes it a plain number that transitions do not use up.
void Animator::Set(std::string_view name, int value, bool isTrigger) {
    if (!_run) return;
    const std::optional<std::size_t> parameter = _graph->FindParameter(name);
    parameter ? _run->Set(*parameter, {value, isTrigger}) : Report("parameter", name);
}

int Animator::GetInteger(std::string_view name) const {
    if (!_run) return 0;
    const std::optional<std::size_t> parameter = _graph->FindParameter(name);
    if (!parameter) Report("parameter", name);
    return parameter ? _run->values[*parameter].number : 0;
}

bool Animator::HasParameter(std::string_view name) const {
    return _graph && _graph->FindParameter(name);
}

bool Animator::HasState(std::string_view state) const {
    return _graph && _graph->FindState(state);
}

// A missing animation is no reason to break off the flow that asked for it.
void Animator::Report(std::string_view what, std::string_view name) const {
    _loop->Guard(
        [&] { throw ContentError(fmt::format("The animator of {} has no {} '{}'", GetNode().Path(), what, name)); });
}

AnimatorStateInfo Animator::CurrentState(std::size_t layer) const {
    if (!_run) return {};
    _run->CatchUp();
    return _run->layers.at(layer).Info();
}

float Animator::StateLength(std::string_view state) const {
    const auto place = _graph ? _graph->FindState(state) : std::nullopt;
    if (!place) throw ContentError(fmt::format("The animator of {} has no state '{}'", GetNode().Path(), state));
    return _graph->Layers()[place->layer].states[place->state].clip.seconds;
}

void Animator::Play(std::string_view state) {
    const std::shared_ptr<Run> run = _run;
    if (!run) return;
    const auto place = _graph->FindState(state);
    run->Wake();
    // The old state's exit calls run now, the new state's enter calls in Advance. Playing the
    // current state starts it over.
    place ? Switch(*run, run->layers[place->layer], place->state) : Report("state", state);
}

void Animator::Advance(float seconds) {
    const std::shared_ptr<Run> run = _run;
    if (!run) return;
    if (run->resting) {
        run->restSeconds += seconds;
        return;
    }

    for (Layer& layer : run->layers) Enter(*run, layer);
    TakeTransitions(*run);
    for (Layer& layer : run->layers) {
        // A callback may have called Play since, leaving a layer switched but not entered.
        Enter(*run, layer);
        if (run->ended || IsDestroyed()) return;
        // Held here because a clip event can put another playback in the layer; an abandoned one
        // gets no update call.
        const std::shared_ptr<Playback> playback = layer.playback;
        layer.timeBefore = playback->NormalizedTime();
        ClipPlayer::Play(*playback, seconds);
        if (!playback->abandoned) Notify(layer, &StateBehaviour::OnStateUpdate);
    }
    // Again, so that a state which has just ended gives way before the frame is drawn.
    if (IsEnabled()) TakeTransitions(*run);
    // Behaviours are told of every step.
    run->resting = _behaviours.empty() && !run->ended && !IsDestroyed() && run->IsSettled();
}

void Animator::TakeTransitions(Run& run) {
    if (run.ended || IsDestroyed()) return;
    // All layers choose before any trigger is used up, and that before game code can set it again.
    std::vector<std::pair<Layer*, const Transition*>> chosen;
    for (Layer& layer : run.layers) {
        if (const Transition* const transition = run.Choose(layer)) chosen.emplace_back(&layer, transition);
    }
    for (const auto& [layer, transition] : chosen) {
        for (const auto& condition : transition->conditions) {
            // Writing 0 also drops the trigger flag, so a trigger shared by two transitions is
            // reset once, and Set rearms the any-state transitions that waited for it.
            if (run.values[condition.parameter].isTrigger) run.Set(condition.parameter, {0});
        }
    }
    for (const auto& [layer, transition] : chosen) {
        Switch(run, *layer, transition->target);
        Enter(run, *layer);
    }
}

void Animator::Switch(Run& run, Layer& layer, std::size_t state) {
    const std::shared_ptr<Playback> previous = layer.playback;
    // Cleared first, so that a Play called from an exit event does not send the exit events again.
    // If the playback is abandoned meanwhile, this switch gives way.
    if (std::exchange(layer.entered, false)) {
        for (const ClipEvent& event : previous->clip->exitEvents) {
            if (!previous->abandoned) Call(event);
        }
        if (!previous->abandoned) Notify(layer, &StateBehaviour::OnStateExit);
        if (previous->abandoned) return;
    }
    if (run.ended) return;

    layer.state = state;
    layer.timeBefore = 0;
    const Clip& clip = layer.State().clip;
    // The clip pointer shares ownership of the graph, so the clip stays valid for a playback that
    // outlives its Run.
    const std::shared_ptr<Playback> next = layer.playback = Begin({run.graph, &clip}, clip.loops);
    if (previous) Leave(*previous, *next);
}

void Animator::Enter(Run& run, Layer& layer) {
    if (layer.entered || run.ended || IsDestroyed()) return;
    if (!layer.playback) Switch(run, layer, layer.state);
    // Set before the behaviours are told, so a Play from OnStateEnter still brings the matching
    // OnStateExit.
    layer.entered = true;
    const std::shared_ptr<Playback> playback = layer.playback;
    Notify(layer, &StateBehaviour::OnStateEnter);
    ClipPlayer::Play(*playback, 0);
}

void Animator::Notify(const Layer& layer, void (StateBehaviour::*hook)(Animator&, const AnimatorStateInfo&)) {
    if (_behaviours.empty()) return;
    // Taken once, so every behaviour gets the same info even if a hook switches the state. The
    // loop goes by index because a hook can also replace _behaviours through SetGraph.
    const AnimatorStateInfo info = layer.Info();
    for (std::size_t i = 0; i < _behaviours.size(); ++i) {
        StateBehaviour* const behaviour = _behaviours[i].Get();
        if (!behaviour || !behaviour->IsEnabled() || !std::ranges::count(behaviour->_states, info.name)) continue;
        _loop->Guard([&] { (behaviour->*hook)(*this, info); });
    }
}

void StateBehaviour::Describe(Fields& fields) {
    Json states;
    fields.Required("state", states);
    for (const Json& state : states.IsArray() ? states.AsArray() : Json::Array{states}) {
        if (!state.IsString()) fields.Fail("'state' is a name or a list of names");
        _states.push_back(state.AsString());
    }
}

void StateBehaviour::OnLoaded() {
    const Handle<Animator> animator = GetNode().GetComponent<Animator>();
    if (!animator) throw ContentError("there is no Animator beside it");
    for (const std::string& state : _states) {
        // A wrong name comes out at load, not as a hook that is silently never called. Without a
        // graph there is nothing to check against, so the names pass.
        if (animator->Graph() && !animator->HasState(state)) throw ContentError("there is no state '" + state + "'");
    }
}

PLEXO_COMPONENT(Animator);

}  // namespace plexo::engine

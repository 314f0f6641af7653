#pragma once

#include "engine/animation/clip_player.h"

namespace plexo::engine {

class AnimatorGraph;
class StateBehaviour;

void ReadField(const Field& field, Asset<AnimatorGraph>& graph);

struct AnimatorStateInfo {
    /// Empty when the animator has no graph.
    std::string name;
    /// Of its clip, in seconds.
    float length = 0;
    /// Lengths played since the state was entered; it goes on past 1.
    float normalizedTime = 0;
};

/// Plays a graph of states. docs/animation.md has the written form.
///
/// Disabled, it stands still; when its node is deactivated it is rebound. A parameter or state that the graph does
/// not know is reported as a fault and otherwise ignored.
class Animator final : public ClipPlayer {
public:
    Animator();
    ~Animator() override;

    void Describe(Fields& fields) override;

    /// Stays set until a transition uses it.
    void SetTrigger(std::string_view name);
    void ResetTrigger(std::string_view name) { SetInteger(name, 0); }
    void SetBool(std::string_view name, bool value) { SetInteger(name, value); }
    bool GetBool(std::string_view name) const { return GetInteger(name) != 0; }
    void SetInteger(std::string_view name, int value);
    int GetInteger(std::string_view name) const;
    bool HasParameter(std::string_view name) const;

    /// Goes to a state at once, from its beginning.
    void Play(std::string_view state);
    bool HasState(std::string_view state) const;
    /// Known from creation on. Parameters take effect at the next Advance.
    AnimatorStateInfo CurrentState(std::size_t layer = 0) const;
    /// Seconds; throws for an unknown state.
    float StateLength(std::string_view state) const;

    /// Back to the first states, the parameters' defaults and the rest values. No exit callback runs.
    void Rebind();
    const Asset<AnimatorGraph>& Graph() const { return _graph; }
    /// Rebinds with another graph or none. Throws ContentError when it does not fit these nodes.
    void SetGraph(Asset<AnimatorGraph> graph);
    /// Deactivation then only makes it stand still.
    void SetKeepsStateWhileInactive(bool keeps) { _keepsState = keeps; }

    void Advance(float seconds) override;

private:
    struct Run;
    struct Layer;

    void OnLoaded() override;
    void OnDeactivated() override;

    void BindGraph();
    void Set(std::string_view name, int value, bool isTrigger);
    void Report(std::string_view what, std::string_view name) const;
    void TakeTransitions(Run& run);
    void Switch(Run& run, Layer& layer, std::size_t state);
    void Enter(Run& run, Layer& layer);
    void Notify(const Layer& layer, void (StateBehaviour::*hook)(Animator&, const AnimatorStateInfo&));

    Inject<Loop> _loop;
    Asset<AnimatorGraph> _graph;
    /// Replaced by a rebind, which is how a step in progress learns that it has to stop.
    std::shared_ptr<Run> _run;
    std::vector<Handle<StateBehaviour>> _behaviours;
    bool _keepsState = false;
};

/// A component beside an Animator that is told about some of its states: `ShowEndedBehaviour: {state: Idle}`.
class StateBehaviour : public Component {
public:
    /// Reads `state`, a name or a list of them. An override calls this too.
    void Describe(Fields& fields) override;

protected:
    virtual void OnStateEnter(Animator&, const AnimatorStateInfo&) {}
    /// Every frame in the state.
    virtual void OnStateUpdate(Animator&, const AnimatorStateInfo&) {}
    virtual void OnStateExit(Animator&, const AnimatorStateInfo&) {}

    void OnLoaded() override;

private:
    friend class Animator;

    std::vector<std::string> _states;
};

}  // namespace plexo::engine

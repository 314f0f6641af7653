#pragma once

#include "engine/scene/component.h"

namespace plexo::engine {

class ClipPlayers;
class Loop;
class Rig;
struct Clip;
struct ClipEvent;

/// What animators, skeletons and videos share: they play clips on the nodes below them, in the Animate phase.
class ClipPlayer : public Component {
public:
    ~ClipPlayer() override;

    void Describe(Fields& fields) override;

    /// An unscaled player goes on while the game is paused.
    void SetUnscaled(bool unscaled) { _unscaled = unscaled; }
    void SetSpeed(float speed) { _speed = std::max(speed, 0.0f); }

    /// Moves on by hand, besides what the frame does.
    virtual void Advance(float seconds) = 0;

protected:
    /// One run through a clip. Event handlers may replace it, so whoever plays it holds it shared.
    struct Playback;

    ClipPlayer();

    void OnEnable() override;

    /// Forgets the earlier targets, leaving them as they are. Paths start at `root`.
    void ResetRig(Node& root);
    /// Finds the clip's targets and event handlers; a ContentError names `name` and what is missing.
    void Bind(const Clip& clip, std::string_view name);
    Rig& GetRig() const { return *_rig; }

    /// Starts a run through a bound clip; nothing is written yet.
    std::shared_ptr<Playback> Begin(std::shared_ptr<const Clip> clip, bool loops) const;
    /// Settles what `next` does not take over: at rest after a loop, else at the last keys.
    void Leave(Playback& playback, const Playback& next);
    /// Shows the clip `seconds` later and makes the calls on the way. Returns how often it has reached its end.
    int Play(Playback& playback, float seconds);
    void Call(const ClipEvent& event);

private:
    friend class ClipPlayers;

    std::vector<std::function<void()>> HandlersOf(const ClipEvent& event) const;

    Inject<ClipPlayers> _players;
    Inject<Loop> _loop;
    std::unique_ptr<Rig> _rig;
    float _speed = 1;
    bool _unscaled = false;
    bool _listed = false;
};

/// Binds the services behind clip players and tweens.
void InstallAnimation(Container& container);

}  // namespace plexo::engine

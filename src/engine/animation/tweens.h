#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "engine/animation/easing.h"
#include "engine/core/inject.h"
#include "engine/core/math.h"

namespace plexo::engine {

class AudioSource;
class Clock;
class Graphic;
class Loop;
class Node;
class Random;

namespace detail {
struct TweenRun;
}

/// Refers to a tween without keeping it running. Every operation is safe on an empty handle and after the end.
class Tween {
public:
    static constexpr int kForever = -1;
    enum class LoopType { Restart, Yoyo };

    Tween() = default;

    /// OutQuad unless set.
    Tween SetEase(Ease ease) const;
    Tween SetDelay(float seconds) const;
    /// How often it plays in all. A sequence always restarts.
    Tween SetLoops(int count, LoopType type = LoopType::Restart) const;
    /// Goes on while the game is paused.
    Tween SetUnscaled(bool unscaled = true) const;
    Tween OnUpdate(std::function<void()> callback) const;
    Tween OnComplete(std::function<void()> callback) const;
    /// Runs when it is killed and also after it completes, but not when it ends with its owner or target.
    Tween OnKill(std::function<void()> callback) const;

    // For a sequence. It takes the tween over; set that one's ease, delay and loops first.
    Tween Append(const Tween& tween) const;
    /// Starts together with the one added last.
    Tween Join(const Tween& tween) const;
    Tween Insert(float atSeconds, const Tween& tween) const;
    Tween AppendInterval(float seconds) const;
    Tween AppendCallback(std::function<void()> callback) const;

    bool IsPlaying() const;
    explicit operator bool() const { return IsPlaying(); }
    /// With `complete` it first jumps to its end and runs OnComplete.
    void Kill(bool complete = false) const;

private:
    friend class Tweens;

    template <class Change>
    Tween With(Change change) const;

    std::weak_ptr<detail::TweenRun> _run;
};

/// Changes values over time, in the Animate phase. A tween ends when its owner or its target is destroyed.
///
/// Nothing is written inside the call: a tween reads its target's start value at its first step. One started by
/// another's completion takes over the rest of that frame, so a chain of short moves keeps an even pace.
class Tweens final : public Object {
public:
    Tweens();

    Tween Value(const Object* owner, float from, float to, float seconds, std::function<void(float)> set);
    /// Exact at both ends over the whole 64-bit range, and never outside them.
    Tween Count(const Object* owner, std::int64_t from, std::int64_t to, float seconds,
                std::function<void(std::int64_t)> set);

    /// These three change the node's Position.
    Tween Move(const Object* owner, Node& node, Vec2 to, float seconds);
    Tween MoveX(const Object* owner, Node& node, float to, float seconds);
    Tween MoveY(const Object* owner, Node& node, float to, float seconds);
    Tween MoveLocal(const Object* owner, Node& node, Vec2 to, float seconds);
    Tween MoveWorld(const Object* owner, Node& node, Vec2 to, float seconds);
    Tween MoveWorldX(const Object* owner, Node& node, float to, float seconds);
    Tween MoveWorldY(const Object* owner, Node& node, float to, float seconds);
    Tween Scale(const Object* owner, Node& node, Vec2 to, float seconds);
    /// Travels the whole way, however many turns that is.
    Tween Rotate(const Object* owner, Node& node, float toDegrees, float seconds);
    /// Jolts the scale `vibrato` times a second, ever less, and ends where it began.
    Tween ShakeScale(const Object* owner, Node& node, float strength, float seconds, int vibrato = 10);
    Tween Tint(const Object* owner, Graphic& graphic, Color to, float seconds);
    Tween Fade(const Object* owner, Graphic& graphic, float toAlpha, float seconds);
    Tween Volume(const Object* owner, AudioSource& source, float to, float seconds);
    Tween Sequence(const Object* owner);

    /// Kills the tweens that have this owner or target.
    void KillAll(const Object* ownerOrTarget, bool complete = false);
    bool IsAnyPlaying() const;

private:
    using Apply = std::function<void(float)>;

    void OnInjected() override;
    /// `begin` reads the start and returns what writes the value for an eased progress.
    Tween Add(const Object* owner, const Object* target, float seconds, std::function<Apply()> begin);
    template <class T, class Get, class Set>
    Tween To(const Object* owner, const Object& target, T to, float seconds, Get get, Set set);
    void StepAll();
    void Step(detail::TweenRun& run, double seconds);

    Inject<Loop> _loop;
    Inject<Clock> _clock;
    Inject<Random> _random;
    std::vector<std::shared_ptr<detail::TweenRun>> _runs;
    /// The tween whose callbacks are running.
    const detail::TweenRun* _stepping = nullptr;
};

}  // namespace plexo::engine

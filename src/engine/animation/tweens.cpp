/*
 * Runs values and callbacks over time for owners that may die meanwhile. Tweens::Add stores a
 * TweenRun and returns a Tween, a weak handle whose setters do nothing once the run has ended. In
 * each Animate phase StepAll advances the live runs, Show turns elapsed time into a lap and a
 * progress and writes the value, and End makes the closing calls. A sequence is a run without
 * `begin`: it shows its parts itself, so StepAll passes over runs marked `inSequence` and drops
 * them from the list.
 */
#include "engine/animation/tweens.h"

#include "engine/audio/audio_source.h"
#include "engine/core/clock.h"
#include "engine/core/loop.h"
#include "engine/core/random.h"
#include "engine/graphics/graphic.h"

namespace plexo::engine {

struct detail::TweenRun {
    /// Frame times add up to a hair less than the length they were meant to fill.
    static constexpr double kTolerance = 1e-5;

    // `at` counts from the start of the sequence's lap, after its delay. `done` holds for one lap
    // only.
    struct Part {
        double at;
        std::shared_ptr<TweenRun> run;
        bool done = false;
    };

    bool IsLive() const { return !ended && owner.IsAlive() && target.IsAlive(); }
    // A tween without length is never endless, whatever its loops. It is thus at its end as soon
    // as its delay is over, which keeps Show from dividing by zero.
    bool IsEndless() const { return loops < 0 && seconds > 0; }
    int Laps() const { return std::max(loops, 1); }
    // The delay is waited once, not at every lap: a delay of 0.5 with 3 laps of 2 seconds makes
    // 6.5. For an endless tween this covers a single lap.
    double Length() const { return delay + seconds * Laps(); }

    // Takes the part's length as it is now, so a delay or loops set on the part afterwards do not
    // stretch the sequence. An expired tween is ignored.
    void Insert(double at, std::shared_ptr<TweenRun> part) {
        if (begin) throw EngineError("Only a sequence takes other tweens");
        if (!part) return;
        if (part->loops < 0) throw EngineError("A sequence cannot hold an endless tween");
        // From now on StepAll leaves the part alone, and the sequence's pointer keeps it alive.
        part->inSequence = true;
        lastStart = at;
        seconds = std::max(seconds, at + part->Length());
        // Goes behind parts with the same start, so those that begin together are shown in the
        // order they were added.
        parts.insert(std::ranges::upper_bound(parts, at, {}, &Part::at), {at, std::move(part)});
    }

    // Reaches down through nested sequences. `apply` stays, so a replayed tween starts from the
    // value it read the first time.
    void Rewind() {
        lap = 0;
        RewindParts();
    }

    void RewindParts() {
        for (Part& part : parts) {
            part.done = false;
            part.run->Rewind();
        }
    }

    void ShowParts(double time) {
        for (std::size_t i = 0; i < parts.size() && IsLive(); ++i) {
            // A copy, since a callback may add parts and so move the vector's contents.
            const Part part = parts[i];
            if (part.done || time + kTolerance < part.at || !part.run->IsLive()) continue;
            if (!part.run->Show(time - part.at)) continue;
            parts[i].done = true;
            // Completion is reported here and not through End, because the part must stay usable
            // for the next lap. Its onKill waits until the whole sequence ends.
            if (IsLive() && part.run->IsLive() && part.run->onComplete) part.run->onComplete();
        }
    }

    /// Writes the values for a time since the start; true at the end.
    bool Show(double time) {
        // Nothing is read or written during the delay, so the starting value is the one found when
        // the delay is over.
        if (time + kTolerance < delay) return false;
        const bool atEnd = !IsEndless() && time + kTolerance >= Length();
        const double played = std::max(time - delay, 0.0);
        // The end belongs to the last lap at progress 1, not to a new lap at 0. With 3 laps of 2
        // seconds, time 5 is lap 2 at 0.5, and time 6 is lap 2 at 1.
        const std::int64_t currentLap = atEnd ? Laps() - 1 : static_cast<std::int64_t>(played / seconds);
        const double progress = atEnd ? 1 : played / seconds - static_cast<double>(currentLap);

        if (begin) {
            if (!apply) apply = begin();
            // Odd laps of a yoyo run the same eased curve backwards, so two laps end where they
            // began.
            apply(Eased(ease, static_cast<float>(yoyo && currentLap % 2 ? 1 - progress : progress)));
        } else {
            // Finishes each lap that a long frame skipped, so no part loses its final value or its
            // completion. A sequence of callbacks alone, looped 3 times, makes all three rounds in
            // one call.
            for (; lap < currentLap; ++lap) {
                ShowParts(seconds);
                RewindParts();
            }
            ShowParts(progress * seconds);
        }
        if (IsLive() && onUpdate) onUpdate();
        return atEnd;
    }

    void End(bool completed) {
        // Set before any callback, so one that kills its own tween does not get here twice.
        if (std::exchange(ended, true)) return;
        // Parts have already reported their completion in ShowParts; only their onKill is left to
        // call.
        for (const Part& part : parts) part.run->End(false);
        if (completed && onComplete && !owner.IsFreed()) onComplete();
        if (onKill && !owner.IsFreed()) onKill();
    }

    // The first four members are filled by position in Tweens::Add and AppendInterval, so their
    // order matters.
    Life owner;
    /// The owner again when there is no other.
    Life target;
    // The length of one lap without the delay; a sequence grows it with every part inserted.
    double seconds = 0;
    /// Empty for a sequence.
    std::function<std::function<void(float)>()> begin;
    // Made by `begin` at the first showing after the delay, and kept for all laps.
    std::function<void(float)> apply;
    std::function<void()> onUpdate;
    std::function<void()> onComplete;
    std::function<void()> onKill;
    Ease ease = Ease::OutQuad;
    double delay = 0;
    // Negative means endless; 0 counts as one lap.
    int loops = 1;
    bool yoyo = false;
    bool unscaled = false;

    /// In order of start.
    std::vector<Part> parts;
    // Where Join puts its tween: the start of the part inserted last.
    double lastStart = 0;
    // The lap whose parts a sequence is showing, which may lag behind the time until Show catches
    // up.
    std::int64_t lap = 0;

    // Includes the delay.
    double elapsed = 0;
    /// What is left of the frame in which another tween's completion started this one.
    double inherited = 0;
    bool inSequence = false;
    // Set while Show runs, so that Kill does not enter it again.
    bool showing = false;
    bool ended = false;
};

using detail::TweenRun;

// The locked pointer keeps the run alive while it is changed, even if a callback makes the list
// drop it.
template <class Change>
Tween Tween::With(Change change) const {
    if (const std::shared_ptr<TweenRun> run = _run.lock(); run && !run->ended) change(*run);
    return *this;
}

Tween Tween::SetEase(Ease ease) const {
    return With([&](TweenRun& run) { run.ease = ease; });
}

Tween Tween::SetDelay(float seconds) const {
    return With([&](TweenRun& run) { run.delay = std::max(seconds, 0.0f); });
}

Tween Tween::SetLoops(int count, LoopType type) const {
    return With([&](TweenRun& run) {
        run.loops = count;
        run.yoyo = type == LoopType::Yoyo;
    });
}

Tween Tween::SetUnscaled(bool unscaled) const {
    return With([&](TweenRun& run) { run.unscaled = unscaled; });
}

Tween Tween::OnUpdate(std::function<void()> callback) const {
    return With([&](TweenRun& run) { run.onUpdate = std::move(callback); });
}

Tween Tween::OnComplete(std::function<void()> callback) const {
    return With([&](TweenRun& run) { run.onComplete = std::move(callback); });
}

Tween Tween::OnKill(std::function<void()> callback) const {
    return With([&](TweenRun& run) { run.onKill = std::move(callback); });
}

Tween Tween::Append(const Tween& tween) const {
    // Starts at the present end. After a part of 2 seconds and a Join of 3, the next Append starts
    // at 3.
    return With([&](TweenRun& run) { run.Insert(run.seconds, tween._run.lock()); });
}

Tween Tween::Join(const Tween& tween) const {
    return With([&](TweenRun& run) { run.Insert(run.lastStart, tween._run.lock()); });
}

Tween Tween::Insert(float atSeconds, const Tween& tween) const {
    return With([&](TweenRun& run) { run.Insert(std::max(atSeconds, 0.0f), tween._run.lock()); });
}

// A run with neither `begin` nor parts: it shows nothing, but its length pushes back whatever is
// appended next.
Tween Tween::AppendInterval(float seconds) const {
    return With([&](TweenRun& run) {
        run.Insert(run.seconds, std::make_shared<TweenRun>(TweenRun{run.owner, run.owner, std::max(seconds, 0.0f)}));
    });
}

// A part without length, whose completion is the callback. It is therefore called once in every
// lap of the sequence.
Tween Tween::AppendCallback(std::function<void()> callback) const {
    return With([&](TweenRun& run) {
        run.Insert(run.seconds, std::make_shared<TweenRun>(TweenRun{
                                    .owner = run.owner, .target = run.owner, .onComplete = std::move(callback)}));
    });
}

// Also true while the tween still waits in its delay.
bool Tween::IsPlaying() const {
    const std::shared_ptr<TweenRun> run = _run.lock();
    return run && run->IsLive();
}

// Completing shows the final value before the closing calls, and takes a sequence through all its
// remaining parts. An endless tween has no end to show, so it is only stopped.
void Tween::Kill(bool complete) const {
    With([&](TweenRun& run) {
        const bool completes = complete && run.IsLive() && !run.IsEndless();
        // A callback that completes its own tween must not be called again from inside itself.
        if (completes && !std::exchange(run.showing, true)) run.Show(run.Length());
        run.End(completes);
    });
}

Tweens::Tweens() = default;

void Tweens::OnInjected() {
    _loop->On(Phase::Animate).Add(this, &Tweens::StepAll);
}

Tween Tweens::Add(const Object* owner, const Object* target, float seconds, std::function<Apply()> begin) {
    const auto run = std::make_shared<TweenRun>(
        TweenRun{owner->GetLife(), (target ? target : owner)->GetLife(), seconds > 0 ? seconds : 0, std::move(begin)});
    // Only a tween that took time hands any on, or a chain of instant ones would never let the frame end.
    if (_stepping && _stepping->ended && _stepping->seconds > 0) {
        run->inherited = std::max(_stepping->elapsed - _stepping->Length(), 0.0);
    }
    _runs.push_back(run);
    Tween tween;
    tween._run = run;
    return tween;
}

void Tweens::StepAll() {
    // Runs beyond this count were added by callbacks during this very step. They get only the time
    // they inherited, at most one frame, and without any they wait for the next frame.
    const std::size_t earlier = _runs.size();
    for (std::size_t i = 0; i < _runs.size(); ++i) {
        // Walked by index and held by its own pointer, since a step may add runs and move the
        // list.
        const std::shared_ptr<TweenRun> run = _runs[i];
        if (run->inSequence || !run->IsLive()) continue;
        const double frame = run->unscaled ? _clock->UnscaledDeltaTime() : _clock->DeltaTime();
        const double seconds = i < earlier ? frame : std::min(frame, run->inherited);
        if (i < earlier || seconds > TweenRun::kTolerance) Step(*run, seconds);
    }
    // Erased only now, so the indices above stay valid. A run whose owner or target has died goes
    // without End, and so without its closing calls.
    std::erase_if(_runs, [](const auto& run) { return run->inSequence || !run->IsLive(); });
}

void Tweens::Step(TweenRun& run, double seconds) {
    // Stays set through End, because Add looks at it when a callback starts another tween.
    _stepping = &run;
    try {
        run.elapsed += seconds;
        run.showing = true;
        const bool atEnd = run.Show(run.elapsed);
        run.showing = false;
        // Asked again, since a callback in Show may have killed the run or its owner.
        if (atEnd && run.IsLive()) run.End(true);
    } catch (...) {
        // A tween that throws is stopped without further callbacks, and the other tweens go on.
        run.ended = true;
        _loop->ReportCurrentException();
    }
    _stepping = nullptr;
}

void Tweens::KillAll(const Object* ownerOrTarget, bool complete) {
    const Life life = ownerOrTarget->GetLife();
    // A copy, because the callbacks of a killed tween may add new ones. Parts are passed over, as
    // their sequence ends them.
    for (const auto& run : std::vector(_runs)) {
        if (run->inSequence || (run->owner != life && run->target != life)) continue;
        Tween tween;
        tween._run = run;
        tween.Kill(complete);
    }
}

bool Tweens::IsAnyPlaying() const {
    return std::ranges::any_of(_runs, [](const auto& run) { return run->IsLive() && !run->inSequence; });
}

template <class T, class Get, class Set>
Tween Tweens::To(const Object* owner, const Object& target, T to, float seconds, Get get, Set set) {
    // `get` is called when the tween first shows, not here, so tweens created together can follow
    // one another. At t == 1 `to` itself is set, which avoids any rounding in Lerp.
    return Add(owner, &target, seconds,
               [=]() -> Apply { return [=, from = get()](float t) { set(t == 1 ? to : Lerp(from, to, t)); }; });
}

Tween Tweens::Value(const Object* owner, float from, float to, float seconds, std::function<void(float)> set) {
    return To(owner, *owner, to, seconds, [from] { return from; }, std::move(set));
}

// Works in whole numbers because a float cannot hold large counts exactly. The fraction is taken
// in steps of 1 / 2^32, and the product needs up to 96 bits, hence the 128-bit type. From 0 to 10
// at 0.25 gives 2, as 2.5 is cut towards the start, and t = 1 gives exactly `to`. Clamping keeps
// an overshooting ease within the two ends.
Tween Tweens::Count(const Object* owner, std::int64_t from, std::int64_t to, float seconds,
                    std::function<void(std::int64_t)> set) {
    return Add(owner, nullptr, seconds, [=]() -> Apply {
        return [=](float t) {
            constexpr std::int64_t kSteps = std::int64_t{1} << 32;
            const __int128 way = static_cast<__int128>(to) - from;
            set(static_cast<std::int64_t>(from +
                                          way * std::llround(static_cast<double>(Clamp01(t)) * kSteps) / kSteps));
        };
    });
}

// The lambdas refer to the node long after this returns. That holds because the node is also the
// target, and a run is no longer shown once its target has died. The tweens below rely on the
// same.
Tween Tweens::Move(const Object* owner, Node& node, Vec2 to, float seconds) {
    return To(owner, node, to, seconds, [&] { return node.Position(); }, [&](Vec2 at) { node.SetPosition(at); });
}

Tween Tweens::MoveX(const Object* owner, Node& node, float to, float seconds) {
    return To(owner, node, to, seconds, [&] { return node.Position().x; }, [&](float x) { node.SetX(x); });
}

Tween Tweens::MoveY(const Object* owner, Node& node, float to, float seconds) {
    return To(owner, node, to, seconds, [&] { return node.Position().y; }, [&](float y) { node.SetY(y); });
}

Tween Tweens::MoveLocal(const Object* owner, Node& node, Vec2 to, float seconds) {
    return To(
        owner, node, to, seconds, [&] { return node.LocalPosition(); }, [&](Vec2 at) { node.SetLocalPosition(at); });
}

Tween Tweens::MoveWorld(const Object* owner, Node& node, Vec2 to, float seconds) {
    return To(
        owner, node, to, seconds, [&] { return node.WorldPosition(); }, [&](Vec2 at) { node.SetWorldPosition(at); });
}

Tween Tweens::MoveWorldX(const Object* owner, Node& node, float to, float seconds) {
    // Reads the other axis at every write, so a MoveWorldY on the same node can run alongside.
    const auto set = [&](float x) { node.SetWorldPosition({x, node.WorldPosition().y}); };
    return To(owner, node, to, seconds, [&] { return node.WorldPosition().x; }, set);
}

Tween Tweens::MoveWorldY(const Object* owner, Node& node, float to, float seconds) {
    const auto set = [&](float y) { node.SetWorldPosition({node.WorldPosition().x, y}); };
    return To(owner, node, to, seconds, [&] { return node.WorldPosition().y; }, set);
}

Tween Tweens::Scale(const Object* owner, Node& node, Vec2 to, float seconds) {
    return To(owner, node, to, seconds, [&] { return node.Scale(); }, [&](Vec2 scale) { node.SetScale(scale); });
}

Tween Tweens::Rotate(const Object* owner, Node& node, float toDegrees, float seconds) {
    return To(
        owner, node, toDegrees, seconds, [&] { return node.Rotation(); }, [&](float to) { node.SetRotation(to); });
}

Tween Tweens::ShakeScale(const Object* owner, Node& node, float strength, float seconds, int vibrato) {
    // Half a second at a vibrato of 10 gives 5 jolts. Clamping before the cast keeps the number
    // within int and the list short.
    const int jolts = static_cast<int>(std::clamp(seconds * static_cast<float>(vibrato), 2.0f, 1000.0f));
    std::vector<Vec2> offsets{Vec2()};
    float degrees = _random->Range(0.0f, 360.0f);
    for (int i = 0; i < jolts; ++i) {
        // Fades evenly: 5 jolts of strength 1 reach 1, 0.8, 0.6, 0.4 and 0.2.
        const float reach = strength * (1 - static_cast<float>(i) / static_cast<float>(jolts));
        offsets.push_back(Transform::From({}, degrees, {1, 1}).Apply(Vec2{reach, 0}));
        // Each jolt goes roughly opposite to the last, up to 90 degrees to either side.
        degrees += 180 + _random->Range(-90.0f, 90.0f);
    }
    // Together with the zero at the front, this makes the shake start and end at the resting
    // scale.
    offsets.emplace_back();

    const auto begin = [&node, offsets]() -> Apply {
        return [&node, offsets, rest = node.Scale()](float t) {
            const float place = Clamp01(t) * static_cast<float>(offsets.size() - 1);
            // At t = 1 `place` is the last index, so `from` is held one below it and `from + 1`
            // stays in range.
            const std::size_t from = std::min(static_cast<std::size_t>(place), offsets.size() - 2);
            node.SetScale(rest + Lerp(offsets[from], offsets[from + 1], place - static_cast<float>(from)));
        };
    };
    // Replaces the default OutQuad, which would crowd the jolts into the beginning.
    return Add(owner, &node, seconds, begin).SetEase(Ease::Linear);
}

Tween Tweens::Tint(const Object* owner, Graphic& graphic, Color to, float seconds) {
    return To(owner, graphic, to, seconds, [&] { return graphic.GetColor(); }, [&](Color c) { graphic.SetColor(c); });
}

Tween Tweens::Fade(const Object* owner, Graphic& graphic, float toAlpha, float seconds) {
    return To(owner, graphic, toAlpha, seconds, [&] { return graphic.Alpha(); }, [&](float a) { graphic.SetAlpha(a); });
}

Tween Tweens::Volume(const Object* owner, AudioSource& source, float to, float seconds) {
    return To(owner, source, to, seconds, [&] { return source.Volume(); }, [&](float v) { source.SetVolume(v); });
}

// The empty `begin` is what makes it a sequence; its length starts at 0 and grows with the parts.
Tween Tweens::Sequence(const Object* owner) {
    return Add(owner, nullptr, 0, {});
}

}  // namespace plexo::engine

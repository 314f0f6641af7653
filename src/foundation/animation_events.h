// Components that turn the events of an animation clip into ordinary events for a view.
#pragma once

#include "engine/graphics/sorting.h"
#include "plexo.h"

namespace plexo::engine {
class Animator;
class Graphic;
}  // namespace plexo::engine

namespace plexo::foundation {

// Carries no value: a call to the handler tells subscribers just that it happened.
class AnimationEventsHandlerView final : public Component {
public:
    Event<> OnEnded;

    void Expose(Methods& methods) override;
    void OnAnimationEnded() { OnEnded.Fire(); }
};

// Passes the string on unchanged, so one handler can serve several events that subscribers tell
// apart by value.
class AnimatorEventsListenerComponent final : public Component {
public:
    Event<std::string> OnAnimationEvent;

    void Expose(Methods& methods) override;
    void OnAnimationEventHandler(const std::string& value) { OnAnimationEvent.Fire(value); }
};

// Fires on each handler call with the number it was given; nothing here checks that the clip has
// ended.
class AnimatorOnEndedView final : public Component {
public:
    Event<Float> OnAnimationEvent;

    void Describe(Fields& fields) override;
    void Expose(Methods& methods) override;
    void OnAnimationEventHandler(Float value) { OnAnimationEvent.Fire(value); }

    void Play();
    void Stop();
    void SetSortingLayerId(SortingLayer layer);

private:
    Handle<Animator> _animator;
    // Null when content gives none, which SetSortingLayerId allows for.
    Handle<Graphic> _renderer;
};

}  // namespace plexo::foundation

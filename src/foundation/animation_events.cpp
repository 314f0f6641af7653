/*
 * Registers three components and publishes their handlers by name, so that a caller holding just
 * the name can reach them. Each handler passes its call on to the component's own event. The last
 * component also switches an animator on and off and hands a sorting layer to a renderer.
 */
#include "foundation/animation_events.h"

#include "engine/animation/animator.h"
#include "engine/graphics/graphic.h"
#include "engine/scene/methods.h"

namespace plexo::foundation {

PLEXO_COMPONENT(AnimationEventsHandlerView);
PLEXO_COMPONENT(AnimatorEventsListenerComponent);
PLEXO_COMPONENT(AnimatorOnEndedView);

void AnimationEventsHandlerView::Expose(Methods& methods) {
    methods.Add("OnAnimationEnded", this, &AnimationEventsHandlerView::OnAnimationEnded);
}

void AnimatorEventsListenerComponent::Expose(Methods& methods) {
    methods.Add("OnAnimationEventHandler", this, &AnimatorEventsListenerComponent::OnAnimationEventHandler);
}

void AnimatorOnEndedView::Describe(Fields& fields) {
    fields.Required("animator", _animator);
    fields.Optional("renderer", _renderer);
}

void AnimatorOnEndedView::Expose(Methods& methods) {
    methods.Add("OnAnimationEventHandler", this, &AnimatorOnEndedView::OnAnimationEventHandler);
}

void AnimatorOnEndedView::Play() {
    _animator->SetEnabled(true);
}

void AnimatorOnEndedView::Stop() {
    _animator->SetEnabled(false);
}

void AnimatorOnEndedView::SetSortingLayerId(SortingLayer layer) {
    // Content may leave the renderer out; the layer is then dropped without an error.
    if (_renderer) _renderer->SetSortingLayer(layer);
}

}  // namespace plexo::foundation

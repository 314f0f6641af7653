/*
 * A node reacts to presses, and wants a drag in any direction, only while one of the matching
 * events has listeners.
 */
#include "engine/input/pointer_events.h"

namespace plexo::engine {

PLEXO_COMPONENT(PointerEvents);

bool PointerEvents::CanReact() const {
    return OnDown.HasListeners() || OnUp.HasListeners() || OnClick.HasListeners() || WantsDrag({});
}

bool PointerEvents::WantsDrag(Vec2) const {
    return OnDragBegan.HasListeners() || OnDragged.HasListeners() || OnDragEnded.HasListeners();
}

}  // namespace plexo::engine

/*
 * Asks every graphic on the node before adding the component, so a node without graphics gets one
 * too.
 */
#include "engine/ui/hit_area.h"

namespace plexo::engine {

PLEXO_COMPONENT(HitArea);

void HitArea::Ensure(Node& node) {
    const auto takesPresses = [](const Handle<Graphic>& graphic) { return graphic->IsRaycastTarget(); };
    if (std::ranges::none_of(node.GetComponents<Graphic>(), takesPresses)) node.AddComponent<HitArea>();
}

}  // namespace plexo::engine

/*
 * Hands CanvasGroup's three settings to Fields; SortingGroup describes itself in the header, and
 * RectMask adds no fields.
 */
#include "engine/graphics/groups.h"

namespace plexo::engine {

PLEXO_COMPONENT(SortingGroup);
PLEXO_COMPONENT(CanvasGroup);
PLEXO_COMPONENT(RectMask);

void CanvasGroup::Describe(Fields& fields) {
    fields.Optional("alpha", _alpha);
    fields.Optional("interactable", _interactable);
    fields.Optional("blocksRaycasts", _blocksRaycasts);
}

}  // namespace plexo::engine

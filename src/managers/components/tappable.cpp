/*
 * Refuses to load without a BoxCollider, and turns a release into OnTap only after a press that
 * counted.
 */
#include "managers/components/tappable.h"

#include "engine/input/box_collider.h"

namespace plexo::managers {

void Tappable::OnLoaded() {
    if (!GetNode().GetComponent<BoxCollider>()) throw ContentError("there is no BoxCollider beside it");
}

void Tappable::OnColliderUp(const PointerEvent& event) {
    // The exchange uses up the press first, even when the release is then refused.
    if (!std::exchange(_pressed, false) || event.canceled || event.over) return;
    if (GetNode().GetComponent<BoxCollider>()->Contains(event.worldPosition)) OnTap();
}

}  // namespace plexo::managers

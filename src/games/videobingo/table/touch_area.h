#pragma once

#include "engine/input/box_collider.h"
#include "managers/input/raycaster.h"

namespace plexo::games::videobingo {

/// A place of the table that takes touches: a node with a BoxCollider and a RaycastReceiver. Content gives its name.
class TouchArea {
public:
    Event<RaycastHitInfo>& OnTouch() const { return _receiver->OnTouch; }
    void SetEnabled(bool enabled) const { _collider->SetEnabled(enabled); }

    friend void ReadField(const Field& field, TouchArea& area) {
        engine::ReadField(field, area._collider);
        engine::ReadField(field, area._receiver);
    }

private:
    Handle<BoxCollider> _collider;
    Handle<RaycastReceiver> _receiver;
};

}  // namespace plexo::games::videobingo

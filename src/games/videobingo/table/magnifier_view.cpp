/*
 * Turns a touch into a request to confirm the wild ball, and leaves the scene only when the
 * confirmation comes back.
 */
#include "games/videobingo/table/magnifier_view.h"

namespace plexo::games::videobingo {

void MagnifierView::OnInjected() {
    _touch.OnTouch().Add(this, [this] { _forceBuy->Fire(); });
    _confirmed->Add(this, &MagnifierView::Tap);
}

void MagnifierView::Tap() {
    if (IsDestroyed()) return;
    GetNode().Destroy();
    _sounds->PlayOnce(_audio->kwikBallSelection);
    _tapped->Fire();
}

PLEXO_COMPONENT(MagnifierView);

}  // namespace plexo::games::videobingo

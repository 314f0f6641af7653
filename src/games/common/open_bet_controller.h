#pragma once

#include "games/common/bets_model.h"
#include "games/common/room_signals.h"

namespace plexo::games {

/// Each kind of room derives from it and binds that to OpenBetAction.
class OpenBetController : public Object {
public:
    void Execute() {
        _bets->SetOpened(true);
        DoSpecific();
        _setPlayInteractable->Fire(false);
    }

private:
    /// Stops autoplay.
    virtual void DoSpecific() = 0;

    Inject<IBetsModel> _bets;
    Inject<SetInteractablePlayButtonAction> _setPlayInteractable;
};

}  // namespace plexo::games

/*
 * Decides from the game mode whether the bonus-or-rest choice comes before the bonus sound when
 * the reels stop.
 */
#pragma once

#include "games/slots/presentation/slots_controller.h"

namespace plexo::games::slots {

/// The last reel has stopped.
class SlotsEndReelsSpinController : public SlotsController {
public:
    virtual void Execute();

private:
    Inject<SlotsSelectStartBonusOrSetAsIdleStateAction> _startBonusOrRest;
    Inject<PlayEnterBonusSoundAction> _playEnterBonusSound;
};

}  // namespace plexo::games::slots

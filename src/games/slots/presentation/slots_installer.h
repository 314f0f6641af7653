#pragma once

#include "engine/scene/installer.h"
#include "games/slots/presentation/bonus_controllers.h"
#include "games/slots/presentation/end_of_spin_controllers.h"
#include "games/slots/presentation/game_state_models.h"
#include "games/slots/presentation/spin_controller.h"

namespace plexo::games::slots {

/// Composes a standard slot room. A title with a rule of its own derives from it.
class SlotsCorePresentationLayerInstaller : public Installer {
public:
    void InstallBindings(Container& container) final;

protected:
    /// The classes that a title may replace, and whatever it adds.
    virtual void BindSpecific(Container& container);
    /// IMarkPrizesModel, under both its ids.
    virtual void BindMarkPrizesModels(Container& container);

    template <class Spin = SlotsSpinController, class EndReelsSpin = SlotsEndReelsSpinController,
              class SpinBonus = SlotsSpinBonusController>
    static void BindSpinControllers(Container& container) {
        container.BindHandler<SlotsSpinAction, Spin>();
        container.BindHandler<SlotsDemoSpinAction, Spin>();
        container.BindHandler<SlotsEndReelsSpinAction, EndReelsSpin>();
        container.BindHandler<SlotsSpinBonusAction, SpinBonus>();
    }
};

}  // namespace plexo::games::slots

/*
 * Connects the falling-wilds show to the room's spin. The spin controller stores each planned
 * final window, and the end controller starts the show in place of the usual ending when one is
 * needed. The show's views then fire actions that the handlers here pass to the window model,
 * which answers with notifications. One last action runs the usual ending that was held back. A
 * second installer binds the store of final windows.
 */
#include "games/slots/presentation/slots_installer.h"
#include "games/slots/titles/vantorel/vantorel.h"
#include "managers/scenes/scenes_manager.h"

namespace plexo::games::slots {
namespace {

class VantorelSpinController final : public SlotsSpinController {
    void SetResultPositions(const SlotsSpinResponseVo& spin) override {
        SlotsSpinController::SetResultPositions(spin);
        // FinalWindow is only up to date once the base class has planned the spin. Saving here,
        // before the reels stop, means that a player who leaves in mid-spin still finds this
        // result.
        _restoration->Save(_scenes->GetTargetScene(), _vantorel->FinalWindow());
    }

    Inject<VantorelReelsWindowModel> _vantorel;
    Inject<VantorelRestorationModel> _restoration;
    Inject<IScenesManager> _scenes;
};

/// With a show, the usual end of the reels waits for it.
class VantorelEndReelsSpinController final : public SlotsEndReelsSpinController {
public:
    void Execute() override {
        // On the show's path the base Execute is not called here; it runs when the show sends its
        // continue action.
        _vantorel->IsVantorel() ? _vantorel->DoVantorelShow(_mode->GameMode()) : SlotsEndReelsSpinController::Execute();
    }

private:
    Inject<VantorelReelsWindowModel> _vantorel;
};

class ShowController : public Object {
protected:
    Inject<VantorelReelsWindowModel> _vantorel;
};

struct ShowVantorelController final : ShowController {
    void Execute() const { _vantorel->ShowVantorel(); }
};

struct DisableVantorelController final : ShowController {
    void Execute() const { _vantorel->DisableVantorel(); }
};

class SetReelsReceivedFromServerController final : public ShowController {
public:
    // Reads the mode when the show ends, so the reels are filled for the mode in force at that
    // moment.
    void Execute() const { _vantorel->SetFinalReels(_mode->GameMode()); }

private:
    Inject<ISlotsGameModeModel> _mode;
};

class GetRestorationSpinPocoController final : public Object {
public:
    // Looks up by the target scene, the same key that the spin controller saves under. Another key
    // would find nothing.
    void Execute() const { _restoration->SetRestorationReels(_scenes->GetTargetScene()); }

private:
    Inject<VantorelRestorationModel> _restoration;
    Inject<IScenesManager> _scenes;
};

class VantorelPresentationLayerInstaller final : public SlotsCorePresentationLayerInstaller {
public:
    void Describe(Fields& fields) override { fields.Required("configuration", _configuration); }

private:
    void BindSpecific(Container& container) override {
        container.BindValue(_configuration);
        // The controllers inject the concrete model and the shared room code its interface. Both
        // must reach the same object, as it holds the flag and the falling cells between planning
        // and show.
        container.Bind<VantorelReelsWindowModel, IReelsWindowModel>();
        container.Bind<SlotsGameModeModel, ISlotsGameModeModel>();
        BindSpinControllers<VantorelSpinController, VantorelEndReelsSpinController>(container);
        container.BindHandler<ShowVantorelAction, ShowVantorelController>();
        container.BindHandler<SetReelsReceivedFromServerAction, SetReelsReceivedFromServerController>();
        // Bound to the base controller on purpose: it ends the spin directly, without asking again
        // whether a show is due.
        container.BindHandler<ContinueOnCompleteVantorelShowAnimationAction, SlotsEndReelsSpinController>();
        container.BindHandler<DisableVantorelAction, DisableVantorelController>();
        container.BindHandler<GetRestorationReelsAction, GetRestorationSpinPocoController>();
    }

    VantorelConfiguration _configuration;
};

/// For the project: what has to outlive the room.
class VantorelRestorationInstaller final : public Installer {
    void InstallBindings(Container& container) override { container.Bind<VantorelRestorationModel>(); }
};

}  // namespace

PLEXO_COMPONENT(VantorelPresentationLayerInstaller);
PLEXO_COMPONENT(VantorelRestorationInstaller);

}  // namespace plexo::games::slots

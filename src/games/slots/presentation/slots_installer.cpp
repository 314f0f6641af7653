/*
 * Composes a slot room in the scene's container. One installer reads a title's tuning records and
 * binds them as values; the other binds the models, controllers and views that work with them. The
 * second starts with two virtual hooks, through which a derived title changes the spin handlers,
 * the mode and reels models or the prize markers, while the rest of the composition stays fixed.
 */
#include "games/slots/presentation/slots_installer.h"

#include "games/slots/presentation/display_bindings.h"
#include "games/slots/presentation/prizes/mark_prizes_model.h"
#include "games/slots/presentation/recount/recount_model.h"
#include "games/slots/presentation/reels/reels_window_model.h"
#include "games/slots/presentation/slots_prizes_configuration.h"
#include "rewards/powerups/free_play.h"

namespace plexo::games::slots {
namespace {

// The scene's data fills the members through Describe, and InstallBindings then hands them out, so
// the fields must be read before anything is bound.
class SlotsConfigurationsInstaller final : public Installer {
public:
    void Describe(Fields& fields) override {
        fields.Required("general", _general);
        fields.Required("symbols", _symbols);
        fields.Required("audio", _audio);
        fields.Required("prizeIntervals", _prizeIntervals);
        fields.Required("help", _help);
        fields.Required("popups", _popups);
        fields.Required("prizes", _prizes);
        fields.Optional("expansion", _expansion);
    }

    void InstallBindings(Container& container) override {
        container.BindValue(_general);
        container.BindValue(_symbols);
        container.BindValue(_audio);
        container.BindValue(_prizeIntervals);
        container.BindValue(_help);
        // The inner record is also bound under its own type, so that code which knows only
        // HelpAssetBundleInfo can have it injected without the slots' wrapper.
        container.BindValue(_help.helpConfiguration);
        container.BindValue(_popups);
        container.BindValue(_prizes);
        // Without the field nothing is bound for this type, so a title with respins must give it.
        if (_expansion) container.BindValue(*_expansion);
    }

private:
    SlotsGeneralGameConfiguration _general;
    SymbolsConfiguration _symbols;
    SlotsAudioConfiguration _audio;
    SlotsPrizeIntervalsConfiguration _prizeIntervals;
    SlotsHelpConfiguration _help;
    SlotsGamePopupsConfiguration _popups;
    SlotsPrizesConfiguration _prizes;
    std::optional<SlotsExpansionConfiguration> _expansion;
};
PLEXO_COMPONENT(SlotsConfigurationsInstaller);

}  // namespace

PLEXO_COMPONENT(SlotsCorePresentationLayerInstaller);

void SlotsCorePresentationLayerInstaller::InstallBindings(Container& container) {
    // The body is final, so these two hooks are where a derived installer steps in.
    BindSpecific(container);
    BindMarkPrizesModels(container);

    container.Bind<SlotsGameStateModel, ISlotsGameStateModel>();
    container.Bind<SlotsBonusModel>();
    container.Bind<SlotsRespinModel>();
    container.Bind<SlotsFreeSpinsModel>();
    container.Bind<SlotsTemporalGameInfoModel>();
    container.Bind<PrizeTableModel>();
    container.Bind<RecountModel, IRecountModel>();

    BindLoginController(container);
    BindPlayButtonControllers(container);
    BindEndOfSpinControllers(container);
    BindBonusControllers(container);
    BindBetControllers(container);

    BindInfoBar(container);
    BindPaytable(container);
    BindBonusViews(container);
    BindPrizeForcerCanvas(container);
    BindSlotsView(container);
    rewards::BindFreePlayPopup(container);
}

// An override replaces this whole body. It must itself bind the spin handlers, ISlotsGameModeModel
// and IReelsWindowModel, or call this version. BindSpinControllers takes the replacing classes as
// template arguments; its first one serves both the plain and the demo spin.
void SlotsCorePresentationLayerInstaller::BindSpecific(Container& container) {
    BindSpinControllers(container);
    container.Bind<SlotsGameModeModel, ISlotsGameModeModel>();
    container.Bind<ReelsWindowModel, IReelsWindowModel>();
}

// Both share one interface, so only the id tells them apart. SlotsController injects each by its
// id: one for the spin being played, the other for a base spin shown again on reels at rest. An
// override must keep both ids bound.
void SlotsCorePresentationLayerInstaller::BindMarkPrizesModels(Container& container) {
    container.Bind<MarkPrizesModel, IMarkPrizesModel>().WithId(kMarkPrizesModel);
    container.Bind<RestoreMarkPrizesModel, IMarkPrizesModel>().WithId(kRestoreMarkPrizesModel);
}

}  // namespace plexo::games::slots

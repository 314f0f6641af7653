// Brastelle pads its combinations with an entry that any symbol matches. Only the real symbols are marked.
#include "games/slots/presentation/prizes/mark_prizes_model.h"
#include "games/slots/presentation/slots_installer.h"

namespace plexo::games::slots {
namespace {

// Hands the wrapped model a copy of the combination without its "All" entries, so {"S01", "S01",
// "S01", "All", "All"} arrives as three symbols. The line goes through at its full length, so it
// can be longer than the symbols passed with it.
template <class Model>
class WithoutAnySymbol final : public Model {
    std::optional<std::vector<ReelPrizePoco>> GetReelPrizePocos(const Symbols& combination,
                                                                const std::vector<Int>& line) const override {
        Symbols real = combination;
        std::erase(real, "All");
        return Model::GetReelPrizePocos(real, line);
    }
};
using BrastelleMarkPrizesModel = WithoutAnySymbol<MarkPrizesModel>;
using BrastelleRestoreMarkPrizesModel = WithoutAnySymbol<RestoreMarkPrizesModel>;

class BrastellePresentationLayerInstaller final : public SlotsCorePresentationLayerInstaller {
    void BindMarkPrizesModels(Container& container) override {
        // Live and restored wins are marked by separate models, told apart by id. Both need the
        // wrapper, or the padding would count in one of them.
        container.Bind<BrastelleMarkPrizesModel, IMarkPrizesModel>().WithId(kMarkPrizesModel);
        container.Bind<BrastelleRestoreMarkPrizesModel, IMarkPrizesModel>().WithId(kRestoreMarkPrizesModel);
    }
};

}  // namespace

PLEXO_COMPONENT(BrastellePresentationLayerInstaller);

}  // namespace plexo::games::slots

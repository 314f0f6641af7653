/*
 * Plays the falling-wilds show and puts its result on the reels. A create notification makes the
 * manager build the show, which on starting asks for the falling cells; the grid then lights them
 * one after another. When the animation calls Destroy, the reels take the final window, the spin
 * continues and the grid is cleared, in that order. The reels view also swaps in the remembered
 * window when a room is restored.
 */
#include "engine/scene/methods.h"
#include "games/slots/presentation/reels/reels_window_view.h"
#include "games/slots/titles/vantorel/vantorel.h"

namespace plexo::games::slots {
namespace {

/// Reels that take a final window without spinning, and that restore one with the wilds as they fell.
class QuelmoraReelsWindowView final : public ReelsWindowView {
    void Awake() override {
        ReelsWindowView::Awake();
        _finalWindow->Add(this, [this](const ColumnSymbols& window, GameModes gameMode) {
            // The window needs a column for every reel, since at() throws on a missing one.
            for (std::size_t column = 0; column < Reels().size(); ++column)
                Reels()[column]->Init(window.at(column), gameMode);
        });
        // Keeps the answer even when it is empty, so a window from an earlier request cannot
        // linger.
        _remembered->Add(this, [this](const std::optional<ColumnSymbols>& window) { _restorationReels = window; });
    }

    void ShowRestoredWindow(const PlaySpinPtr& plan) override {
        // The answer comes back during this call, through the handler added in Awake, so the next
        // line can already use it.
        _askForRemembered->Fire();
        if (_restorationReels && GameMode() == GameModes::Restoration) {
            // Must come before the base class, which shows the plan. Without a remembered window,
            // or outside restoration, the plan's own symbols stand.
            for (std::size_t column = 0; column < plan->reels.size(); ++column)
                plan->reels[column].currentSymbols = _restorationReels->at(column);
        }
        ReelsWindowView::ShowRestoredWindow(plan);
    }

    Inject<SetReelsReceivedFromServerNotification> _finalWindow;
    Inject<SetRestorationReelsNotification> _remembered;
    Inject<GetRestorationReelsAction> _askForRemembered;
    std::optional<ColumnSymbols> _restorationReels;
};

/// The show. The spin goes on only when its animation calls Destroy.
class QuelmoraAnimationView final : public DynamicMono<QuelmoraShowInfo> {
public:
    void Expose(Methods& methods) override { methods.Add("Destroy", this, &QuelmoraAnimationView::End); }

private:
    void OnInitialize() override {
        _show->Fire();
        _sounds->PlayOnce(Configuration().sound);
    }

    // The order matters. The reels get their true symbols first, so the spin's ending works on the
    // final window. The stars are hidden only after the real symbols are beneath them, and the
    // node goes last because the signals belong to it.
    void End() {
        _setFinalReels->Fire();
        _continue->Fire();
        _disable->Fire();
        GetNode().Destroy();
    }

    Inject<ISoundManagerForViews> _sounds;
    Inject<ShowVantorelAction> _show;
    Inject<SetReelsReceivedFromServerAction> _setFinalReels;
    Inject<ContinueOnCompleteVantorelShowAnimationAction> _continue;
    Inject<DisableVantorelAction> _disable;
};

class QuelmoraInstantiationManager final : public Component {
    void Awake() override {
        _createBaseGameShow->Add(this, [this] { Create(_vantorel->baseGameShow); });
        _createBonusShow->Add(this, [this] { Create(_vantorel->bonusGameShow); });
    }

    /// The spin waits for the show's end, so a show that cannot be made ends at once: the wilds land unseen.
    void Create(const QuelmoraShowInfo& show) {
        try {
            _shows.Create(show);
        } catch (const std::exception& error) {
            Log::Error("The falling-wilds show {} cannot be made: {}", show.prefabId, error.what());
            // The same three signals as a normal ending, in the same order. There is no node to
            // destroy.
            _setFinalReels->Fire();
            _continue->Fire();
            _disable->Fire();
        }
    }

    Inject<VantorelConfiguration> _vantorel;
    Inject<CreateQuelmoraBaseGameAnimationNotification> _createBaseGameShow;
    Inject<CreateQuelmoraBonusAnimationNotification> _createBonusShow;
    Inject<SetReelsReceivedFromServerAction> _setFinalReels;
    Inject<ContinueOnCompleteVantorelShowAnimationAction> _continue;
    Inject<DisableVantorelAction> _disable;
    FromSceneAssetBundles<QuelmoraAnimationView> _shows;
};

/// One falling star for each cell of the window.
class VantorelGridView final : public Component {
public:
    void Describe(Fields& fields) override { fields.Required("cells", _cells); }

private:
    void Awake() override {
        _show->Add(this, &VantorelGridView::ShowVantorel);
        _disable->Add(this, &VantorelGridView::DisableVantorelGrid);
    }

    // The delay adds up over the cells, and the first one waits too. With 0.5 seconds, cells 1, 4
    // and 7 appear after 0.5, 1.0 and 1.5 seconds.
    void ShowVantorel(const std::vector<Int>& cells) {
        float delay = 0;
        for (const Int cell : cells) StartRoutine(Drop(cell, delay += _vantorel->delayTimeToShowWildSymbols));
    }

    Routine Drop(Int cell, float delay) const {
        co_await Wait::Seconds(delay);
        // The list in the scene must run column by column, to match the cell numbers of the window
        // model: with 3 rows, entry 4 is column 1, row 1.
        _cells.at(cell)->SetActive(true);
    }

    void DisableVantorelGrid() {
        // Pending drops are stopped before hiding, or a late one would light its star again after
        // the show.
        StopAllRoutines();
        for (const Handle<Node>& cell : _cells) cell->SetActive(false);
    }

    Inject<VantorelConfiguration> _vantorel;
    Inject<ShowVantorelNotification> _show;
    Inject<DisableVantorelNotification> _disable;
    std::vector<Handle<Node>> _cells;
};

/// Lets a finished animation remove the node that holds it.
class DestroyAnimationView final : public Component {
public:
    void Expose(Methods& methods) override {
        // Takes away the parent with everything under it, not just this component's node.
        methods.Add("Destroy", [this] { GetNode().Parent()->Destroy(); });
    }
};

}  // namespace

PLEXO_COMPONENT(QuelmoraReelsWindowView);
PLEXO_COMPONENT(QuelmoraAnimationView);
PLEXO_COMPONENT(QuelmoraInstantiationManager);
PLEXO_COMPONENT(VantorelGridView);
PLEXO_COMPONENT(DestroyAnimationView);

}  // namespace plexo::games::slots

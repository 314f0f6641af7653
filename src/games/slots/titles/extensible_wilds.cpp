// Expanding wilds: in the free games, a wild that is part of a winning line covers its reel until the next spin.
#include "engine/animation/animator.h"
#include "games/slots/presentation/prizes/line_prizes_animator_view.h"
#include "games/slots/presentation/reels/reels_window_model.h"
#include "games/slots/presentation/slots_installer.h"

namespace plexo::games::slots {
namespace {

struct DisableExtensibleWildsNotification : Signal<> {};

// Set in the scene on the installer, which binds it as a value for the line prizes view to inject.
struct ExtensibleWildsConfiguration {
    /// The animator's parameters that expand from each row.
    std::string topAnimation;
    std::string middleAnimation;
    std::string bottomAnimation;
    std::string extensibleSymbol;

    // Row 2 takes the bottom animation and row 1 the middle one. Row 0, and any other number,
    // takes the top one.
    const std::string& AnimationFrom(Int row) const {
        return row == 2 ? bottomAnimation : row == 1 ? middleAnimation : topAnimation;
    }

    void Describe(Fields& fields) {
        fields.Required("topAnimation", topAnimation);
        fields.Required("middleAnimation", middleAnimation);
        fields.Required("bottomAnimation", bottomAnimation);
        fields.Required("extensibleSymbol", extensibleSymbol);
    }
};

// The cover of one reel. Whether its node is active is the only record of the reel being covered,
// so nothing else should switch that node.
class ExtensibleReelSymbolView final : public Component {
public:
    void Describe(Fields& fields) override { fields.Required("animator", _animator); }

    /// Does nothing while the reel is covered already.
    void ShowAnimation(const std::string& name) const {
        if (GetNode().IsActiveSelf()) return;
        GetNode().SetActive(true);
        _animator->SetBool(name, true);
    }
    void Hide() const { GetNode().SetActive(false); }

private:
    Handle<Animator> _animator;
};

class ExtensibleWildsLinePrizesAnimatorView final : public LinePrizesAnimatorView {
public:
    void Describe(Fields& fields) override {
        LinePrizesAnimatorView::Describe(fields);
        fields.Required("expansions", _expansions);
    }

    // Expands only in the free games, and after the usual marking. A wild on reel 2, row 1 starts
    // the middle animation of expansion 2. When several lines share that wild, or the reel holds a
    // second one, the first slot met decides the animation and later calls return early. There
    // must be an expansion for every reel that can win, since at() throws for a column beyond the
    // list.
    void MarkLinesPrizes(const MarkLinePrizePoco& prizes) override {
        LinePrizesAnimatorView::MarkLinesPrizes(prizes);
        if (_gameMode != GameModes::Bonus) return;
        for (const std::vector<ReelPrizePoco>& slots : prizes.reelPrizes) {
            for (const ReelPrizePoco& slot : slots) {
                if (_view->SymbolAt(slot).SymbolId() == _wilds->extensibleSymbol)
                    _expansions.at(slot.reelIndex)->ShowAnimation(_wilds->AnimationFrom(slot.symbolIndex));
            }
        }
    }

private:
    void Awake() override {
        LinePrizesAnimatorView::Awake();
        _disable->Add(this, &ExtensibleWildsLinePrizesAnimatorView::HideExpansions);
        // Covers left active in the scene would count as reels already covered, and ShowAnimation
        // would then skip them.
        HideExpansions();
    }

    void HideExpansions() const {
        for (const Handle<ExtensibleReelSymbolView>& expansion : _expansions) expansion->Hide();
    }

    Inject<ExtensibleWildsConfiguration> _wilds;
    Inject<DisableExtensibleWildsNotification> _disable;
    /// By column.
    std::vector<Handle<ExtensibleReelSymbolView>> _expansions;
};

class ExtensibleWildsGameModeModel final : public SlotsGameModeModel {
public:
    void DisableExtensibleWilds() const { _disable->Fire(); }

private:
    // Covers come off when the mode turns to idle or auto. Changes to other modes leave them, so
    // the switch into the free games does not clear anything by itself.
    void TriggerPlayButtonNotifications(GameModes mode) override {
        SlotsGameModeModel::TriggerPlayButtonNotifications(mode);
        if (mode == GameModes::Idle || mode == GameModes::Auto) DisableExtensibleWilds();
    }

    Inject<DisableExtensibleWildsNotification> _disable;
};

// Removes the covers of the previous free spin before the base class starts the next one. It
// injects the concrete mode model because DisableExtensibleWilds is declared there.
class ExtensibleWildsBonusController final : public SlotsSpinBonusController {
public:
    void Execute() override {
        _wilds->DisableExtensibleWilds();
        SlotsSpinBonusController::Execute();
    }

private:
    Inject<ExtensibleWildsGameModeModel> _wilds;
};

class ExtensibleWildsInstaller final : public SlotsCorePresentationLayerInstaller {
public:
    void Describe(Fields& fields) override { fields.Required("configuration", _configuration); }

private:
    void BindSpecific(Container& container) override {
        container.BindValue(_configuration);
        // The base spin and the end of the reels stay the standard ones; only the free spin is
        // replaced, to clear the covers first.
        BindSpinControllers<SlotsSpinController, SlotsEndReelsSpinController, ExtensibleWildsBonusController>(
            container);
        container.Bind<ReelsWindowModel, IReelsWindowModel>();
        container.Bind<ExtensibleWildsGameModeModel, ISlotsGameModeModel>();
    }

    ExtensibleWildsConfiguration _configuration;
};

}  // namespace

PLEXO_COMPONENT(ExtensibleReelSymbolView);
PLEXO_COMPONENT(ExtensibleWildsLinePrizesAnimatorView);
PLEXO_COMPONENT(ExtensibleWildsInstaller);

}  // namespace plexo::games::slots

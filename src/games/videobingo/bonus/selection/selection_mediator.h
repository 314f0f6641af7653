#pragma once

#include "engine/core/random.h"
#include "engine/scene/installer.h"
#include "games/videobingo/bonus/base_bonus_mediator.h"
#include "games/videobingo/bonus/selection/selection_item_view.h"

namespace plexo::games::videobingo {

struct SelectionBonusConfiguration : VideoBingoBaseBonusConfiguration {
    AssetBundleSceneInfo winMarker;
    Asset<Sound> music;
    std::vector<SelectionItemConfig> items;
    /// Between two stirrings of the hidden items.
    Float idlePhaseTime = 3;
    /// One of them stirs, or else all.
    bool randomizeIdleAnimations = true;
    /// How long the player has to pick, and how long after once having let that pass.
    Float firstAutoselection = 30;
    Float remainingAutoSelections = 30;

    void Describe(Fields& fields);
};

/// The board of the random pick: also the button that picks.
struct RandomSelectionBonusConfiguration : SelectionBonusConfiguration {
    AssetBundleSceneInfo selectionItem;

    void Describe(Fields& fields);
};

class SelectionBonusInstaller : public Installer {
public:
    void Describe(Fields& fields) override { fields.Required("configuration", _configuration); }
    void InstallBindings(Container& container) override { Install(container, _configuration); }

protected:
    /// Binds the record under its own type and under those of the records it extends, then the bonus.
    template <class Record>
    void Install(Container& container, const Record& record) {
        container.BindInstance<SelectionBonusConfiguration, VideoBingoBaseBonusConfiguration>(
            std::make_shared<Record>(record));
        BindBoard(container, record);
    }

private:
    void BindBoard(Container& container, const SelectionBonusConfiguration& record);
    virtual void InstallModels(Container& container);

    SelectionBonusConfiguration _configuration;
};

/// The selection whose items are picked by a button, or by the countdown, at random.
class RandomSelectionBonusInstaller final : public SelectionBonusInstaller {
public:
    void Describe(Fields& fields) override { fields.Required("configuration", _random); }
    void InstallBindings(Container& container) override { Install(container, _random); }

private:
    RandomSelectionBonusConfiguration _random;
};

/// The board on which the player taps the item of their choice.
class BonusSelectionMediator : public BoardBonusMediator {
public:
    void Initialize() override;

protected:
    void CreateBoard() override;
    virtual void PlayItem(const ItemViewValue& item);
    virtual void AnimationEnded(const ItemViewValue&) { _itemAnimationEnded->Fire(); }
    virtual void CancelAnimations();
    virtual void SetActiveInput(bool active);
    /// False on a board whose items are picked for the player.
    virtual bool ItemsTakeTouch() const { return true; }
    /// The position of a hidden item, if one is left.
    std::optional<Int> RandomIdleItem();

private:
    Routine PlayIdleAnimations();

    FromSceneAssetBundles<SelectionItemBonusView> _itemFactory;
    Inject<SelectionBonusConfiguration> _config;
    Inject<Random> _random;
    Inject<UpdateBonusItemNotification<ItemViewValue>> _updateItem;
    Inject<StopIdleBonusAnimationNotification> _stopIdleAnimations;
    Inject<CancelBonusAnimationsNotification> _cancelAnimations;
    Inject<InputSetActiveBonusNotification> _inputSetActive;
    Inject<SetTimeoutStateNotification> _setTimeoutState;
    std::vector<Handle<SelectionItemBonusView>> _items;
    RoutineHandle _idleAnimations;
};

}  // namespace plexo::games::videobingo

/*
 * Binds a selection's board and runs its views. The installer binds the configuration and a board
 * with as many places as there are configured items, and the mediator makes one view for each of
 * them. From then on an item is known by its position in the list: a pick sends that number out,
 * and an update brings it back as the item's id. The end of a view's animation is reported through
 * AnimationEnded. The random board swaps touches on items for a single button.
 */
#include "games/videobingo/bonus/selection/selection_mediator.h"
#include "engine/ui/button.h"
#include "games/videobingo/bonus/selection/selection_bonus_model.h"

namespace plexo::games::videobingo {

PLEXO_COMPONENT(SelectionBonusInstaller);
PLEXO_COMPONENT(RandomSelectionBonusInstaller);
PLEXO_COMPONENT(BonusSelectionMediator);

void SelectionBonusConfiguration::Describe(Fields& fields) {
    VideoBingoBaseBonusConfiguration::Describe(fields);
    fields.Required("winMarker", winMarker);
    fields.Required("music", music);
    fields.Required("items", items);
    fields.Optional("idlePhaseTime", idlePhaseTime);
    fields.Optional("randomizeIdleAnimations", randomizeIdleAnimations);
    fields.Optional("firstAutoselection", firstAutoselection);
    fields.Optional("remainingAutoSelections", remainingAutoSelections);
}

void RandomSelectionBonusConfiguration::Describe(Fields& fields) {
    SelectionBonusConfiguration::Describe(fields);
    fields.Required("selectionItem", selectionItem);
}

void SelectionBonusInstaller::BindBoard(Container& container, const SelectionBonusConfiguration& record) {
    // The count comes from the configured items, so that model and views agree on the positions:
    // 12 items give positions 0 to 11.
    BindSelectionBonus(container, {static_cast<Int>(record.items.size())});
    InstallModels(container);
}

void SelectionBonusInstaller::InstallModels(Container& container) {
    container.Bind<SelectionBonusModel, BaseBonusModel>();
}

void BonusSelectionMediator::Initialize() {
    BoardBonusMediator::Initialize();
    _updateItem->Add(this, &BonusSelectionMediator::PlayItem);
    _stopIdleAnimations->Add(this, [this] { _idleAnimations.Stop(); });
    _cancelAnimations->Add(this, &BonusSelectionMediator::CancelAnimations);
    _inputSetActive->Add(this, &BonusSelectionMediator::SetActiveInput);
    // Only the length of the countdown depends on the second flag, and it is read from the
    // configuration at each notification.
    _setTimeoutState->Add(this, [this](Bool isActive, Bool isFirst) {
        SetCountdown(isActive, isFirst ? _config->firstAutoselection : _config->remainingAutoSelections);
    });
}

void BonusSelectionMediator::CreateBoard() {
    CreateWinMarker(_config->winMarker);
    for (const SelectionItemConfig& config : _config->items) {
        // Read before the view is added, so it is the index the view is about to get. The handler
        // below keeps its own copy.
        const Int position = static_cast<Int>(_items.size());
        const Handle<SelectionItemBonusView> item = _items.emplace_back(_itemFactory.Create(config));
        item->GetNode().SetName(fmt::format("Item{}", position));
        if (ItemsTakeTouch()) {
            item->OnPressed.Add(this, [this, position] { _selectedItem->Fire(position); });
        } else {
            item->KeepTouchOff();
        }
    }
    // Started once the items exist. The loop has no end of its own, so the handle is kept for the
    // notification that stops it.
    _idleAnimations = StartRoutine(PlayIdleAnimations());
    _music.Loop(_config->music);
}

void BonusSelectionMediator::PlayItem(const ItemViewValue& item) {
    // An id off the board throws std::out_of_range. The item is copied into the callback, which
    // may run long after the reference has gone.
    _items.at(item.id)->Play(item, [this, item] { AnimationEnded(item); });
}

void BonusSelectionMediator::CancelAnimations() {
    for (const auto& item : _items) item->CancelAnimation();
}

void BonusSelectionMediator::SetActiveInput(bool active) {
    for (const auto& item : _items) item->SetInputActive(active);
}

std::optional<Int> BonusSelectionMediator::RandomIdleItem() {
    std::vector<Int> idle;
    for (Int position = 0; position < std::ssize(_items); ++position) {
        if (_items[position]->IsIdle()) idle.push_back(position);
    }
    if (idle.empty()) return std::nullopt;
    // The count is passed as the upper bound, so this relies on Range leaving it out. With items
    // 2, 5 and 7 hidden, a draw of 0, 1 or 2 gives 2, 5 or 7.
    return idle[_random->Range(0, static_cast<Int>(idle.size()))];
}

Routine BonusSelectionMediator::PlayIdleAnimations() {
    while (true) {
        // The wait comes first, so nothing stirs during the first phase. It is also the loop's
        // only pause: without it, the loop would never give control back.
        co_await Wait::Seconds(_config->idlePhaseTime);
        if (!_config->randomizeIdleAnimations) {
            for (const auto& item : _items) {
                if (item->IsIdle()) item->ExecuteIdle();
            }
        } else if (const std::optional<Int> position = RandomIdleItem()) {
            _items[*position]->ExecuteIdle();
        }
    }
}

// Brings the button out of its scene: the factory makes views, and the mediator keeps only the
// button it gets from this one.
class RandomSelectionBonusButtonView final : public DynamicMono<AssetBundleSceneInfo> {
public:
    void Describe(Fields& fields) override { fields.Required("button", _button); }
    Button& GetButton() const { return *_button; }

private:
    Handle<Button> _button;
};
PLEXO_COMPONENT(RandomSelectionBonusButtonView);

/// The board with one button, which picks a hidden item at random, as does its countdown.
class BonusRandomSelectionMediator final : public BonusSelectionMediator {
    void CreateBoard() override {
        BonusSelectionMediator::CreateBoard();
        _button = _buttonFactory.Create(_random->selectionItem)->GetButton();
        // The item is drawn at each click, among those hidden at that moment.
        _button->OnClick.Add(this, [this] { _selectedItem->Fire(TimeoutItem()); });
        // Must follow the creation of the button, which this override uses.
        SetActiveInput(false);
    }

    bool ItemsTakeTouch() const override { return false; }
    /// The items are not touched: their touch stays off.
    void SetActiveInput(bool active) override { _button->SetInteractable(active); }
    /// With none left, it is for the model to report.
    Int TimeoutItem() override { return RandomIdleItem().value_or(kTimeoutItem); }

    FromSceneAssetBundles<RandomSelectionBonusButtonView> _buttonFactory;
    // Shares its name with the base's private random source but holds the configuration.
    // RandomIdleItem, a method of the base, still draws from the base's.
    Inject<RandomSelectionBonusConfiguration> _random;
    Handle<Button> _button;
};
PLEXO_COMPONENT(BonusRandomSelectionMediator);

}  // namespace plexo::games::videobingo

/*
 * Keeps the board of a selection bonus, where the player uncovers items until one ends it.
 * Initialize builds the items, restoring earlier picks, and Reveal writes the answer into the
 * pressed item. The handle methods then show that item or, at the end, fill the untouched ones
 * with ghost values. Each change reaches the views through ShowItem.
 */
#include "games/videobingo/bonus/selection/selection_bonus_model.h"
#include "foundation/exceptions.h"
#include "games/videobingo/bonus/bonus_controllers.h"

namespace plexo::games::videobingo {

BaseBonusRestoreInfo BaseBonusRestoreInfo::Parse(Int itemCount, const GameInfoDomainLayerPoco& game) {
    const std::vector<Int>& positions = game.bonusUncoveredItemsPositions;
    const std::vector<Long>& won = game.bonusUncoveredItemsValues;
    BaseBonusRestoreInfo info;
    for (Int id = 0; id < itemCount; ++id) {
        ItemViewValue& item = info.values.emplace_back(id);
        const auto pick = std::ranges::find(positions, id) - positions.begin();
        // A position that is not found gives the size of the list and so stays idle, as does one
        // without a value. With positions {4, 1} and values {50}, item 4 is restored with 50 and
        // item 1 stays idle.
        if (pick >= std::min(std::ssize(positions), std::ssize(won))) continue;
        item = {id, won[pick], ItemState::AlreadyWon};
        info.bonusWon = CheckedAdd(info.bonusWon, item.value);
    }
    return info;
}

void SelectionBonusModel::Initialize(const std::optional<GameInfoDomainLayerPoco>& restorationInfo, Long) {
    // Without restoration data both lists are empty, so every item starts idle and the bonus at 0.
    auto start = BaseBonusRestoreInfo::Parse(_board->itemCount, restorationInfo.value_or(GameInfoDomainLayerPoco{}));
    _items = std::move(start.values);
    SetBonusWonAndUpdateView(start.bonusWon);
    for (Int index = 0; index < _board->itemCount; ++index) ShowItem(index);
}

Int SelectionBonusModel::ItemSelectedTimeout() {
    // When time runs out, the idle item with the lowest id is picked for the player.
    if (const std::optional<Int> item = FirstIdleItem()) return *item;
    throw PresentationLayerException("The bonus goes on, but has no item left to pick");
}

Long SelectionBonusModel::Reveal(const BaseBonusResponseVo& answer) {
    const std::vector<Long>& values = answer.uncoveredItemsValues;
    if (values.empty()) throw DtoToVoMapperException("The answer has no value for the pick");

    // Zero means exit only in the closing answer. A closing {0, 20, 50} makes the pick an exit and
    // leaves 20 and 50 as ghosts.
    const bool isExit = answer.isEndBonus && values.front() == 0;
    _items.at(ItemPressed()) = {ItemPressed(), values.front(), isExit ? ItemState::Exit : ItemState::Win};
    if (answer.isEndBonus) _ghostValues.assign(values.begin() + 1, values.end());
    return values.front();
}

void SelectionBonusModel::PlayingAnimationHandle() {
    ShowItem(ItemPressed());
    // The player need not wait for the prize to settle.
    SetInputState(true);
}

void SelectionBonusModel::ExitHandle() {
    SetInputState(false);
    _stopIdleAnimations->Fire();
    ShowItem(ItemPressed());
}

void SelectionBonusModel::GhostHandle() {
    // Needs an idle item and a ghost value to be left: value() throws without the first, and
    // front() must not be called on an empty queue.
    const Int index = FirstIdleItem().value();
    // Marking the item as a ghost makes the next call find the following idle one.
    _items[index] = {index, _ghostValues.front(), ItemState::Ghost};
    _ghostValues.pop_front();
    ShowItem(index);
}

std::optional<Int> SelectionBonusModel::FirstIdleItem() const {
    const auto idle = std::ranges::find(_items, ItemState::Idle, &ItemViewValue::itemState);
    return idle == _items.end() ? std::nullopt : std::optional(idle->id);
}

void SelectionBonusModel::ShowItem(Int index) {
    ItemViewValue& item = _items.at(index);
    // Graded just before sending, because Reveal and the others replace the whole item and reset
    // its animation to Mild.
    item.winAnimation = Grade(item.value);
    _updateItem->Fire(item);
}

namespace {

class SelectionBonusUpdateCurrentWonController final {
public:
    // The item's view chooses the moment at which the shown total catches up.
    void Execute() { _model->UpdateViewBonusWonValue(); }

private:
    Inject<BaseBonusModel> _model;
};

}  // namespace

void BindSelectionBonus(Container& container, SelectionBoard board) {
    BindBaseBonusControllers(container);
    // The model takes its item count from this board.
    container.BindValue(board);
    container.Declare<UpdateBonusItemNotification<ItemViewValue>, SelectionBonusUpdateCurrentWonAction>();
    container.BindHandler<BonusSelectedItemAction, BaseBonusItemSelectedController>();
    container.BindHandler<SelectionBonusUpdateCurrentWonAction, SelectionBonusUpdateCurrentWonController>();
}

}  // namespace plexo::games::videobingo

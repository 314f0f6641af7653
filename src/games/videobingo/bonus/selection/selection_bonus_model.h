#pragma once

#include <deque>
#include "games/videobingo/bonus/base_bonus_model.h"
#include "games/videobingo/bonus/selection/item_view_value.h"

namespace plexo::games::videobingo {

/// What a selection's model needs to know of its board.
struct SelectionBoard {
    Int itemCount = 0;
};

struct BaseBonusRestoreInfo {
    std::vector<ItemViewValue> values;
    Long bonusWon = 0;

    /// Takes only complete pairs of a position and a value, and of a position on the board the first.
    static BaseBonusRestoreInfo Parse(Int itemCount, const GameInfoDomainLayerPoco& game);
};

/// Hidden items are picked until the server ends the bonus; the rest are then shown as ghosts.
class SelectionBonusModel : public BaseBonusModel {
public:
    void Initialize(const std::optional<GameInfoDomainLayerPoco>& restorationInfo, Long currentBet) override;

private:
    virtual WinAnimationType Grade(Long) const { return WinAnimationType::Mild; }

    Int ItemSelectedTimeout() override;
    Long Reveal(const BaseBonusResponseVo& answer) override;
    bool HasGhosts() const override { return !_ghostValues.empty() && FirstIdleItem(); }
    void PlayingAnimationHandle() override;
    void ExitHandle() override;
    void GhostHandle() override;

    std::optional<Int> FirstIdleItem() const;
    void ShowItem(Int index);

    Inject<SelectionBoard> _board;
    Inject<UpdateBonusItemNotification<ItemViewValue>> _updateItem;
    Inject<StopIdleBonusAnimationNotification> _stopIdleAnimations;
    std::vector<ItemViewValue> _items;
    std::deque<Long> _ghostValues;
};

/// All that a selection needs but its model and its views.
void BindSelectionBonus(Container& container, SelectionBoard board);

}  // namespace plexo::games::videobingo

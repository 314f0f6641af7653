/*
 * Draws cards and their cells from view values. A card sets its own labels and touch area, then
 * hands each cell value to the cell at the same position. A cell compares the value with the
 * number and state it drew last and redraws only what differs, while near amounts and touch are
 * refreshed on every pass. Touches travel the other way: a cell fires the magnifier action itself,
 * and a card exposes its touch event to listeners.
 */
#include "games/videobingo/table/card_view.h"

namespace plexo::games::videobingo {

void CellView::Describe(Fields& fields) {
    fields.Required("number", _numberText);
    fields.Required("renderer", _renderer);
    fields.Required("animator", _animator);
    fields.Required("touch", _touch);
}

void CellView::OnInjected() {
    // The number is read when the touch comes, so one subscription serves whatever number the cell
    // holds by then.
    _touch.OnTouch().Add(this, [this] { _showMagnifier->Fire(_number); });
}

void CellView::Show(const CellViewValue& cell) {
    // exchange stores the new number and returns the old one, so the text and the deal animation
    // run once per change.
    if (std::exchange(_number, cell.number) != cell.number) {
        _numberText->SetText(std::to_string(cell.number));
        _animator->SetTrigger("Dealt");
    }
    // Has to run before SetValues, because it may give back the near view or spawn another.
    UpdateState(cell);
    if (_near) _near->SetValues(cell.number, cell.nearAmount, cell.isBonus);
    _touch.SetEnabled(cell.isTappable);
}

void CellView::UpdateState(const CellViewValue& cell) {
    if (std::exchange(_state, cell.state) == cell.state) return;
    // Any change of state returns the old near view, even from one near level to another. The
    // handle passed is empty when the old state had none.
    _nears->Despawn(std::exchange(_near, {}));

    switch (cell.state) {
        case CellStateType::Idle: return DrawIdle();
        case CellStateType::Marked: return DrawMarked();
        case CellStateType::Prize: return DrawPrize();
        case CellStateType::PrizeFlickeringOne:
        // Flickering draws nothing here, so the cell keeps the look it had.
        case CellStateType::PrizeFlickeringTwo: return;
        case CellStateType::NearHigh:
        case CellStateType::NearMedium:
        case CellStateType::NearLow: _near = _nears->Spawn(GetNode(), cell); return;
    }
}

void CellView::DrawIdle() const {
    _renderer->SetColor(Look().idleColor);
    _numberText->SetColor({0, 0, 0});
    // Marking may have swapped the sprite, so it is set back if either sprite is configured; with
    // neither, the sprite is left alone.
    if (Look().idleSprite || Look().markedSprite) _renderer->SetSprite(Look().idleSprite);
}

void CellView::DrawMarked() const {
    if (Look().markedSprite) {
        _renderer->SetSprite(Look().markedSprite);
    } else {
        _renderer->SetColor(Look().markedColor);
    }
    _animator->SetTrigger("Marked");
}

void CellView::DrawPrize() const {
    _renderer->SetSprite(Look().idleSprite);
    _renderer->SetColor(Look().prizeBackgroundColor);
    _numberText->SetColor(Look().prizeTextColor);
    _animator->SetTrigger("Marked");
}

PLEXO_COMPONENT(CellView);

void CardView::Describe(Fields& fields) {
    fields.Required("cells", _cells);
    fields.Required("renderer", _renderer);
    fields.Required("wonLabel", _wonLabel);
    fields.Required("wonText", _wonText);
    fields.Required("bonusLabel", _bonusLabel);
    fields.Required("oneToBingoLabel", _oneToBingoLabel);
    fields.Required("touch", _touch);
}

void CardView::Show(const CardViewValue& card) const {
    UpdateTapping(card.enabledTapping);
    UpdateWon(card.visibleWin, card.win);
    _bonusLabel->SetActive(card.isBonusRewarded);
    _oneToBingoLabel->SetActive(card.visibleOneToBingo);

    if (card.cells.size() != _cells.size()) {
        Log::Error("Card {} has {} cells, and its view {}", card.id, card.cells.size(), _cells.size());
    }
    // A mismatch is logged but does not stop the drawing: 15 values for 12 cells draw the first
    // 12.
    for (std::size_t i = 0; i < std::min(card.cells.size(), _cells.size()); ++i) _cells[i]->Show(card.cells[i]);
}

Handle<CellView> CardView::FindCell(Int index) const {
    return index >= 0 && index < std::ssize(_cells) ? _cells[index] : nullptr;
}

void CardView::UpdateWon(bool visible, Long won) const {
    _wonLabel->SetActive(visible);
    if (!visible) return;
    // A visible win of zero keeps its label on show with an empty text.
    _wonText->SetText(won == 0 ? "" : _zur->GetFormattedText(won, _zur->Types().videoBingo.game.cardsLabelWin));
}

PLEXO_COMPONENT(CardView);

}  // namespace plexo::games::videobingo

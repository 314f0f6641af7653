/*
 * Declares the card and the cells it is made of. A card holds its cells by position and keeps no
 * copy of the values it shows, which is why its drawing methods can be const. A cell does remember
 * its last number, its state and its near view, since it decides from them what to redraw.
 */
#pragma once

#include "engine/animation/animator.h"
#include "engine/graphics/image.h"
#include "games/videobingo/round/presentation/round_signals.h"
#include "games/videobingo/table/near_views.h"
#include "games/videobingo/table/touch_area.h"

namespace plexo::games::videobingo {

/// Content draws it idle: nothing is redrawn until its state changes.
class CellView final : public Component {
public:
    void Describe(Fields& fields) override;
    void Show(const CellViewValue& cell);

private:
    void OnInjected() override;
    void UpdateState(const CellViewValue& cell);
    void DrawIdle() const;
    void DrawMarked() const;
    void DrawPrize() const;
    const CellsConfiguration& Look() const { return _cards->cellsConfiguration; }

    Inject<VideoBingoCardsConfiguration> _cards;
    Inject<NearViewsPoolManager> _nears;
    Inject<ShowMagnifierAction> _showMagnifier;
    Handle<Text> _numberText;
    Handle<Image> _renderer;
    Handle<Animator> _animator;
    TouchArea _touch;
    // Set only while the state is one of the near ones. It is spawned from the pool and must be
    // given back there.
    Handle<NearView> _near;
    // The last number shown, which is also what a touch sends with the magnifier action.
    Int _number = 0;
    CellStateType _state = CellStateType::Idle;
};

class CardView final : public Component {
public:
    void Describe(Fields& fields) override;

    // Comes from the card's own touch area; the cells have theirs, which this event does not
    // report.
    Event<RaycastHitInfo>& CardTouched() const { return _touch.OnTouch(); }
    void Show(const CardViewValue& card) const;
    void UpdateTapping(bool enabled) const { _touch.SetEnabled(enabled); }
    void UpdateColor(Int betIndex) const { _renderer->SetColor(_cards->ColorOfBet(betIndex)); }
    /// Empty when the card has no such cell.
    Handle<CellView> FindCell(Int index) const;

private:
    void UpdateWon(bool visible, Long won) const;

    Inject<ZurParser> _zur;
    Inject<VideoBingoCardsConfiguration> _cards;
    std::vector<Handle<CellView>> _cells;
    Handle<Image> _renderer;
    Handle<Node> _wonLabel;
    Handle<Text> _wonText;
    Handle<Node> _bonusLabel;
    Handle<Node> _oneToBingoLabel;
    TouchArea _touch;
};

}  // namespace plexo::games::videobingo

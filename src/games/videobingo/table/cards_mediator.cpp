/*
 * Connects the round's notifications to the cards on the table and the players' touches to the
 * round's actions. Card values are matched to views by position, and tapping and colour are
 * applied to all cards at once. The magnifier is created on the first placement, moved by later
 * ones and discarded when the wild ball's interaction stops.
 */
#include "games/videobingo/table/cards_mediator.h"

#include "games/videobingo/table/animation_view.h"

namespace plexo::games::videobingo {

void CardsMediator::OnInjected() {
    _cardsUpdated->Add(this, &CardsMediator::UpdateCards);
    _tappingUpdated->Add(this, &CardsMediator::UpdateCardsTapping);
    _colorUpdated->Add(this, &CardsMediator::UpdateCardsColor);
    _magnifierUpdated->Add(this, &CardsMediator::ShowMagnifier);
    _kwikBallStopped->Add(this, [this] { Discard(_magnifier); });
    _nearsUpdated->Add(this, &CardsMediator::PlayNearAudio);
    for (const Handle<CardView>& card : _cards) card->CardTouched().Add(this, &CardsMediator::ChangeCards);
}

Handle<CardView> CardsMediator::FindCard(Int index) const {
    return index >= 0 && index < std::ssize(_cards) ? _cards[index] : nullptr;
}

void CardsMediator::UpdateCards(const std::vector<CardViewValue>& cards) {
    if (cards.size() > _cards.size()) Log::Error("The table shows {} of {} cards", _cards.size(), cards.size());
    // Surplus values are dropped after the log, and a view without a value keeps what it showed
    // before.
    for (std::size_t i = 0; i < std::min(cards.size(), _cards.size()); ++i) _cards[i]->Show(cards[i]);
}

void CardsMediator::UpdateCardsTapping(Bool enabled) {
    for (const Handle<CardView>& card : _cards) card->UpdateTapping(enabled);
}

void CardsMediator::UpdateCardsColor(Int betIndex) {
    for (const Handle<CardView>& card : _cards) card->UpdateColor(betIndex);
}

void CardsMediator::ChangeCards() {
    // Tapping is turned off before the action fires, so that a second touch cannot ask again and a
    // listener that turns it back on at once is not overruled. It returns with a tapping
    // notification or with the next card values.
    UpdateCardsTapping(false);
    _changeCards->Fire();
}

void CardsMediator::ShowMagnifier(const MagnifierViewValue& place) {
    // It is made even if it has no cell to stand on: only a magnifier can confirm, and so end the wait.
    if (_magnifier) {
        _restartCountDown->Fire();
    } else {
        _magnifier = _magnifiers.Create(_prefabs->magnifier, GetNode());
        _startCountDown->Fire();
    }

    const Handle<CardView> card = FindCard(place.cardId);
    const Handle<CellView> cell = card ? card->FindCell(place.cellId) : nullptr;
    // Without a cell the magnifier stays under its present parent, and its countdown has been
    // started or restarted all the same.
    if (!cell) return Log::Error("The magnifier has no cell {} on card {}", place.cellId, place.cardId);
    _magnifier->GetNode().SetParent(cell->GetNode(), Keep::Local);
}

void CardsMediator::PlayNearAudio(Int nears) {
    // The lookup below subtracts one from the count, so zero must not reach it: the unsigned index
    // would wrap around.
    if (nears <= 0) return;
    const std::vector<Asset<Sound>>& scale = _audio->markNears;
    _sounds->PlayOnce(scale[std::min<std::size_t>(nears, scale.size() - 1) - 1]);
}

PLEXO_COMPONENT(CardsMediator);

}  // namespace plexo::games::videobingo

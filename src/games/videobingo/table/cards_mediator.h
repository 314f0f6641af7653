/*
 * Declares the component that holds the table's cards and the one magnifier that moves over them.
 * Other code can reach the cards through it, as a whole list or one by one, but drawing is driven
 * by the injected notifications, whose handlers are private.
 */
#pragma once

#include "games/videobingo/table/card_view.h"
#include "games/videobingo/table/magnifier_view.h"

namespace plexo::games::videobingo {

/// Draws the round's cards, moves the magnifier over them and sounds their near wins. The room's container binds it.
class CardsMediator final : public Component {
public:
    void Describe(Fields& fields) override { fields.Required("cards", _cards); }

    // Refers to the mediator's own list, so it must not be kept longer than the mediator. The
    // order is the one that FindCard's zero-based index uses.
    const std::vector<Handle<CardView>>& Cards() const { return _cards; }
    /// Empty when the table has no such card.
    Handle<CardView> FindCard(Int index) const;

private:
    void OnInjected() override;
    void UpdateCards(const std::vector<CardViewValue>& cards);
    void UpdateCardsTapping(Bool enabled);
    void UpdateCardsColor(Int betIndex);
    void ChangeCards();
    void ShowMagnifier(const MagnifierViewValue& place);
    void PlayNearAudio(Int nears);

    FromSceneAssetBundles<MagnifierView> _magnifiers;
    Inject<ISoundManagerForViews> _sounds;
    Inject<VideoBingoAudioConfiguration> _audio;
    Inject<VideoBingoPrefabsConfiguration> _prefabs;
    Inject<UpdatedCardsNotification> _cardsUpdated;
    Inject<UpdatedCardsTappingStateNotification> _tappingUpdated;
    Inject<UpdatedCardsColorNotification> _colorUpdated;
    Inject<UpdatedMagnifierNotification> _magnifierUpdated;
    Inject<StopKwikBallInteractionNotification> _kwikBallStopped;
    Inject<UpdatedBallExtractionIntervalNotification> _nearsUpdated;
    Inject<ChangeCardsAction> _changeCards;
    Inject<StartMagnifierAutoTapCountDownAction> _startCountDown;
    Inject<RestartMagnifierAutoTapCountDownAction> _restartCountDown;
    std::vector<Handle<CardView>> _cards;
    // Empty while no magnifier is on the table. ShowMagnifier decides by it whether to create one
    // and start the countdown, or to keep it and restart the countdown.
    Handle<MagnifierView> _magnifier;
};

}  // namespace plexo::games::videobingo

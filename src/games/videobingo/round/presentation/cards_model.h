#pragma once

#include "games/videobingo/round/presentation/prize_definitions_model.h"
#include "games/videobingo/round/presentation/round_models.h"
#include "games/videobingo/round/presentation/round_signals.h"

namespace plexo::games::videobingo {

/// The cards as the table shows them, and the prizes that they wait to show. Each change is told with all the cards.
class CardsModel final : public ICardsModel {
public:
    const std::vector<CardViewValue>& Cards() const override { return _cards; }
    Int BonusMultiplier() const override { return _bonusMultiplier; }
    Long GetCardsWon() const override;
    void UpdateWinLabel(const std::vector<MiniSlotsViewValue>& miniSlots) override;

    /// Fresh cards, with nothing marked.
    void SetCards(const std::vector<CardDomainLayerPoco>& cards);
    /// Wipes the last play off them.
    void ResetCards();
    void UpdateCardsTapping(bool enabled);
    void NotifyColorUpdate(Int betIndex) const { _colorChanged->Fire(betIndex); }
    /// The numbers under a pattern, in cell order.
    std::vector<Int> NumbersOf(const CellPattern& pattern, Int cardIndex) const;

    /// A ball that brings no picture.
    void UpdateCards(Int ball);
    /// The picture is complete: the cards' wins are counted anew from it.
    void UpdateCards(Int ball, const PrizeValues& picture);
    /// An unfinished game, whose prizes have all been shown. `misteryWins` has what the mini-slots have added to each
    /// card with a mystery prize.
    void RestoreCards(const std::vector<Int>& balls, const PrizeValues& picture, const std::vector<Long>& misteryWins);
    /// Between games the draw is back at its full speed.
    void ResetExtractedNears();

    bool HasPrizesToShow() const { return _hasPrizesToShow; }
    void ForgetPrizesToShow() { _hasPrizesToShow = false; }
    void SetOneToJackpotPrizeAnimation(Int cardIndex, bool show);
    void SetOneToBingoPrizeAnimation(Int cardIndex, bool play);
    /// The first prize that waits, or else the first entry of any kind. Throws when there is none.
    std::string LeadingPrizeId() const;
    void PlayPrizeAnimations();

    /// The free cell with that number or, failing that, the first that is idle, or the first that is free.
    MagnifierViewValue FindMagnifierCell(Int number) const;
    /// Puts the magnifier on that cell, lets the other free ones take a touch, and returns its number.
    Int GetMagnifierPlacement(Int number);
    /// Tells nobody.
    void UpdateCellsCardsTapping(bool enabled);

private:
    /// A hint is one object, however many cards list it.
    using Animation = std::shared_ptr<PrizeAnimationViewValue>;

    void MarkCards(Int ball);
    void SetPrizes(const PrizeValues& picture, bool isRestoration);
    void SetNears(const PrizeValues& picture);
    /// False when the card already lists that prize.
    bool AddAnimation(Int cardIndex, const Animation& animation);
    void SetHint(Animation& hint, const std::string& id, Int cardIndex, bool show);
    void Announce() const { _cardsChanged->Fire(_cards); }

    Inject<VideoBingoPrizesConfiguration> _prizes;
    Inject<UpdatedCardsNotification> _cardsChanged;
    Inject<UpdatedCardsColorNotification> _colorChanged;
    Inject<UpdatedMagnifierNotification> _magnifierMoved;
    Inject<PlayPrizesAnimationNotification> _playPrizes;
    Inject<UpdatedBallExtractionIntervalNotification> _nearsChanged;

    std::vector<CardViewValue> _cards;
    /// For each card.
    std::vector<std::vector<Animation>> _animations;
    Animation _oneToJackpot;
    Animation _oneToBingo;
    Int _extractedNears = 0;
    Int _bonusMultiplier = 1;
    bool _hasPrizesToShow = false;
};

}  // namespace plexo::games::videobingo
